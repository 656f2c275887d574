/*
 * Holds one pointer to the screens in use, without owning them; `setCurrent` must run before
 * `current`.
 */
#include "app/services/device/ServiceScreens.h"

namespace orefall {
namespace {

ServiceScreens* currentScreens = nullptr;

} // namespace

ServiceScreens::~ServiceScreens()
{
    // Only the registered object clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (currentScreens == this)
        currentScreens = nullptr;
}

ServiceScreens& ServiceScreens::current()
{
    if (!currentScreens)
        throw std::logic_error("The device's services have no screens yet");
    return *currentScreens;
}

bool ServiceScreens::isPresent()
{
    return currentScreens != nullptr;
}

void ServiceScreens::setCurrent(ServiceScreens& screens)
{
    currentScreens = &screens;
}

} // namespace orefall
