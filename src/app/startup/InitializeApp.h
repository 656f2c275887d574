#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace CorvaneHelper {
class LocalePlugin;
}

namespace orefall {

/// Takes the app through the steps of its start, each waiting for the one before.
class InitializeApp : public Component {
public:
    using Callback = std::function<void()>;

    /// Never calls back when the tables or the save cannot be read, or when the player accepts an update.
    static void create(Ref<Node> parent, Ref<LocalePlugin> localePlugin, Callback callback);
    void initialize(Ref<LocalePlugin> localePlugin, Callback callback);

    /// False, with the reason on the screen, when they cannot be read.
    static bool loadTables();

private:
    Routine coInitialize(Ref<LocalePlugin> localePlugin, Callback callback);
    static Routine coInitializeLocalePlugin(Ref<LocalePlugin> localePlugin);
    static Routine coNotificationRequestPermission();
    Routine coCheckAndroidVersion();
    static Routine coLoginSocial();
    static Routine coInitializeFirebase();

    static bool loadSave();
    static bool initHelpers();
};

} // namespace orefall
