#pragma once

#include "data/enums/SceneState.h"
#include "framework/state/StateMachine.h"

namespace orefall {

class NormalPlanetEntityManager;
class NormalPlanetScene;
class UINormalPlanetScene;

/// One state of a visit to a planet. What it works on lives in the scene and the registry.
class NormalPlanetStateCase : public StateMachineCase {
protected:
    using Callback = std::function<void()>;

    static NormalPlanetScene& scene();
    static UINormalPlanetScene& ui();
    static NormalPlanetEntityManager& registry();

    /// For a step that ends frames later: the callback does nothing once this state is over, as after a give-up.
    Callback whileCurrent(Callback callback) const;
    /// Goes to `next` when the last deployed mercenary is there.
    void loadMercenaries(int stageId, eNormalPlanetState next);
    /// Clears the screen, then starts the music, shows the title and runs `callback`.
    void fadeIntoBattle(Callback callback);
};

/// Builds the walkable mesh, and goes on to the state given as its argument.
class NormalPlanetStateNavMeshBuildCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;
};

/// Shows the versus window, whose animation ends this state.
class NormalPlanetStateBattleVsCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;
};

/// Where every battle goes from the versus window. It passes straight on to the mode's screen fade.
class NormalPlanetStateAlienRushCase : public NormalPlanetStateCase {
public:
    void begin(const Args& args) override;
};

} // namespace orefall
