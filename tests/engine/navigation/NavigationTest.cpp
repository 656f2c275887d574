/*
 * These tests put agents on a flat ground, send them along calculated paths and watch where they
 * are frame by frame. They cover plain walking, obstacles, avoidance between agents, whole crowds,
 * and an agent whose ground goes away. An agent is placed first and then given a path, since the
 * path starts from where it stands. Agents with a speed of 0 serve as fixed ones that the others
 * must get round.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using eStatus = NavMeshPath::eStatus;

class NavigationTest : public EngineTest {
protected:
    static Ref<NavMeshAgent> spawn(Vec3 position, float speed = 3)
    {
        const Ref<NavMeshAgent> agent = Node::create("Agent")->add<NavMeshAgent>();
        agent->setSpeed(speed);
        agent->warp(position);
        return agent;
    }

    // A failed assertion leaves just this helper, so the test goes on with the agent lacking its
    // new path.
    static void send(const Ref<NavMeshAgent>& agent, Vec3 destination)
    {
        const NavMeshPath path = agent->calculatePath(destination);
        ASSERT_EQ(path.status, eStatus::Complete);
        agent->setPath(path);
    }

    static float distance(const Ref<NavMeshAgent>& agent, Vec3 point)
    {
        return glm::distance(agent->node().position(), point);
    }

    // Centred on the origin, the ground reaches 20 to each side; positions in the tests must stay
    // within that.
    Ref<Node> m_ground = instantiate("NavMeshSurface: {size: [40, 40]}");
};

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedFacingForwardAndWaitsWhileStopped)
{
    const auto agent = spawn({0, 5, 0});
    // Placed 5 above the ground, the agent is set down on it.
    EXPECT_EQ(agent->node().position(), Vec3(0));
    send(agent, {9, 0, 0});
    advance(2);
    // Two seconds at speed 3 make 6, and facing +x is a turn of 90 degrees.
    EXPECT_NEAR(agent->node().position().x, 6, 0.2f);
    EXPECT_NEAR(agent->node().eulerAngles().y, 90, 0.1f);

    agent->setStopped(true);
    const Vec3 stop = agent->node().position();
    advance(1);
    EXPECT_EQ(agent->node().position(), stop);

    agent->setStopped(false);
    // The remaining 3 take one second; the rest is slack for arriving, after which the path is
    // dropped.
    advance(1.3f);
    EXPECT_LT(distance(agent, {9, 0, 0}), 0.03f);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavigationTest, PathsLeadRoundObstaclesAndSayWhenTheyCannot)
{
    const auto agent = spawn({0, 0, -5});
    // The quarter turn lays the long side along x, so the wall covers x from -5 to 5 and z from -1
    // to 1.
    instantiate("{rotation: [0, 90, 0], NavMeshObstacle: {size: [2, 10]}}");
    send(agent, {0, 0, 5});
    for (int frame = 0; frame < 200; ++frame, step()) {
        const Vec3 at = glm::abs(agent->node().position());
        ASSERT_TRUE(at.x > 5 || at.z > 1) << "inside the wall";
    }
    EXPECT_LT(distance(agent, {0, 0, 5}), 0.03f);

    instantiate("NavMeshObstacle: {size: [50, 1]}");
    // This obstacle is wider than the ground and cuts it in two, so a path can lead only part of
    // the way.
    EXPECT_EQ(agent->calculatePath({0, 0, -5}).status, eStatus::Partial);
    // A point just past the edge at 20 is still matched to the ground, while one 10 away is not.
    EXPECT_EQ(agent->calculatePath({0, 0, 21}).status, eStatus::Complete);
    EXPECT_EQ(agent->calculatePath({0, 0, 30}).status, eStatus::Invalid);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndLeaveAFixedOneInPlace)
{
    // Stands right on the line that both walkers take.
    const auto turret = spawn({3, 0, 0}, 0);
    const auto east = spawn({-6, 0, 0});
    const auto west = spawn({6, 0, 0});
    send(east, {6, 0, 0});
    send(west, {-6, 0, 0});
    for (int frame = 0; frame < 150; ++frame, step()) {
        // Two radii of 0.5 add up to 1, so 0.8 allows a slight squeeze but no passing through.
        ASSERT_GT(distance(east, west->node().position()), 0.8f);
        ASSERT_GT(std::min(distance(east, {3, 0, 0}), distance(west, {3, 0, 0})), 0.8f);
    }
    EXPECT_LT(distance(east, {6, 0, 0}), 0.03f);
    EXPECT_LT(distance(west, {-6, 0, 0}), 0.03f);
    EXPECT_EQ(turret->node().position(), Vec3(3, 0, 0));
}

TEST_F(NavigationTest, WalkersOnASlantSwerveRoundThoseAheadOfThem)
{
    const auto fixed = spawn({0, 0, 0}, 0);
    // Both walkers are about 7.2 from the middle, so without swerving they would meet there at the
    // same moment, on top of the fixed agent.
    const auto east = spawn({-5, 0, -5.2f});
    const auto west = spawn({5.2f, 0, -5});
    send(east, {5, 0, 5.2f});
    send(west, {-5.2f, 0, 5});
    for (int frame = 0; frame < 200; ++frame, step()) {
        ASSERT_GT(distance(east, west->node().position()), 0.8f) << frame;
        ASSERT_GT(std::min(distance(east, {0, 0, 0}), distance(west, {0, 0, 0})), 0.8f) << frame;
    }
    EXPECT_LT(distance(east, {5, 0, 5.2f}), 0.03f);
    EXPECT_LT(distance(west, {-5.2f, 0, 5}), 0.03f);
    EXPECT_EQ(fixed->node().position(), Vec3(0));
}

TEST_F(NavigationTest, AWalkerSwervesAtOnceFromOneAtTheEdgeOfItsWay)
{
    // At speed 3 and radius 0.5 a walker looks 1.8 + 1 ahead, and to either side by its and the other's radius. The one
    // in the way stands at a corner of that strip, and the column that the walkers are filed into ends just short of
    // it on the walker's side, so that a look into too few columns, or too short a strip of depth, misses it.
    struct Case {
        float heading; ///< Degrees from +z towards +x.
        // Distance ahead of the walker; negative is behind it.
        float along;
        float aside; ///< Towards the walker's left.
        // Radius of the agent in the way; the walker keeps 0.5.
        float radius;
        bool isInTheWay;
    };
    const Vec3 start(2, 0, 0);
    // The reach ahead is 1.8 plus both radii, 2.8 for two of 0.5, and to the side it is their sum,
    // 1. With a radius of 1 these grow to 3.3 and 1.5, so 3.2 along and 1.4 aside still counts.
    // The last three cases each miss by one measure: too far aside at 1.05, too far ahead at 2.9,
    // and behind.
    for (const auto& [heading, along, aside, radius, isInTheWay] :
         std::initializer_list<Case>{{0, 2.7f, 0.9f, 0.5f, true},
                                     {0, 2.7f, -0.9f, 0.5f, true},
                                     {90, 2.7f, 0.9f, 0.5f, true},
                                     {90, 0.2f, -0.9f, 0.5f, true},
                                     {180, 2.7f, -0.9f, 0.5f, true},
                                     {270, 0.2f, 0.9f, 0.5f, true},
                                     {35, 2.7f, 0.9f, 0.5f, true},
                                     {35, 0.2f, -0.9f, 0.5f, true},
                                     {150, 2.7f, -0.9f, 0.5f, true},
                                     {220, 2.7f, 0.9f, 0.5f, true},
                                     {300, 2.7f, -0.9f, 0.5f, true},
                                     {300, 3.2f, 1.4f, 1, true},
                                     {10, 2.7f, 1.05f, 0.5f, false},
                                     {10, 2.9f, 0.5f, 0.5f, false},
                                     {10, -0.1f, 0.5f, 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << heading << " degrees, " << along << " along, " << aside << " aside");
        const float angle = glm::radians(heading);
        const Vec3 ahead(std::sin(angle), 0, std::cos(angle));
        // For heading 0, ahead is +z and left is -x.
        const Vec3 left(-ahead.z, 0, ahead.x);
        const Vec3 inTheWay = start + ahead * along + left * aside;
        // Columns are 2 wide from the leftmost agent.
        const float edge = inTheWay.x + (start.x > inTheWay.x ? 0.02f : -0.02f);
        // Moves the first column's start by whole columns, so that a border falls on the edge
        // while this agent stays far off, near x = -16. With the other at x = 1.1 the edge is
        // 1.12, (1.12 + 16) / 2 rounds to 9, and the agent stands at 1.12 - 18 = -16.88.
        const auto leftmost = spawn({edge - 2 * std::round((edge + 16) / 2), 0, -15}, 0);
        const auto other = spawn(inTheWay, 0);
        other->setRadius(radius);
        const auto walker = spawn(start);
        send(walker, start + ahead * 8.0f);

        // A single frame, since the swerve must show at once.
        step();
        const float sideways = glm::dot(walker->velocity(), left);
        // A negative product means moving away from the side the other stands on; with nobody in
        // the way the walker must go straight.
        if (isInTheWay)
            EXPECT_LT(sideways * aside, -0.01f * std::abs(aside));
        else
            EXPECT_LT(std::abs(sideways), 1e-5f);
        for (const auto& agent : {leftmost, other, walker})
            agent->node().destroy();
        // Lets a frame pass so that the next case starts without these agents.
        step();
    }
}

TEST_F(NavigationTest, TwoCrowdsChangeSides)
{
    std::vector<std::pair<Ref<NavMeshAgent>, Vec3>> walkers;
    // Two blocks of 8 by 8, 1.6 apart, face each other across z = 0. Shifting by 23.2 sends each
    // row to a row where the other block began: z = 6 goes to -17.2 and 17.2 to -6.
    for (int i = 0; i < 128; ++i) {
        const float side = i < 64 ? 1 : -1;
        const Vec3 start(1.6f * static_cast<float>(i % 8), 0, side * (6 + 1.6f * static_cast<float>(i % 64 / 8)));
        walkers.emplace_back(spawn(start), start - Vec3(0, 0, side * 23.2f));
        send(walkers.back().first, walkers.back().second);
    }
    advance(20);
    for (const auto& [agent, destination] : walkers)
        EXPECT_LT(distance(agent, destination), 0.6f);
}

TEST_F(NavigationTest, AnAgentFollowsItsNodeAndOutlivesTheGround)
{
    const auto agent = spawn({0, 0, 0});
    agent->node().setPosition({4, 1, 4});
    step();
    // Moving the node moves the agent too, and it is set back on the ground.
    EXPECT_EQ(agent->node().position(), Vec3(4, 0, 4));

    send(agent, {9, 0, 9});
    m_ground->destroy();
    step(2);
    // Without ground the warp reports failure, but the node still goes to the point and stays
    // there.
    EXPECT_FALSE(agent->warp({1, 2, 3}));
    EXPECT_EQ(agent->calculatePath({0, 0, 0}).status, eStatus::Invalid);
    step();
    EXPECT_EQ(agent->node().position(), Vec3(1, 2, 3));

    instantiate("{position: [0, -1, 0], NavMeshSurface: {radius: 8}}");
    step();
    // The agent takes to the new ground by itself, at its height of -1.
    EXPECT_LT(distance(agent, {1, -1, 3}), 1e-4f);
}

} // namespace
} // namespace engine
