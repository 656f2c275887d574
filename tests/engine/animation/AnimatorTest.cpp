/*
 * These tests drive one animated node tree through its parameters, direct plays and fades, then
 * compare the arm's position, the flash's visibility and the probe's journal of raised events with
 * what the clip should give. Each test starts from a fresh tree resting in Idle. Taking the
 * journal also empties it, so each check sees what happened since the one before.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        // The first frame settles the tree, and the journal is then emptied so that no test sees
        // entries from the start.
        step();
        Probe::takeJournal();
    }

    float armX() const { return root->findChild("Arm")->localPosition().x; }

    Ref<Node> root = instantiate(R"yaml(
name: A
Probe: {}
Animator:
  parameters: {pace: 1}
  states:
    Idle: {when: {motion: 0}, loop: true}
    Swing:
      when: {motion: 1}
      speedParameter: pace
      events: {1: note(end), 0: note(start), 0.5: note(hit)}
      tracks: {Arm.position.x: [0, 10], Flash.active: {0: false, 0.5: true}}
    Tick: {length: 0.1, loop: true, events: {1: note(tick)}}
    Fire: {playsToEnd: true, enter: note(enter), next: Idle}
children:
  - {name: Arm, position: [1, 0, 0]}
  - {name: Flash, active: false}
)yaml");
    // Found through root, so it must stay declared after it.
    Ref<Animator> animator = root->find<Animator>();
};

TEST_F(AnimatorTest, AParameterStartsItsStateWhichDrivesNodesAndRaisesEvents)
{
    animator->setInt("motion", 1);
    animator->setFloat("pace", 2);
    // Three frames of 1/30 s at pace 2 cover 0.2 of the clip: 1 at rest plus 10 * 0.2 gives 3.
    step(3);
    EXPECT_NEAR(armX(), 3, 1e-4f);
    EXPECT_FALSE(root->findChild("Flash")->isActive());
    step(12);
    EXPECT_EQ(Probe::takeJournal(), "A.start A.hit A.end");
    EXPECT_TRUE(root->findChild("Flash")->isActive());

    // Setting the value it already has must not restart a finished clip.
    animator->setInt("motion", 1);
    advance(1);
    EXPECT_EQ(Probe::takeJournal(), "");
    animator->setInt("motion", 0);
    step();
    EXPECT_EQ(armX(), 1);
    EXPECT_FALSE(root->findChild("Flash")->isActive());
}

TEST_F(AnimatorTest, ALongFrameLosesNoPass)
{
    animator->play("Tick");
    // One frame of 0.32 s holds three whole passes of 0.1 s, and each raises its event at the end.
    Frame::step(0.32f);
    EXPECT_EQ(Probe::takeJournal(), "A.tick A.tick A.tick");
}

TEST_F(AnimatorTest, PlayingFromTheEndShowsTheLastPoseAndRaisesNothing)
{
    animator->play("Swing", 1);
    EXPECT_EQ(armX(), 11);
    advance(1);
    EXPECT_EQ(Probe::takeJournal(), "");
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromThePoseBefore)
{
    animator->play("Swing", 1);
    animator->crossFade("Idle", 0.2f);
    // Three frames are half of the 0.2 s fade, halfway from 11 to 1.
    step(3);
    EXPECT_NEAR(armX(), 6, 1e-3f);
}

TEST_F(AnimatorTest, AStateThatPlaysToItsEndMakesParametersWait)
{
    animator->play("Fire");
    animator->setInt("motion", 1);
    // Fire lasts 30 frames, so the waiting parameter takes effect only after the 29th.
    step(29);
    EXPECT_EQ(animator->state(), "Fire");
    step(2);
    EXPECT_EQ(Probe::takeJournal(), "A.enter A.start");
}

TEST_F(AnimatorTest, HidingFromAnEventEndsTheClipAndResetsEverything)
{
    root->find<Probe>()->actions["hit"] = [&] { root->setActive(false); };
    animator->setInt("motion", 1);
    // At this pace one frame passes the whole clip, yet hiding at "hit" must keep "end" from being
    // raised.
    animator->setFloat("pace", 100);
    step();
    root->setActive(true);
    step();
    EXPECT_EQ(Probe::takeJournal(), "A.start A.hit A.disable A.enable");
    EXPECT_EQ(animator->state(), "Idle");
    EXPECT_EQ(animator->getFloat("pace"), 1);
    EXPECT_EQ(armX(), 1);
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorMovesWhileTimeStandsStill)
{
    Time::setScale(0);
    // A start at 0.1 puts the arm at 2, where it stays until unscaled time moves it another 0.1.
    animator->play("Swing", 0.1f);
    step(3);
    EXPECT_NEAR(armX(), 2, 1e-4f);
    animator->setUnscaled(true);
    step(3);
    EXPECT_NEAR(armX(), 3, 1e-4f);
}

} // namespace
} // namespace engine
