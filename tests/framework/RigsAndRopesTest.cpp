/*
 * Checks ropes, throw formulas and camera rigs against values worked out by hand. Each test sets a
 * target, a finger or a pin, lets frames run until the motion has settled, and then compares
 * positions or angles. Where the end depends on damping, a wide range is accepted; pinned points
 * are compared exactly.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "framework/graphics/CameraRigs.h"
#include "framework/motion/Trajectory.h"
#include "framework/motion/Verlet.h"
#include "support/framework/FrameworkTest.h"

namespace CorvaneHelper {
namespace {

using RigsAndRopes = FrameworkTest;

// Compares by distance with one tolerance for the whole vector and prints the actual one on
// failure.
void expectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

// Gives the abstract parts of a VerletLine their smallest form: three particles 1 apart along x,
// and a plain line that ignores the colour.
struct Rope : VerletLine {
    void initLineRenderer(Color) override { m_lineRenderer = node().add<LineRenderer>(); }
    std::vector<Vec3> makeParticlePositions(Vec3 start) const override
    {
        return {start, start + axis::right, start + axis::right * 2.0f};
    }
    void createVerlet(Vec3 start) override { VerletLine::createVerlet({10, 0.9f, {0, -1, 0}}, start); }
};

TEST_F(RigsAndRopes, ARopeSagsBetweenItsPinsAndHangsWhenOneIsRemoved)
{
    const Ref<Rope> rope = place<Rope>();
    rope->initialize(Vec3(0), Color::white);
    advance(3);
    const Ref<LineRenderer> line = rope->node().find<LineRenderer>();
    // The end particles are pinned and must not drift at all, so this is exact; the middle one
    // sags.
    EXPECT_EQ(line->point(2), Vec3(2, 0, 0));
    EXPECT_LT(line->point(1).y, -0.1f);
    EXPECT_GT(line->point(1).y, -1);

    rope->remove(rope->end());
    advance(20);
    EXPECT_EQ(line->point(0), Vec3(0));
    // The rope is 2 long at rest; its links give a little under the pull, so the free end settles
    // near -2.3.
    EXPECT_NEAR(rope->getLastParticlePosition().y, -2.3f, 0.2f);
}

TEST_F(RigsAndRopes, TheThrowFormulasAgreeOnOneThrow)
{
    // 9.81 m/s at 30 degrees flies for a second, and 8.496 m.
    using namespace HelperTrajectory;
    const Vec3 velocity(0, 4.905f, 8.496f), target(0, 0, 8.496f);
    const Ref<Node> gun = Node::create("Gun");
    // In this system a negative pitch raises the nose.
    gun->setEulerAngles({-30, 0, 0});
    expectNear(GetVelocityWithAngleAndTarget(*gun, target, 30), velocity);
    // Two angles that add up to 90 reach the same distance; the flag picks the steeper one.
    EXPECT_NEAR(GetAngle(9.81f, Vec3(0), target, false), 30, 0.01f);
    EXPECT_NEAR(GetAngle(9.81f, Vec3(0), target, true), 60, 0.01f);
    EXPECT_NEAR(TimeToReachApex(velocity, 30), 0.5f, 0.001f);
    EXPECT_NEAR(GetMaxRange(velocity, 30, 0, 0), 8.496f, 0.01f);
    // Three points over one second are half a second apart. At 0.5 the height is 4.905 * 0.5 -
    // 4.905 * 0.25 = 1.226.
    const std::vector<Vec3> path = GetTrajectoryPath(velocity, Vec3(0), 3, 1);
    expectNear(path.at(1), {0, 1.226f, 4.248f});
    expectNear(path.at(2), target);
}

TEST_F(RigsAndRopes, ALevelShotFallsAndDipsItsNose)
{
    const Ref<Node> shell = Node::create("Shell");
    BallisticEquation flight;
    flight.fire({0, 0, 7}, 3, 0, 0, {});
    // Each update counts one frame of 1/30 second, so 30 make one second: 3 * 1 along x and 9.81 /
    // 2 = 4.9 down.
    for (int frame = 0; frame < 30; ++frame)
        flight.update(*shell);
    expectNear(shell->position(), {3, -4.9f, 7});
    // The shell's right axis follows its velocity (3, -9.81), whose direction has y = -9.81 /
    // 10.26 = -0.96.
    EXPECT_LT(shell->right().y, -0.9f);
}

TEST_F(RigsAndRopes, AnArcballKeepsWithinItsTiltAndZoomBounds)
{
    const Ref<Node> rig = instantiate("children: [{name: Eye, Arcball: {m_isEnableZoom: true}}]");
    rig->findInChildren<Arcball>()->initialize();
    Input::pressFinger(0, {100, 1200});
    step();
    Input::moveFinger(0, {100, 0});
    advance(2);
    // The finger crosses nearly the whole screen, far more than needed, so the tilt ends at its
    // bound of 70.
    EXPECT_NEAR(rig->eulerAngles().x, 70, 0.1f);

    Input::pressFinger(1, {100, 500});
    step();
    // The first finger still rests at y 0, so the gap shrinks from 500 to 100 and the eye backs
    // away to its farthest, 3.
    Input::moveFinger(1, {100, 100});
    advance(2);
    expectNear(rig->child(0).localPosition(), {0, 0, -3});
}

TEST_F(RigsAndRopes, TheWheelZoomsWithTheMouseSettings)
{
    // The mouse sensitivity of 0 has to silence the wheel but not the real pinch below, so the two
    // must be told apart.
    const Ref<Node> rig = instantiate("children: [{name: Eye, Arcball: {m_isEnableZoom: true, "
                                      "m_mouseOption: {zoomSensitvity: 0}}}]");
    rig->findInChildren<Arcball>()->initialize();
    Input::turnWheel({360, 640}, 3);
    advance(1);
    expectNear(rig->child(0).localPosition(), {0, 0, -2});

    Input::pressFinger(0, {300, 640});
    Input::pressFinger(1, {420, 640});
    step();
    // The gap closes from 120 to 100, which takes the eye back from its starting distance of 2.
    Input::moveFinger(1, {400, 640});
    advance(1);
    EXPECT_LT(rig->child(0).localPosition().z, -2.1f);
}

TEST_F(RigsAndRopes, ARigTurnsOnlyAsFarAsItsTargetNeeds)
{
    const Ref<Node> rig = instantiate("{Camera: {fieldOfView: 60}, PutInOnCamera: {m_onCamera: ., "
                                      "m_rotationObject: ., m_type: All}}");
    const Ref<Node> target = Node::create("Target");
    rig->find<PutInOnCamera>()->setTarget(target);
    // Seen from the origin this is atan(3 / 10) = 16.7 degrees up, within the 18 allowed, so the
    // rig does not turn.
    target->setPosition({1, 3, 10});
    advance(1);
    expectNear(rig->forward(), axis::forward);

    // 45 degrees up, of which 18 are allowed.
    target->setPosition({0, 10, 10});
    advance(2);
    // The remaining 45 - 18 = 27 degrees are turned upwards, which as a positive angle reads 333.
    EXPECT_NEAR(rig->eulerAngles().x, 360 - 27, 0.1f);
    target->setPosition({-10, 5, 10});
    advance(2);
    EXPECT_LT(rig->forward().x, -0.3f);
}

TEST_F(RigsAndRopes, AFollowerKeepsItsOffsetAndJumpsBackOnResuming)
{
    const Ref<TrackingTarget> follower = place<TrackingTarget>();
    const Ref<Node> target = Node::create("Target");
    target->setPosition({0, 0, 5});
    // The offset (0, 0, -5) is fixed here, from where both stand at this moment; later moves of
    // the target keep it.
    follower->setTarget(target);
    target->setPosition({2, 0, 5});
    advance(10);
    follower->stop();
    target->setPosition({9, 0, 5});
    advance(1);
    expectNear(follower->node().position(), {2, 0, 0});
    // No frame runs before the next check: resuming itself must place the follower at the target's
    // x of 9.
    follower->resume(false);
    expectNear(follower->node().position(), {9, 0, 0});
}

} // namespace
} // namespace CorvaneHelper
