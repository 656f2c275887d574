#pragma once

#include "world/planet/states/NormalPlanetStateCase.h"

// The three battles and their results.

namespace orefall {

/// A fight. The player steers the camera and taps aliens; the registry, or a give-up, ends it.
class NormalPlanetStateBattleCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;
    void update() override;
    void end(int nextCase) override;

protected:
    /// Presses the follow button for the player.
    void startAutoFollow(float delay);
    // Each acts on a tap that began in this frame.
    static void updateAlienPicking();
    static void updateMercenaryPicking();
};

/// A fight that follows a landing.
class NormalPlanetStateLandingBattleCase : public NormalPlanetStateBattleCase {
public:
    void begin(const Args& args) override;
};

/// The fight for a planet.
class NormalPlanetStateOccupationBattleCase : public NormalPlanetStateLandingBattleCase {
public:
    void update() override;
};

/// The fight of a wormhole stage, against the clock.
class NormalPlanetStateWormHoleBattleCase : public NormalPlanetStateLandingBattleCase {
public:
    void update() override;
};

/// The fight for the storage facility.
class NormalPlanetStateDefenseBattleCase : public NormalPlanetStateBattleCase {
public:
    void begin(const Args& args) override;
    void update() override;
};

/// A victory: it is recorded, and then its window opens.
class NormalPlanetStateBattleSuccessCase : public NormalPlanetStateCase {
protected:
    static void openNormalPlanetBattleVictoryWindow(bool isReoccupation) { openVictoryWindow(isReoccupation, 0); }
    static void openWormHoleBattleVictoryWindow(int stageId) { openVictoryWindow(false, stageId); }
    void allowGiveUp();

private:
    static void openVictoryWindow(bool isReoccupation, int stageId);
};

/// A defeat: it is recorded, and then its window opens.
class NormalPlanetStateBattleFailCase : public NormalPlanetStateCase {
protected:
    static void openNormalPlanetBattleDefeatWindow();
};

/// The planet is taken.
class NormalPlanetStateOccupationSuccessCase : public NormalPlanetStateBattleSuccessCase {
public:
    void begin(const Args& args) override;

private:
    void requestSuccessOccupy();
};

/// The aliens keep the planet.
class NormalPlanetStateOccupationFailCase : public NormalPlanetStateBattleFailCase {
public:
    void begin(const Args& args) override;

private:
    void requestFailedOccupy();
};

/// The stage is cleared.
class NormalPlanetStateWormHoleSuccessCase : public NormalPlanetStateBattleSuccessCase {
public:
    void begin(const Args& args) override;

private:
    void requestClearWormHole();
};

/// The stage is lost.
class NormalPlanetStateWormHoleFailCase : public NormalPlanetStateBattleFailCase {
public:
    void begin(const Args& args) override;

private:
    void requestFaildWormHole();
};

/// The invasion is beaten off.
class NormalPlanetStateDefenseSuccessCase : public NormalPlanetStateBattleSuccessCase {
public:
    void begin(const Args& args) override;

private:
    void requestSuccessDefense();
};

/// The base has fallen.
class NormalPlanetStateDefenseFailCase : public NormalPlanetStateBattleFailCase {
public:
    void begin(const Args& args) override;

private:
    void requestFailedDefense();
};

} // namespace orefall
