#pragma once

#include "framework/state/StateMachine.h"
#include "world/colony/ColonyObject.h"

// A carrier's round is a ring of numbered cases. Each begins a move, a wait or a request whose end begins the next; a
// refusal leaves the carrier where it is.

namespace orefall {

/// One carrier's view of its own cases:
/// `legs().add(eState::Rise, [this] { legs().move(top, speed, eState::Unload); })`.
class Legs {
public:
    Legs(Component& carrier, StateFunction& cases) : m_carrier(carrier), m_cases(cases) {}

    void add(EnumKey state, std::function<void()> begin) const;
    /// A case whose begin reads what it was entered with.
    void add(EnumKey state, std::function<void(const Args&)> begin) const;
    /// A case that ends whatever the carrier was doing.
    void addStop(EnumKey state) const;
    void go(EnumKey state, Args args = {}) const { m_cases.setCase(state, std::move(args)); }
    /// Takes at least a frame, so that no round can run for ever inside one.
    void move(Vec3 dest, float speed, EnumKey next) const;
    void wait(float delay, EnumKey next) const;

private:
    static Routine coMove(Legs legs, Vec3 dest, float speed, EnumKey next);

    Component& m_carrier;
    StateFunction& m_cases;
};

/// The base of the shaft and the cargo ships.
template <class Model>
class Carrier : public ModelHolder<Model> {
protected:
    void onCreate() override
    {
        ModelHolder<Model>::onCreate();
        m_transform = &this->node();
    }
    Legs legs() { return {*this, m_stateFunction}; }

    Ref<Node> m_transform; ///< Its own node, which the rides move.
    int m_colonyId = 0;
    float m_moveSpeed = 0;
    StateFunction m_stateFunction;
};

/// Sits between a ship and its model, and swings the model round when the ship turns on the spot.
class ShipHelm : public Component {
public:
    void describe(Fields& fields) override { fields("m_turnSpeed", m_turnSpeed); }

protected:
    void onEnable() override { m_heading.reset(); }
    void onLateUpdate() override;

private:
    float m_turnSpeed = 480; ///< Degrees a second.
    std::optional<float> m_heading;
};

} // namespace orefall
