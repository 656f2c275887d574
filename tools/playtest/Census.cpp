// Finding what piles up over a long game.

#include "engine/scene/Node.h"
#include "playtest/Player.h"

using namespace engine;

namespace playtest {
namespace {

int nodesAtCensus = 0;

int countNodes(const std::vector<Ref<Node>>& nodes)
{
    int count = 0;
    for (const Ref<Node>& node : nodes)
        count += 1 + countNodes(node->children());
    return count;
}

const Command census("census", "Counts all nodes, hidden and pooled ones too",
                     [](Player&, Words&) { nodesAtCensus = countNodes(Node::roots()); });

const Condition growth("growth", "There are more nodes than at the census", [](Words&) {
    const int nodes = countNodes(Node::roots());
    return Verdict{nodes > nodesAtCensus, fmt::format("there are {} nodes, against {}", nodes, nodesAtCensus)};
});

} // namespace
} // namespace playtest
