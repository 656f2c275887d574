#pragma once

#include "world/colony/carriers/Carrier.h"
#include "world/colony/carriers/MineralLabel.h"

namespace orefall {

struct CargoShipData {
    int colonyId = 0;
    int cargoShipIndex = 0;
    int cargoShipId = 0; ///< The row that gives its model.
    bool isTutorial = false;
    Ref<Node> hudParent;
};

/// A cargo ship's look, with its load and its exhaust.
class CargoShipModel : public PoolObject {
public:
    void describe(Fields& fields) override;

    Ref<Node> loadMineralHudPosition() const { return m_loadMineralHudPosition; }
    void setActiveLoadMineral(bool isActive) { m_loadMineral->setActive(isActive); }
    void setActiveEngineParticles(bool isActive);

private:
    Ref<Node> m_loadMineral;
    Ref<Node> m_loadMineralHudPosition;
    std::vector<Ref<Node>> m_engineParticles;
};

/// Shuttles mineral from the station to the cannon, where it becomes gold.
class CargoShip : public Carrier<CargoShipModel> {
public:
    NESTED_ENUM(eState, Idle, MoveFromCannonToStation, LoadMineralFromStation, MoveFromStationToCannon,
                UnloadMineralToCannon, Stop, Tutorial);

    void initialize(const CargoShipData& data);
    void stop() { legs().go(eState::Stop); }
    /// Sets a ship to work that the tutorial has parked.
    void endFirstEnterState() { legs().go(eState::LoadMineralFromStation); }

protected:
    void onDispose() override;

private:
    void changeCargoShipCallback(const Args& data);
    void loadModel(int cargoShipId, std::function<void()> callback = {});
    void createLoadMineralHud();
    void disposeLoadMineralHud() { m_loadMineralHud.Dispose(); }
    /// The load on board and on its label; none hides both.
    void setActiveLoadMineralHud(const std::optional<BigMoney>& load);
    void setForward(Vec3 forward) { m_transform->setRotation(lookRotation(forward)); }
    void setActiveEngineParticles(bool isActive);
    float getIdleDelay() const;
    /// At the cannon, where it unloads.
    void initPosition();
    void parkAtCannon();

    void initStateFunction(bool isTutorial);
    void beginIdle();
    Routine coBeginIdle();
    void beginMoveFromCannonToStation();
    void beginLoadMineralFromStation();
    void beginMoveFromStationToCannon();
    void beginUnloadMineralToCannon();
    void beginStop() { stopAllRoutines(); }
    void beginTutorialEnter() { parkAtCannon(); }
    void fly(Vec3 heading, Vec3 dest, eState next);

    void requestGetLoadMineralTimeFromStationToCargoShip();
    Routine coLoadMineralToCargoShip(float loadTime);
    void requestLoadMineralFromStationToCargoShip();
    void requestGetUnloadMineralTimeFromCargoShipToCannon();
    Routine coUnloadMineralToCannon(float unloadTime);
    void requestUnloadMineralCargoShipToCannon();

    int m_cargoShipIndex = 0;
    int m_cargoShipId = 0;
    bool m_isEngineOn = false;
    MineralLabel m_loadMineralHud;
};

} // namespace orefall
