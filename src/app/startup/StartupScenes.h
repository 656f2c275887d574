#pragma once

#include "app/services/scenes/GameScene.h"

namespace CorvaneHelper {
class LocalePlugin;
}

namespace orefall {

/// The first scene: it places the services, and moves on at once.
class LogoScene : public GameScene {
protected:
    void initialize() override;
    /// The options are not loaded yet.
    void setQualitySettings() override {}
};

/// Starts the advert service, and then the steps of `InitializeApp`.
class InitializeAppScene : public GameScene {
public:
    void describe(Fields& fields) override;

protected:
    void initialize() override;
    /// The options are not loaded yet.
    void setQualitySettings() override {}

private:
    void initApp();

    Ref<LocalePlugin> m_localePlugin;
};

/// Logs in, and loads the first colony.
class StartScene : public GameScene {
protected:
    void initialize() override;

private:
    static void requestLogin();
    static void startPlayTimeCheck();
};

/// Leads back to the start scene after a change of language or a cloud load.
class RestartScene : public GameScene {
protected:
    void initialize() override;

private:
    static void followSave();
};

} // namespace orefall
