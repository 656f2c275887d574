/*
 * These tests cast rays and overlap spheres against a ball behind a turned wall, and compare the
 * collider found and its distance with values worked out by hand. The wall covers x from -4 to 4,
 * y from -1 to 1 and z from 4 to 6.
 */
#include "engine/physics/Physics.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

class PhysicsTest : public EngineTest {
protected:
    // The wall is turned so that it is 2 thick along z; the ball's radius is 2 and its centre at z = 12.
    const Ref<Node> m_scene = instantiate(R"(
children:
  - {name: Ball, layer: 3, position: [0, 0, 10], scale: [1, 1, 2], SphereCollider: {radius: 1, center: [0, 0, 1]}}
  - {name: Wall, layer: 7, position: [0, 0, 5], rotation: [0, 90, 0], scale: 2, BoxCollider: {size: [1, 1, 4]}}
)");

    // Gives the hit as a name and a distance to two decimals, so that one comparison checks both.
    static std::string shoot(const Ray& ray, float maxDistance = Collider::unlimited, std::uint32_t mask = ~0u)
    {
        const std::optional<RaycastHit> hit = Physics::raycast(ray, maxDistance, mask);
        return hit ? fmt::format("{} {:.2f}", hit->collider->node().name(), hit->distance) : "nothing";
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestShapeWithinItsReachAndMask)
{
    // The direction's length does not scale the distance: 9 long, it still gives 4.
    EXPECT_EQ(shoot({{0, 0, 0}, {0, 0, 9}}), "Wall 4.00");
    EXPECT_EQ(shoot({{3.9f, 0, 0}}), "Wall 4.00");
    EXPECT_EQ(shoot({{4.1f, 0, 0}}), "nothing");
    // Passes over the wall, whose top is at 1, and meets the ball at 12 - sqrt(4 - 1.44) = 10.4.
    EXPECT_EQ(shoot({{0, 1.2f, 0}}), "Ball 10.40");
    EXPECT_EQ(shoot({}, 3.9f), "nothing");
    EXPECT_EQ(shoot({}, 100, 1 << 3), "Ball 10.00");
    EXPECT_EQ(shoot({{0, 0, 20}}), "nothing");
    // A ray that starts inside a shape hits it at distance 0, and one without a direction hits
    // nothing.
    EXPECT_EQ(shoot({{0, 0, 13}}), "Ball 0.00");
    EXPECT_EQ(shoot({{0, 0, 5}, {0, 0, 0}}), "nothing");

    m_scene->findChild("Wall")->setActive(false);
    EXPECT_EQ(shoot({}), "Ball 10.00");
}

TEST_F(PhysicsTest, AnOverlapMeasuresToTheShapesSurface)
{
    // The point is 2 from both the wall's back at z = 6 and the ball's front at z = 10, so a
    // radius just below finds neither and one just above finds both.
    EXPECT_EQ(Physics::overlapSphere({0, 0, 8}, 1.9f).size(), 0u);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 8}, 2.1f).size(), 2u);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 8}, 2.1f, 1 << 7).size(), 1u);
    EXPECT_TRUE(m_scene->findInChildren<BoxCollider>()->contains({3.9f, 0.9f, 5.9f}));
    EXPECT_FALSE(m_scene->findInChildren<BoxCollider>()->contains({0, 0, 6.1f}));
}

} // namespace
} // namespace engine
