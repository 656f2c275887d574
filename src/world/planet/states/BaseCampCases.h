#pragma once

#include "world/planet/states/NormalPlanetStateCase.h"

// The states of a mining visit, and those of a defense up to its battle: in both, the player's base is at work.

namespace orefall {

class LocalNormalPlanet;

/// A state that places parts of the base.
class NormalPlanetStateBaseCampCase : public NormalPlanetStateCase {
protected:
    static void loadStorageAndMines(const LocalNormalPlanet& planet);
    static void loadTurretsAndDrones();
    static void requestLoadMiner();
    static void requestLoadTransportShips();
};

/// Places the buildings and mines of the `LocalNormalPlanet` that is its first argument; the second is the spawn state.
class NormalPlanetStateMiningInitCase : public NormalPlanetStateBaseCampCase {
public:
    void begin(const Args& args) override;
};

/// Places the workers, the defences and a pad for each empty turret slot.
class NormalPlanetStateMiningEntitySpawnCase : public NormalPlanetStateBaseCampCase {
public:
    void begin(const Args& args) override;
};

/// The base works and the player looks around, until the scene ends.
class NormalPlanetStateMiningRunCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;
    void update() override;
};

/// Places the buildings and mines behind a cover. Its arguments are the `LocalNormalPlanet` and the spawn state.
class NormalPlanetStateDefenseInitCase : public NormalPlanetStateBaseCampCase {
public:
    void begin(const Args& args) override;
};

/// Places the workers and the defenders.
class NormalPlanetStateDefenseEntitySpawnCase : public NormalPlanetStateBaseCampCase {
public:
    void begin(const Args& args) override;
    void update() override;
};

/// Places the invaders.
class NormalPlanetStateDefenseSpawnAlienCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;
    void update() override;
};

/// The base works on behind the versus window.
class NormalPlanetStateDefenseBattleVsCase : public NormalPlanetStateBattleVsCase {
public:
    void update() override;
};

/// A state in which the invaders are on their way while the base works on.
class NormalPlanetStateDefenseApproachCase : public NormalPlanetStateCase {
public:
    void update() override;
};

/// The screen clears on the invaders.
class NormalPlanetStateDefenseScreenFadeInCase : public NormalPlanetStateDefenseApproachCase {
public:
    void begin(const Args& args) override;
};

/// The camera runs ahead of them to the base.
class NormalPlanetStateDefenseLookWarpZoneCase : public NormalPlanetStateDefenseApproachCase {
public:
    void begin(const Args& args) override;
};

} // namespace orefall
