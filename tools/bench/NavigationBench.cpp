/*
 * Measures two parts of navigation on the same ground: building the mesh, and moving a crowd of
 * 130 agents across it. The ground is a square with a ring of obstacles in the middle, which the
 * straight way across has to deal with.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace engine {

namespace {

constexpr int agentCount = 130;

// Twelve obstacles, 30 degrees apart on a circle of radius 9. The agents start at radius 24,
// outside that ring and within the ground's half width of 30.
const char* const groundYaml = R"yaml(
NavMeshSurface: {size: [60, 60]}
children:
  - {repeat: 12, position: ["$(9 * cos($index * 30))", 0, "$(9 * sin($index * 30))"], NavMeshObstacle: {radius: 1}})yaml";

void buildNavigationMesh(benchmark::State& state)
{
    const Ref<NavMeshSurface> surface = Template::parse(groundYaml, "Ground")->instantiate<NavMeshSurface>();
    for (auto _ : state)
        surface->build();
    Frame::reset();
}

/// A ring of agents, each of which keeps crossing to the far side, past the rocks and through all the others.
void walkCrowdForAFrame(benchmark::State& state)
{
    Template::parse(groundYaml, "Ground")->instantiate();
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < agentCount; ++i) {
        agents.push_back(Node::create("Agent")->add<NavMeshAgent>());
        agents.back()->warp(rotationAbout(axis::up, 360.0f * static_cast<float>(i) / agentCount) * Vec3(0, 0, 24));
    }
    for (auto _ : state) {
        for (const Ref<NavMeshAgent>& agent : agents) {
            // The negated position is the point opposite through the centre. In the first
            // iteration no agent has been given a path, so all 130 searches fall into one timed
            // frame; later ones are timed as agents arrive.
            if (!agent->hasPath())
                agent->setPath(agent->calculatePath(-agent->node().position()));
        }
        Frame::step(1 / 30.0f);
    }
    Frame::reset();
}

BENCHMARK(buildNavigationMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(walkCrowdForAFrame)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace engine
