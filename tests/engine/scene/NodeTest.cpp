/*
 * Pins down the life cycle of nodes and components: the order in which hooks run, when destruction
 * takes effect, and what a reference does once its target is gone. Probes write their hooks into
 * one shared journal as "node.hook", and a test can hang an action on a hook to change the tree
 * while the engine is walking it. Taking the journal also empties it, so a comparison covers only
 * what ran since the last taking.
 */
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;

// Shared by the LateNote components, which have no way to reach a test's locals. It outlives a
// single test, so whoever reads it clears it first.
std::string lateOrder;

/// Writes its node's name in its late update, its only frame hook.
class LateNote : public Component {
protected:
    void onLateUpdate() override { lateOrder += node().name(); }
};

class NodeTest : public EngineTest {
protected:
    /// A with the children B and C, started, with an empty journal.
    void plantFamily()
    {
        a = instantiate("{name: A, Probe: {}, children: [{name: B, Probe: {}}, {name: C, Probe: {}}]}");
        b = a->findChild("B");
        c = a->findChild("C");
        step();
        Probe::takeJournal();
    }

    // Replaces the action stored for that hook, so an action that must still log its node has to
    // do so itself. The node needs a Probe.
    static void in(Ref<Node> node, const std::string& hook, std::function<void()> action)
    {
        node->find<Probe>()->actions[hook] = std::move(action);
    }

    Ref<Node> a, b, c;
};

TEST_F(NodeTest, HooksFollowActivationThroughParents)
{
    a = instantiate("{name: A, Probe: {}, children: [{name: B, active: false, Probe: {}}]}");
    EXPECT_EQ(Probe::takeJournal(), "A.create A.enable");
    // Two frames, to show that the first hook comes once and not in every frame.
    step(2);
    EXPECT_EQ(Probe::takeJournal(), "A.first");

    a->setActive(false);
    // B is now active itself but hidden by its parent, so none of its hooks run yet, not even
    // create.
    a->child(0).setActive(true);
    EXPECT_EQ(Probe::takeJournal(), "A.disable");
    a->setActive(true);
    step();
    // B's create comes before A's enable: what is new in the subtree is created first, and then
    // enabling goes from parent to child.
    EXPECT_EQ(Probe::takeJournal(), "B.create A.enable B.enable B.first");
}

TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrameOrItsDelay)
{
    plantFamily();
    const Ref<Probe> probe = b->find<Probe>();
    in(b, "update", [&] {
        // Only marks the node. The handle still works for the rest of the hook, which the next
        // line relies on.
        b->destroy();
        EXPECT_TRUE(b->isDoomed());
    });
    c->destroy(0.5f);
    step();
    EXPECT_FALSE(b);
    EXPECT_THROW(probe->note("late"), BadReference);
    EXPECT_EQ(Probe::takeJournal(), "B.disable B.destroy");

    // The delay counts scaled time: a full second at scale 0 uses up nothing of C's half second.
    Time::setScale(0);
    advance(1);
    EXPECT_TRUE(c);
    Time::setScale(1);
    advance(0.5f);
    EXPECT_FALSE(c);
}

TEST_F(NodeTest, ADeadHandleStaysDeadWhenItsSlotIsUsedAgain)
{
    a = Node::create("A");
    a->destroy();
    step();
    b = Node::create("B");
    EXPECT_FALSE(a);
    // Even if B took over A's slot, the ids differ, and that is what keeps the old handle from
    // finding the new node.
    EXPECT_NE(a.instanceId(), b.instanceId());
}

TEST_F(NodeTest, DestroyHooksMaySaveAddAndDoomNodes)
{
    plantFamily();
    const Ref<Node> pool = Node::create("Pool");
    const Ref<Node> bystander = Node::create("Bystander");
    // B leaves the doomed tree while that tree is being torn down, and is spared because its new
    // parent lives on.
    in(a, "destroy", [&] { b->setParent(pool); });
    // Adds a child to a node whose destruction is under way and dooms an unrelated one. Both must
    // go in the same step, or Late would be left under a dead parent.
    in(c, "destroy", [&] {
        instantiate("{name: Late, Probe: {}}", a);
        bystander->destroy();
    });
    a->destroy();
    step();

    EXPECT_EQ(b->parent(), pool);
    EXPECT_FALSE(b->isDoomed());
    EXPECT_FALSE(a || c || bystander);
    EXPECT_THAT(Probe::takeJournal(), HasSubstr("Late.destroy"));
}

TEST_F(NodeTest, HooksMayUndoTheChangeThatCausedThem)
{
    plantFamily();
    a->setActive(false);
    Probe::takeJournal();
    // Switches A off while A's activation is still on its way to the children. B was enabled and
    // gets its disable; C was not reached, so neither of its hooks is in the journal.
    in(b, "enable", [&] { a->setActive(false); });
    a->setActive(true);
    EXPECT_EQ(Probe::takeJournal(), "A.enable B.enable A.disable B.disable");
    EXPECT_FALSE(c->isActive());
}

TEST_F(NodeTest, AFailingHookEndsOnlyItself)
{
    plantFamily();
    int updates = 0;
    // Using an empty reference throws inside the hook. The engine reports it and goes on, so C,
    // which comes after B, still has its update.
    in(b, "update", [] { Ref<Node>()->destroy(); });
    in(c, "update", [&] { ++updates; });
    step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(takeErrors(), "used an empty reference to Node\n");
}

TEST_F(NodeTest, ABoundCallbackEndsWithItsComponent)
{
    plantFamily();
    int total = 0;
    const std::function<void(int)> add = b->find<Probe>()->bound([&](int amount) { total += amount; });
    add(1);
    a->destroy();
    step();
    // The component is gone, so the call does nothing: the total stays 1 and does not become 11.
    add(10);
    EXPECT_EQ(total, 1);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPose)
{
    a = instantiate("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    b = instantiate("{position: [5, 0, 0]}");
    b->setParent(a);
    // B is 4 to the right of A in the world. A's quarter turn about y makes that its own z axis,
    // and its scale of 2 halves it, hence (0, 0, 2). The turn is undone by -90 degrees, read back
    // as 270.
    EXPECT_LT(glm::distance(b->position(), Vec3(5, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(b->localPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_NEAR(b->localEulerAngles().y, 270, 1e-3f);
    EXPECT_EQ(b->localScale(), Vec3(0.5f));
    // A node can't go under its own descendant, as that would close a loop.
    EXPECT_THROW(a->setParent(b), std::logic_error);

    // No local position can reach the wanted point through a scale of zero. The result is zero,
    // not an infinity or NaN.
    a->setLocalScale(Vec3(0));
    b->setPosition({1, 2, 3});
    EXPECT_EQ(b->localPosition(), Vec3(0));
}

TEST_F(NodeTest, ASceneReplacesItselfAndKeptRootsStay)
{
    Assets::addText("scenes/Room.yaml",
                    "children: [{name: World, Probe: {other: Ui}}, {name: Ui, Probe: {number: -1}}]");
    a = Node::create("Kept");
    a->keepAcrossScenes();
    Scenes::load("Room");
    step();
    EXPECT_EQ(Probe::takeJournal(), "World.create Ui.create World.enable Ui.enable Ui.first World.first");

    b = Node::findByName("World");
    const Ptr<SceneLoad> load = Scenes::loadWithProgress("Room");
    // Holds the finished load back: however many frames pass, progress stands at 0.9 and the old
    // scene stays.
    load->mayActivate = false;
    step(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    load->mayActivate = true;
    step();
    EXPECT_TRUE(load->isDone && a && !b);
    // The old scene is destroyed to its last node before the first node of the new one is created.
    EXPECT_THAT(Probe::takeJournal(), HasSubstr("Ui.destroy World.create"));
    EXPECT_THROW(Scenes::load("Nowhere"), DataError);
}

TEST_F(NodeTest, UpdatesFollowTheOrderOfEnablingAndSkipWhatLeavesOnTheWay)
{
    std::string order;
    std::vector<Ref<Node>> nodes;
    for (const std::string name : {"A", "B", "C", "D", "E"}) {
        nodes.push_back(instantiate("{name: " + name + ", Probe: {}}"));
        nodes.back()->add<LateNote>();
        // The name is captured by value because the loop variable ends with its iteration, long
        // before the update runs.
        in(nodes.back(), "update", [&order, name] { order += name; });
    }
    // The updates and then the late updates of one frame.
    const auto frame = [&] {
        order.clear();
        lateOrder.clear();
        step();
        return order + " " + lateOrder;
    };
    EXPECT_EQ(frame(), "ABCDE ABCDE");

    // B leaves and returns before its turn and keeps its place ahead of E. C and D are skipped
    // although they were due in this very pass. F, made during the updates, is in neither half of
    // the result.
    in(nodes[0], "update", [&] {
        order += "A";
        nodes[1]->setActive(false);
        nodes[1]->setActive(true);
        nodes[2]->setActive(false);
        nodes[3]->setActive(false);
        instantiate("{name: F, Probe: {}}")->add<LateNote>();
    });
    EXPECT_EQ(frame(), "ABE ABE");

    // F has its first late update now. One that comes back during the updates has its next update in the next frame,
    // and its late update in this one.
    in(nodes[0], "update", [&] {
        order += "A";
        nodes[3]->setActive(true);
    });
    // C comes back before the frame starts, so it has both updates, but now behind E. D returns
    // during the updates and shows up only among the late ones.
    nodes[2]->setActive(true);
    EXPECT_EQ(frame(), "ABEC ABEFCD");
}

TEST_F(NodeTest, PauseHooksFollowTheOrderOfEnablingWhenManyHaveLeft)
{
    std::vector<Ref<Node>> nodes;
    for (const std::string name : {"A", "B", "C", "D", "E", "F", "G", "H"})
        nodes.push_back(instantiate("{name: " + name + ", Probe: {}}"));
    step();
    nodes[0]->setActive(false);
    nodes[0]->setActive(true);
    // B to F leave, so most places in the order are empty when C returns. With G destroyed and H
    // hidden, A and C remain for the first pause, and H joins behind them for the second.
    for (int i = 1; i <= 5; ++i)
        nodes[i]->setActive(false);
    step();
    nodes[2]->setActive(true);
    nodes[6]->destroy();
    step();
    nodes[7]->setActive(false);
    step();
    Probe::takeJournal();

    Frame::setAppPaused(true);
    Frame::setAppPaused(false);
    nodes[7]->setActive(true);
    Frame::setAppPaused(true);
    EXPECT_EQ(Probe::takeJournal(), "A.pause C.pause A.resume C.resume H.enable A.pause C.pause H.pause");
}

TEST_F(NodeTest, ARosterKeepsTheOrderOfJoiningAsMembersLeaveAndComeBack)
{
    std::vector<Ref<Probe>> probes;
    Roster<Probe> roster;
    for (const std::string name : {"A", "B", "C", "D", "E"}) {
        probes.push_back(instantiate("{name: " + name + ", Probe: {}}")->find<Probe>());
        roster.add(*probes.back());
    }
    // Lists the members through both ways of visiting them, so a correct result is the same order
    // twice.
    const auto names = [&roster] {
        std::string order;
        for (const Probe* member : roster.members())
            order += member->node().name();
        roster.forEach([&order](Probe& member) { order += member.node().name(); });
        return order;
    };
    roster.remove(*probes[1]);
    roster.remove(*probes[3]);
    // Removing one that has left and adding one that is present change nothing: C is neither
    // doubled nor moved to the end.
    roster.remove(*probes[3]);
    roster.add(*probes[2]);
    EXPECT_EQ(names(), "ACEACE");
    // Found by when they joined also once the gaps are closed.
    roster.remove(*probes[4]);
    // From A C E: without E and with D it is A C D, then without A and with B it is C D B. Those
    // that return go to the end.
    roster.add(*probes[3]);
    roster.remove(*probes[0]);
    roster.add(*probes[1]);
    EXPECT_EQ(names(), "CDBCDB");
}

TEST_F(NodeTest, PauseAndResumeComeInPairsWithNoFrameBetween)
{
    instantiate("{name: A, Probe: {}}");
    Probe::takeJournal();
    Frame::setAppPaused(true);
    Frame::setAppPaused(true);
    // A frame would have brought A's first hook into the journal; its absence below shows that
    // none ran during the pause.
    step();
    Frame::setAppPaused(false);
    EXPECT_EQ(Probe::takeJournal(), "A.pause A.resume");
    // A long gap is cut to the largest step the clock allows, so nothing jumps ahead by a minute.
    Frame::step(60);
    EXPECT_EQ(Time::delta(), Time::maxDelta);
}

TEST_F(NodeTest, ASizeChangeReachesEachLiveComponentOnceBeforeTheUpdates)
{
    a = instantiate("{name: A, Probe: {}, children: [{name: B, active: false, Probe: {}}]}");
    step();
    Probe::takeJournal();
    std::string seenInUpdate;
    // Takes the journal at the moment of A's update, so whatever it finds ran before the updates.
    in(a, "update", [&] { seenInUpdate += Probe::takeJournal(); });

    // A drag of the window's edge brings several sizes within one frame.
    Screen::setSize(720, 1080);
    Screen::setSize(768, 1024);
    step();
    EXPECT_EQ(seenInUpdate, "A.resize");
    // Setting the size it already has is no change and brings no second resize.
    Screen::setSize(768, 1024);
    step();
    EXPECT_EQ(seenInUpdate, "A.resize");
    // B was hidden during the change and is not told of it later; it starts with create and enable
    // alone.
    a->child(0).setActive(true);
    EXPECT_EQ(Probe::takeJournal(), "B.create B.enable");
}

} // namespace
} // namespace engine
