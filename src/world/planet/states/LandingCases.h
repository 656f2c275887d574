#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "world/planet/states/NormalPlanetStateCase.h"

// The states up to the battle of an occupation and of a wormhole stage: in both, the mercenaries come by ship.

namespace orefall {

class BattleShip;

/// A state that both modes use, each with its own state to follow.
class NormalPlanetStateLandingCase : public NormalPlanetStateCase {
public:
    explicit NormalPlanetStateLandingCase(eNormalPlanetState next) : m_next(next) {}

protected:
    const eNormalPlanetState m_next;
};

/// Covers the field and silences the music.
class NormalPlanetStateLandingInitCase : public NormalPlanetStateLandingCase {
public:
    using NormalPlanetStateLandingCase::NormalPlanetStateLandingCase;
    void begin(const Args& args) override;
};

/// Places the planet's aliens and the mercenaries, and the ruins of a base that was lost.
class NormalPlanetStateOccupationEntitySpawnCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;

private:
    static void checkIsReoccupy();
};

/// Places the stage's aliens and the mercenaries.
class NormalPlanetStateWormHoleEntitySpawnCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;
};

/// The screen clears on the empty landing place.
class NormalPlanetStateLandingScreenFadeInCase : public NormalPlanetStateLandingCase {
public:
    using NormalPlanetStateLandingCase::NormalPlanetStateLandingCase;
    void begin(const Args& args) override;
};

/// The battle ship flies in and comes down, and the mercenaries start to walk out.
class NormalPlanetStateLandMercenaryCase : public NormalPlanetStateLandingCase {
public:
    using NormalPlanetStateLandingCase::NormalPlanetStateLandingCase;
    void begin(const Args& args) override;

    /// A pass without a landing: from one marker to the other at the settings' speed, where the ship is disposed.
    static Routine coMoveBattleShip(Ref<BattleShip> battleShip, Callback callback);

private:
    static Routine coBringBattleShip(Callback callback);
    static Routine coMoveBattleShipToLandingPoint(Ref<BattleShip> battleShip, Vec3 start, Vec3 end);
    static Routine coLandBattleShip(Ref<BattleShip> battleShip);
};

/// The aliens set off while the mercenaries line up. The camera starts the battle.
class NormalPlanetStateLandingLookWarpZoneCase : public NormalPlanetStateLandingCase {
public:
    using NormalPlanetStateLandingCase::NormalPlanetStateLandingCase;
    void begin(const Args& args) override;
    void update() override;
};

} // namespace orefall
