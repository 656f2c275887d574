#pragma once

#include "data/enums/SceneState.h"
#include "framework/state/StateMachine.h"

namespace orefall {

/// The course of a visit to a planet, keyed by `eNormalPlanetState`; docs/planet.md draws it for each mode.
class NormalPlanetStateMachine : public StateMachine {
public:
    void initialize() override;

    /// After the rules have refused to record a victory, the player may still give up.
    void allowGiveUp() { m_isGiveUpAllowed = true; }

protected:
    /// A result is final: a late camera move or a give-up changes nothing.
    bool allowsSwitchTo(int key) const override;

private:
    template <class Case, class... Arguments>
    void add(eNormalPlanetState state, Arguments... arguments)
    {
        addCase(state, std::make_unique<Case>(arguments...));
    }

    bool m_isGiveUpAllowed = false;
};

} // namespace orefall
