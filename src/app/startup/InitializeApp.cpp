/*
 * Runs the app's start as one coroutine, coInitialize, that awaits each step before beginning the
 * next. Steps that report through a callback are wrapped by coStep, which turns the callback into
 * something a routine can await. The language is settled first, then initHelpers loads the tables
 * and the save and sets up the services, and then come permission, update check, login and
 * Firebase. A failed load ends the routine early, so the caller's callback runs only after the
 * last step.
 */
#include "app/startup/InitializeApp.h"

#include "app/services/GameOptionHelper.h"
#include "app/services/device/GameDeviceHelpers.h"
#include "app/services/device/GameExceptionHelper.h"
#include "app/startup/StartFailure.h"
#include "data/PlayerPrefsHelper.h"
#include "data/save/LocalDataHelper.h"
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"
#include "data/tables/GameTableHelper.h"
#include "engine/app/MainLoop.h"
#include "framework/device/InAppHelper.h"
#include "framework/device/LocalePlugin.h"
#include "framework/device/NotificationHelper.h"
#include "framework/device/SocialHelper.h"
#include "framework/resources/Pool.h"
#include "framework/scenes/SceneHelper.h"
#include "framework/sound/SoundHelper.h"
#include "framework/text/StringHelper.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "platform/Device.h"
#include "server/GameFirebaseHelper.h"
#include "world/combat/ground/GameTerrainManager.h"

namespace orefall {

namespace {

constexpr int frameRate = 30;

/// Starts a step that ends with a callback, and waits for that.
Routine coStep(std::function<void(InitializeApp::Callback done)> start)
{
    // Both lambdas hold the same flag, so it does not matter whether `done` runs inside `start` or
    // many frames later. If `done` is never called, the awaiting routine stays here.
    const auto isDone = makePtr<bool>(false);
    start([isDone] { *isDone = true; });
    co_await until([isDone] { return *isDone; });
}

} // namespace

void InitializeApp::create(Ref<Node> parent, Ref<LocalePlugin> localePlugin, Callback callback)
{
    Node::create("InitializeApp", parent)->add<InitializeApp>()->initialize(localePlugin, std::move(callback));
}

// Returns as soon as the routine is started; the outcome reaches the caller only through
// `callback`.
void InitializeApp::initialize(Ref<LocalePlugin> localePlugin, Callback callback)
{
    startRoutine(coInitialize(localePlugin, std::move(callback)));
}

Routine InitializeApp::coInitialize(Ref<LocalePlugin> localePlugin, Callback callback)
{
    MainLoop::setFrameRate(frameRate);
    MainLoop::setScreenMaySleep(false);
    if (const auto debugSettings = DebugSettings::instance())
        debugSettings->apply();

    co_await coInitializeLocalePlugin(localePlugin);
    // The services take a long frame, so the title picture is drawn first.
    co_await nextFrame();
    // The loader that failed has already put up its screen, and the steps below would meet
    // services that were not set up.
    if (!initHelpers())
        co_return;
    co_await coNotificationRequestPermission();
    co_await coCheckAndroidVersion();
    co_await coLoginSocial();
    co_await coInitializeFirebase();
    callback();
}

Routine InitializeApp::coInitializeLocalePlugin(Ref<LocalePlugin> localePlugin)
{
    const int stored = PlayerPrefsHelper::instance()->getInt(PlayerPrefsKey::Language, toInt(eLanguage::None));
    return coStep([localePlugin, stored](Callback done) {
        // The preference is written only when the plugin's answer differs. With nothing stored,
        // `stored` is None, so an answer of another language is saved; the same answer at the next
        // start writes nothing.
        localePlugin->initialize(static_cast<eLanguage>(stored), [stored, done](eLanguage language) {
            if (toInt(language) != stored)
                PlayerPrefsHelper::instance()->setInt(PlayerPrefsKey::Language, toInt(language));
            done();
        });
    });
}

bool InitializeApp::loadTables()
{
    // Also called by RestartScene to load the tables again. The wording is set only after a
    // successful load, and its lambda looks each text up when asked.
    try {
        tables().initialize(AESSettings::instance()->table);
        // The device's own screens, which stand-ins show on a desktop, then speak the player's language.
        platform::Device::setWording([](std::string_view code) { return StringHelper::get(code); });
        return true;
    } catch (const std::exception& failure) {
        UIStartFailure::showUnreadableTables(failure);
        return false;
    }
}

bool InitializeApp::loadSave()
{
    // The failure screen used here takes its words from the tables, so loadTables must have
    // succeeded before.
    try {
        LocalDataHelper::instance()->initialize(AESSettings::instance()->localData);
        return true;
    } catch (const std::exception& failure) {
        UIStartFailure::showUnreadableSave(failure);
        return false;
    }
}

bool InitializeApp::initHelpers()
{
    // Comes first so that exceptions logged by the loads and services below already reach the
    // reporter.
    GameExceptionHelper::instance()->initialize(GameSettings::instance()->app.helpMailAddress, Crypto());
    // New records take their defaults from the tables, and the services below read the saved options.
    if (!loadTables() || !loadSave())
        return false;
    InAppHelper::instance()->initialize();
    SceneHelper::instance()->initialize();
    PoolHelper::instance()->initialize();
    SocialHelper::instance()->initialize();
    SoundHelper::instance()->initialize();
    GameTerrainManager::instance()->initialize();
    GameOptionHelper::instance()->initialize();
    DeployedMercenaryHelper::initialize();
    return true;
}

Routine InitializeApp::coNotificationRequestPermission()
{
    // `done` carries no answer, so the start goes on without looking at the player's choice.
    return coStep([](Callback done) { NotificationHelper::instance()->requestPermission(done); });
}

Routine InitializeApp::coCheckAndroidVersion()
{
    return coStep([this](Callback done) { GameAndroidAppUpdateHelper::check(*this, done); });
}

Routine InitializeApp::coLoginSocial()
{
    Logx::trace("coLoginSocial");
    if (SocialHelper::instance()->isLoggedIn(SocialHelper::mediaType)) {
        Logx::trace("Gpg isLoggedIn");
        co_return;
    }
    co_await coStep([](Callback done) {
        // A failed login is only traced. `done` runs either way, so the start does not depend on
        // being logged in.
        const auto onAnswer = [done](bool isSuccess, const std::string& error) {
            Logx::trace("Gpg login success {0}, error {1}", isSuccess, error);
            done();
        };
        SocialHelper::instance()->login(SocialHelper::mediaType, false, onAnswer);
    });
}

Routine InitializeApp::coInitializeFirebase()
{
    GameFirebaseHelper::initialize();
    // Firebase is awaited by polling its state instead of through coStep, as initialize takes no
    // callback.
    co_await until(GameFirebaseHelper::isInitialized);
}

} // namespace orefall
