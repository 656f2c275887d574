#pragma once

#include "app/services/scenes/GameScene.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/enums/Ability.h"
#include "data/enums/Colony.h"
#include "world/planet/camera/NormalPlanetEntityManagement.h"
#include "world/planet/camera/PanningZoomingCamera.h"

namespace engine {
class Light;
}

namespace orefall {

class BattleShipEffect;
class NormalPlanetCameraController;
class NormalPlanetGround;
class SkillEffect;
class UINormalPlanetScene;
struct NormalPlanetEnvironmentRow;

/// The world of a visit to a planet, to mine or to fight. It enters the planet, gives it its look and starts the states
/// of the mode; it also keeps the cameras and effects that those states share.
class NormalPlanetScene : public GameScene, public NormalPlanetCommandTarget {
public:
    /// Empty in any other scene.
    static Ref<NormalPlanetScene> instance() { return WorldScene::instance<NormalPlanetScene>(); }

    void describe(Fields& fields) override;

    eNormalPlanetMode normalPlanetMode() const { return m_normalPlanetMode; }
    int transportHubId() const { return m_transportHubId; }
    int stageId() const { return m_stageId; }
    // Both are 0 in a wormhole.
    int colonyId() const { return m_colonyId; }
    int normalPlanetId() const { return m_normalPlanetId; }
    eMineralStatus mineralStatus() const { return m_mineralStatus; }
    void setMineralStatus(eMineralStatus status) { m_mineralStatus = status; }

    Ref<NormalPlanetCameraController> normalPlanetCameraController() const { return m_normalPlanetCameraController; }
    PanningZoomingCamera& panningZoomingCamera() { return m_panningZoomingCamera; }
    NormalPlanetEntityManagement& entityManagement() { return m_entityManagement; }
    void initPanningZoomingCamera() { m_panningZoomingCamera.initialize(*this); }

    void buildNavMesh();
    void updateEntities(eNormalPlanetState normalPlanetState);
    void updateDefenseSuccess() { updateEntities(eNormalPlanetState::DefenseSuccess); }
    void updateDefenseFail() { updateEntities(eNormalPlanetState::DefenseFail); }
    void doDelay(float delayTime, std::function<void()> callback);

    // The landing effect. While there is none, all but the first do nothing.
    void setLandingEffect();
    bool isVaildLandingEffect() const;
    void playLaningPoint();
    void stopLaningPoint();
    void playDustEffect();
    void stopDustEffect();
    /// In a second, if it has played out by then.
    void destroyLandingEffect();

    /// Shows and sounds a skill that has been paid for, and has the registry apply it when it strikes.
    void stageActiveSkill(eActiveSkill skill, Vec3 target);
    /// Fades out what is left of that skill's earlier uses.
    void disposeEffects(eActiveSkill skillType);

protected:
    void initialize() override;
    void onDispose() override;

private:
    void setNormalPlanetMode(eNormalPlanetMode normalPlanetMode);
    void requestEnterNormalPlanet();
    void requestEnterWormHole();
    /// The first state gets the saved planet or wormhole, and the state that spawns the entities.
    template <class Place>
    void startVisit(int environmentId, Ptr<Place> place);
    static eNormalPlanetState getNormalPlanetDefaultState(eNormalPlanetMode normalPlanetMode);
    static eNormalPlanetState getNormalPlanetEntitySpawnState(eNormalPlanetMode normalPlanetMode);

    void setCustomize(const NormalPlanetEnvironmentRow& row);
    Ref<NormalPlanetGround> loadGround(const NormalPlanetEnvironmentRow& row);
    static void setGroundCustomize(const NormalPlanetEnvironmentRow& row, NormalPlanetGround& ground);
    void loadGroundProp(const NormalPlanetEnvironmentRow& row);
    template <class T>
    Ref<T> loadObject(int resourceId);
    void destroyEffect();

    void popBombEffect(EnumKey resourceId, Vec3 target, std::function<void(Ref<SkillEffect>)> callback);
    void dropNuclearMissile(Ref<SkillEffect> effect, Vec3 target);
    void callAirStrike(Ref<SkillEffect> effect, Vec3 target);

    Ref<Light> m_light;
    Ref<UINormalPlanetScene> m_ui;
    Ref<NormalPlanetCameraController> m_normalPlanetCameraController;
    PanningZoomingCamera m_panningZoomingCamera;
    NormalPlanetEntityManagement m_entityManagement;
    eNormalPlanetMode m_normalPlanetMode = eNormalPlanetMode::Mining;
    int m_transportHubId = 0;
    int m_stageId = 0;
    int m_colonyId = 0;
    int m_normalPlanetId = 0;
    eMineralStatus m_mineralStatus = eMineralStatus::Mining;
    Ref<NormalPlanetGround> m_ground;
    Ref<BattleShipEffect> m_landingEffect;
    /// The blasts that are on the field.
    std::map<eActiveSkill, std::vector<Ref<SkillEffect>>> m_activeSkillEffects;
};

} // namespace orefall
