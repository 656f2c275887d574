#pragma once

#include "app/services/scenes/GameScene.h"
#include "app/services/scenes/SceneMsgs.h"
#include "world/colony/scene/ColonyCameras.h"

namespace engine {
class Renderer;
}

namespace orefall {

class UIColonyScene;
struct Res_GetColony;

/// The world of one colony: it has the screen build the column, greets the player, and runs the colony's states.
class ColonyScene : public GameScene, public ColonyCommandTarget {
public:
    static Ref<ColonyScene> instance() { return WorldScene::instance<ColonyScene>(); }

    void describe(Fields& fields) override;

    int colonyId() const { return m_colonyId; }
    Ref<UIColonyScene> ui() const { return m_ui; }
    /// Greets the player with what happened while he was away, and then lets the invasions begin.
    void showStartWindows() { startRoutine(coShowStartWindows()); }
    void updatePanningCamera();

    void snapCameraPositionToTransportHub(int transportHubId, std::function<void()> callback) override;
    void snapCameraPositionToShaft() override;
    void snapCameraPositionToCargoShip() override;
    void snapCameraPositionToScreenHeight(float from, float to) override;
    void checkPanPositionBounary() override { m_panningCamera.checkDestPanPositionBounary(); }

protected:
    void initialize() override;
    void onDispose() override;
    /// Lays the column out as a start at the new size would, and keeps the view where the player left it.
    void onScreenResize() override;

private:
    void buildColony(const Res_GetColony& res);
    void setSpaceBg();
    Routine coShowStartWindows();
    /// The victories whose rewards the last run did not pay, each in its window as the battle ended.
    static Routine coOfferUnclaimedVictories();
    static Routine coShowUnseenDraw();
    static Routine coShowUnseenSynthesis();
    static Routine coOpenLoginGiftWindow();
    static Routine coRequestCalcOfflineGold();
    static void requestGetAndResetIsOfflineBattle();
    /// Under this scene, for as long as it lasts.
    void loadInvasionScheduler(bool isDailyLogin);

    Ref<UIColonyScene> m_ui;
    ColonyPanningCamera m_panningCamera;
    Ref<Renderer> m_spaceBg;
    int m_colonyId = 0;
};

/// Saves at intervals and when the colony is left, since the carriers' requests do not.
class ColonyMineralUpdater : public Component {
public:
    void describe(Fields& fields) override { fields("m_updateInterval", m_updateInterval); }

protected:
    void onFirstFrame() override { startRoutine(coSave()); }
    void onDestroy() override;

private:
    Routine coSave();

    float m_updateInterval = 5;
};

} // namespace orefall
