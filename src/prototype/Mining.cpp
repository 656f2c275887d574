/*
 * Sends miners and a gliding test object round and round between a source and a station. `Shuttle`
 * holds the step of the round and its timer; on each frame its owner reads the step, moves or
 * waits accordingly, and lets the shuttle decide whether to go on. `NormalPlanetPosition` stands
 * apart from this and offers a scene's places through one shared handle.
 */
#include "engine/core/Time.h"
#include "framework/resources/Pool.h"
#include "prototype/Prototype.h"

namespace prototype {

namespace {

void moveNode(Node& node, const Node& goal, float speed)
{
    node.setPosition(moveTowards(node.position(), goal.position(), speed * Time::delta()));
}

/// Where something stands in its round between a source and the station.
class Shuttle {
public:
    // The order and the start at 1 both matter: `goOn` counts through the values, and `TestMove`
    // compares them with `<=`.
    enum class eCase { ToSource = 1, AtSource, ToStation, AtStation };

    eCase shipCase() const { return m_shipCase; }
    void describe(Fields& fields) { fields("moveSpeed", moveSpeed)("delayTime", m_delayTime); }

    void goOnWithin(float distance, const Node& node, const Node& goal)
    {
        if (glm::distance(node.position(), goal.position()) < distance)
            goOn();
    }

    void wait()
    {
        // The time must exceed the delay: with a delay of 2 and frames of 0.5, the fourth frame
        // reaches exactly 2 and the fifth goes on.
        m_currentTime += Time::delta();
        if (m_currentTime > m_delayTime)
            goOn();
    }

    float moveSpeed = 1;

private:
    void goOn()
    {
        // Clearing the time here gives the next wait its full length.
        m_currentTime = 0;
        // 1 becomes 1 % 4 + 1 = 2, and 4 becomes 4 % 4 + 1 = 1, which closes the round.
        m_shipCase = static_cast<eCase>(toInt(m_shipCase) % 4 + 1);
    }

    eCase m_shipCase = eCase::ToSource;
    float m_currentTime = 0;
    float m_delayTime = 0;
};

using eCase = Shuttle::eCase;

} // namespace

/// Walks to a mineral, digs, and carries a piece to the station, for ever.
class NormalPlanetMiner : public PoolObject {
public:
    void describe(Fields& fields) override
    {
        PoolObject::describe(fields);
        m_shuttle.describe(fields);
        fields("mineralPos", m_mineralPos)("stationPos", m_stationPos)("mainstationPos", m_mainstationPos);
        fields("mineralPiese", m_mineralPiese)("eff_particle", m_digEffect);
    }

private:
    void onUpdate() override
    {
        // The piece is visible in every step but the walk to the mineral, so also while digging
        // and at the station. Both switches are set before the step is acted on, so a change shows
        // one frame later.
        m_mineralPiese->setActive(m_shuttle.shipCase() != eCase::ToSource);
        m_digEffect->setActive(m_shuttle.shipCase() == eCase::AtSource);
        switch (m_shuttle.shipCase()) {
        // The miner stops half a unit short of the mineral, but goes nearly up to the station.
        case eCase::ToSource: return walkTo(*m_mineralPos, 0.5f);
        case eCase::AtSource: return waitFacing(*m_mineralPos);
        case eCase::ToStation: return walkTo(*m_stationPos, 0.1f);
        // It walks to `m_stationPos` but, once there, turns to `m_mainstationPos`.
        case eCase::AtStation: return waitFacing(*m_mainstationPos);
        }
    }

    void walkTo(const Node& goal, float nearEnough)
    {
        node().lookAt(goal.position());
        moveNode(node(), goal, m_shuttle.moveSpeed);
        m_shuttle.goOnWithin(nearEnough, node(), goal);
    }

    void waitFacing(const Node& sight)
    {
        node().lookAt(sight.position());
        m_shuttle.wait();
    }

    Shuttle m_shuttle;
    Ref<Node> m_mineralPos;
    Ref<Node> m_stationPos;
    Ref<Node> m_mainstationPos;
    Ref<Node> m_mineralPiese;
    Ref<Node> m_digEffect;
};

/// A miner under another name.
class NormalPlanetWorker final : public NormalPlanetMiner {};

/// Glides to and fro between two places, slowing as it nears each.
class TestMove final : public Component {
public:
    void describe(Fields& fields) override
    {
        m_shuttle.describe(fields);
        fields("targetPos", m_targetPos)("stationPos", m_stationPos);
    }

private:
    void onUpdate() override
    {
        const eCase shipCase = m_shuttle.shipCase();
        // The first two steps belong to the target and the last two to the station.
        const Node& goal = shipCase <= eCase::AtSource ? *m_targetPos : *m_stationPos;
        if (shipCase == eCase::ToSource || shipCase == eCase::ToStation) {
            // Each frame covers a share of what is left: at speed 1 a frame of 0.1 takes a tenth
            // of the distance. Such steps shrink without quite arriving, so the next step already
            // begins within 1 unit.
            node().setPosition(lerpClamped(node().position(), goal.position(), m_shuttle.moveSpeed * Time::delta()));
            m_shuttle.goOnWithin(1, node(), goal);
        } else {
            // The last stretch is covered at a steady speed while the wait is running.
            moveNode(node(), goal, m_shuttle.moveSpeed);
            m_shuttle.wait();
        }
    }

    Shuttle m_shuttle;
    Ref<Node> m_targetPos;
    Ref<Node> m_stationPos;
};

/// The places of the prototype planet. A second one destroys its node.
class NormalPlanetPosition final : public Component {
public:
    static inline Ref<NormalPlanetPosition> instance;

    void describe(Fields& fields) override
    {
        fields("solSpawnPoss", solSpawnPoss)("mines", mines)("MainBase", MainBase);
    }

    std::array<Ref<Node>, 10> solSpawnPoss;
    std::array<Ref<Node>, 5> mines;
    Ref<Node> MainBase;

private:
    void onCreate() override
    {
        // The first one keeps the handle; a later one removes its own node and leaves `instance`
        // as it is.
        if (instance)
            node().destroy();
        else
            instance = this;
    }
};

REGISTER_COMPONENT(NormalPlanetMiner);
REGISTER_COMPONENT(NormalPlanetWorker);
REGISTER_COMPONENT(TestMove);
REGISTER_COMPONENT(NormalPlanetPosition);

} // namespace prototype
