/*
 * Converts the option block that the base class fills to JSON text and back; text must be read
 * with a crypto that matches the one it was written with.
 */
#include "app/services/device/GamePlayerPrefsHelper.h"

#include "data/JsonHelper.h"

namespace orefall {

REGISTER_COMPONENT(GamePlayerPrefsHelper);

std::string GamePlayerPrefsHelper::getCloudData(const Crypto& crypto)
{
    CloudData block;
    PlayerPrefsHelper::getCloudData(block);
    return JsonHelper::toJson(block, crypto);
}

void GamePlayerPrefsHelper::setCloudData(const std::string& data, const Crypto& crypto)
{
    PlayerPrefsHelper::setCloudData(JsonHelper::fromJson<CloudData>(data, crypto));
}

} // namespace orefall
