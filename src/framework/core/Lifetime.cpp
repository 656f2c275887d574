#include "engine/scene/Frame.h"
#include "framework/core/Disposable.h"
#include "framework/core/NonMonoSingleton.h"

namespace CorvaneHelper {

namespace {

std::vector<void (*)()>& pendingForgets()
{
    static std::vector<void (*)()> forgets;
    return forgets;
}

void forgetSingletons()
{
    // One at a time: a destructor may bring another singleton to life.
    for (auto& forgets = pendingForgets(); !forgets.empty();) {
        const auto forget = forgets.back();
        forgets.pop_back();
        forget();
    }
}

[[maybe_unused]] const bool isResetAdded = Frame::addResetHook(forgetSingletons);

} // namespace

void forgetAtReset(void (*forget)())
{
    pendingForgets().push_back(forget);
    // Also at exit, before the engine's own statics, which their destructors may use.
    [[maybe_unused]] static const int exitHookResult = std::atexit(forgetSingletons);
}

void Disposable::destroy(Ref<Disposable> component)
{
    if (!component)
        return;
    component->Dispose();
    component->node().destroy();
}

REGISTER_COMPONENT(DontDestroyObject);

void DontDestroyObject::onCreate()
{
    node().keepAcrossScenes();
}

} // namespace CorvaneHelper
