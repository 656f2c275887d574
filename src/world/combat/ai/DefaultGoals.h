#pragma once

#include "world/combat/ai/Goal.h"

namespace orefall {

/// Does nothing until the AI is cleared.
class GoalIdle : public Goal {
public:
    static Ptr<Goal> create() { return makePtr<GoalIdle>(); }
    GoalIdle() : Goal(eGoal::Idle) {}
};

/// The bottom of a goal stack: after a short wait on top it queues the standing goals of the character's kind.
class GoalDefault : public Goal {
public:
    using Goal::Goal;

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void resume(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void update(eTeam team, float dt, bool& isEnd) override;

protected:
    virtual void setDefaultGoal(Character& character) = 0;

    /// The search lies on top, and so runs first.
    void addFightGoals(Ptr<Goal> attackGoal) const;

private:
    void initDatas();
};

/// The default goal of a kind that seeks enemies and attacks them.
class GoalFighter : public GoalDefault {
public:
    using GoalDefault::GoalDefault;

private:
    void setDefaultGoal(Character& character) override;
};

/// The default goal of a kind that never acts by itself.
class GoalBystander : public GoalDefault {
public:
    using GoalDefault::GoalDefault;

private:
    void setDefaultGoal(Character&) override { addNoneGoal(); }
    /// A goal that does nothing and never ends.
    void addNoneGoal() const { addGoal(makePtr<Goal>()); }
};

/// The default goal of an alien.
class GoalAlien : public GoalFighter {
public:
    static Ptr<Goal> create() { return makePtr<GoalAlien>(); }
    GoalAlien() : GoalFighter(eGoal::Alien) {}
};

/// The default goal of a mercenary.
class GoalMercenary : public GoalFighter {
public:
    static Ptr<Goal> create() { return makePtr<GoalMercenary>(); }
    GoalMercenary() : GoalFighter(eGoal::Mercenary) {}
};

/// The default goal of a drone.
class GoalDrone : public GoalFighter {
public:
    static Ptr<Goal> create() { return makePtr<GoalDrone>(); }
    GoalDrone() : GoalFighter(eGoal::Drone) {}
};

/// The default goal of the storage facility.
class GoalStorageFacility : public GoalBystander {
public:
    static Ptr<Goal> create() { return makePtr<GoalStorageFacility>(); }
    GoalStorageFacility() : GoalBystander(eGoal::StorageFacility) {}
};

/// The default goal of a transport ship.
class GoalTransportShip : public GoalBystander {
public:
    static Ptr<Goal> create() { return makePtr<GoalTransportShip>(); }
    GoalTransportShip() : GoalBystander(eGoal::TransportShip) {}
};

/// The default goal of a turret, whose attack depends on its weapon.
class GoalTurret : public GoalDefault {
public:
    static Ptr<Goal> create(eTurret turretType) { return makePtr<GoalTurret>(turretType); }
    explicit GoalTurret(eTurret turretType) : GoalDefault(eGoal::Turret), m_turretType(turretType) {}

private:
    void setDefaultGoal(Character& character) override;

    eTurret m_turretType;
};

/// The default goal of a miner: it takes the mining cycle up where it broke off, or idles on a planet that has stopped.
class GoalMiner : public GoalDefault {
public:
    static Ptr<Goal> create() { return makePtr<GoalMiner>(); }
    GoalMiner() : GoalDefault(eGoal::Miner) {}

private:
    void setDefaultGoal(Character& character) override;
    /// Outside the planet scene, too.
    static bool isMineralMining();
};

} // namespace orefall
