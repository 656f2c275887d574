#pragma once

#include "world/colony/carriers/Carrier.h"
#include "world/colony/carriers/MineralLabel.h"
#include "world/planet/entities/Character.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

struct Res_UnloadMineralFromTransportShipToDock;

ENUM(eTransportShipStatus, InColony, InNormalPlanet);

struct TransportShipData : CharacterData {
    int transportShipIndex = 0; ///< Among its hub's saved ships.
    eTransportShipStatus transportShipStatus = eTransportShipStatus::InColony;
    int transportHubId = 0;
    int transportHubIndex = 0; ///< In the colony's column.
    int colonyId = 0;
    Ref<Node> hudParent;
    bool isTutorial = false;
};

/// A transport ship's look, with the heap of mineral that it may carry.
class TransportShipModel : public CharacterModel {
public:
    void describe(Fields& fields) override;

    Ref<Node> loadMineralHudPosition() const { return m_loadMineralHudPosition; }
    void setActiveLoadMineral(bool isActive) { m_loadMineral->setActive(isActive); }

private:
    Ref<Node> m_loadMineral;
    Ref<Node> m_loadMineralHudPosition;
};

/// Carries mineral from a planet to its hub's dock. The colony shows the half of its round between the dock and the
/// warp zone, and the planet the half between the warp zone and the storage facility.
class TransportShip : public Character {
public:
    NESTED_ENUM(eColonyCase, Idle, MoveToWarpZone, Load, MoveToDock, Unload, Hide, Tutorial);
    NESTED_ENUM(ePlanetCase, Idle, EnterFromWarpZone, MoveToStorage, Landing, Load, TakeOff, MoveToWarpZone,
                ExitThroughWarpZone, Dead);
    /// The case that halts it in either world.
    static constexpr int stopCase = 100;

    /// The times of a round on the planet, in seconds.
    struct NormalPlanetData {
        float loadMineralTime = 0;
        float dockToWarpZoneMoveTime = 0;
        float warpZoneToStorageMoveTime = 0;
        float landingTime = 0;
        float forwardingSpeed = 0; ///< How fast it turns to its heading.

        /// Becomes `ori` at so many times its pace.
        void setBoost(const NormalPlanetData& ori, float boostWeight);
    };

    /// It starts alive whatever health the record carries.
    void initialize(const EntityData& entityData) override;
    void pushRestore() override;
    void setAbilities(const LocalAbilities& abilities,
                      Ptr<const LocalAbilityStatusEffect> abilityStatusEffect) override;
    void update(float dt) override;
    bool isEnableAttack() const override { return false; }
    void setDead() override;

    int transportHubId() const { return m_transportHubId; }
    void stop() { setStateFunctionCase(stopCase); }
    void setActiveLoadMineral(bool isActive);

protected:
    void onCreate() override;
    void onDispose() override;
    Ptr<Goal> createDefaultGoal() const override;
    void initStateFunction() override;
    void loadModel(int id, Callback callback) override;
    void changedModel() override;
    void loadDeadModel() override;
    void revive() override;

private:
    Legs legs() { return {*this, stateFunction()}; }
    bool isInColony() const { return m_transportShipStatus == eTransportShipStatus::InColony; }
    Ref<TransportShipModel> shipModel() const { return model().as<TransportShipModel>(); }
    void dressModel();
    /// Not for a wreck, nor before its model has come.
    void createLoadMineralHud();
    void disposeLoadMineralHud() { m_loadMineralHud.Dispose(); }
    /// The load on board and on its label; none hides both.
    void setActiveLoadMineralHud(const std::optional<BigMoney>& load);
    float getIdleDelay() const;
    bool requestLoadMineralFromNormalPlanetToTransportShip();
    Ptr<const Res_UnloadMineralFromTransportShipToDock> requestUnloadMineralFromTransportShipToDock() const;

    void registMessages();
    void addColonyCases();
    void initPositionInColony();
    Vec3 getWarpZonePosition() const;
    Vec3 getDockUnloadMineralPosition() const;
    void flyInColony(Vec3 heading, Vec3 dest, eColonyCase next);
    void unloadAtDock();
    void hide();

    void addPlanetCases();
    /// Out of play: in the planet's warp zone.
    void initDeadPosition();
    void flyOnPlanet(Ref<Node> target, const Curve& curve, float moveTime, bool isTurning, ePlanetCase next);
    void flyToWarpZone();
    Routine coLoadAtStorage();
    Routine coVisitDock();

    Ref<Node> m_trans; ///< Its own node, which the flights in the colony move.
    int m_colonyId = 0;
    int m_transportShipIndex = 0;
    int m_transportHubIndex = 0;
    int m_transportHubId = 0;
    eTransportShipStatus m_transportShipStatus = eTransportShipStatus::InColony;
    bool m_isTutorial = false;
    bool m_isHidden = false; ///< Its hub is lost. Not read from the case, which may still be a planet's.
    MineralLabel m_loadMineralHud;
    NormalPlanetData m_normalPlanetData;
    MessageSubscriptions m_subscriptions;
};

} // namespace orefall
