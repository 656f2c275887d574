#include "engine/navigation/NavMeshAgent.h"

using namespace engine;

namespace playtest {

/// For the engine's test scene: walks to the opposite side of the origin, and then shows a node.
class Stroller final : public Component {
public:
    void describe(Fields& fields) override { fields("arrived", m_arrived); }

private:
    void onFirstFrame() override { startRoutine(coCross()); }

    Routine coCross()
    {
        const Ref<NavMeshAgent> agent = node().find<NavMeshAgent>();
        const Vec3 goal = -node().position();
        agent->setPath(agent->calculatePath(goal));
        co_await until([&] { return glm::distance(node().position(), goal) < agent->radius(); });
        m_arrived->setActive(true);
    }

    Ref<Node> m_arrived;
};

REGISTER_COMPONENT(Stroller);

} // namespace playtest
