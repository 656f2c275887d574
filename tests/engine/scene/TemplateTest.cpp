/*
 * Checks how YAML templates become nodes: parameters and expressions, slots, overrides, references
 * by name, bound methods and error messages. The fixture registers one template, Test/Box, which
 * most tests use from a text of their own, so that rules about which file a name or a mistake
 * belongs to can be seen.
 */
#include "engine/scene/Template.h"
#include "engine/core/Assets.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class TemplateTest : public EngineTest {
protected:
    TemplateTest()
    {
        // A user's height also changes half, which is computed from it. Nodes given as content
        // land under Inside, the slot of that name.
        Assets::addText("templates/Test/Box.yaml", R"(
params: {height: 10, half: $(height / 2), lid: false}
Probe: {number: $half, other: Title}
children:
  - {name: Title}
  - {name: Lid, if: $lid}
  - {name: Inside, slot: content, layer: 12}
)");
    }
};

TEST_F(TemplateTest, AUserFillsOverridesAndSubclassesWhatItUses)
{
    const Ref<Node> box = instantiate(R"(
use: Test/Box
with: {height: 30}
FineProbe: {}
override: {Title: {active: false}}
content:
  - {name: Item$number, repeat: 2, position: [$(index * 4 - 1), 0, 0]}
)");
    // FineProbe takes the place of the template's Probe and keeps its fields. One component is
    // left, with number 30 / 2 = 15.
    ASSERT_EQ(box->components().size(), 1u);
    EXPECT_EQ(box->find<FineProbe>()->number, 15);
    EXPECT_FALSE(box->find<Probe>()->other->isActiveSelf());
    EXPECT_FALSE(box->findChild("Lid"));
    // The second of the repeated items has index 1 and number 2, so it is called Item2 and stands
    // at 1 * 4 - 1 = 3.
    EXPECT_EQ(box->findChild("Inside/Item2")->localPosition().x, 3);
    // The layer is set on the slot's node and passes to what is put into it.
    EXPECT_EQ(box->findChild("Item1")->layer(), 12);
}

TEST_F(TemplateTest, ANameMeansTheNodeOfItsOwnFile)
{
    const Ref<Node> root = instantiate(R"(
Probe: {other: Title}
children:
  - {use: Test/Box, content: [{name: Title}]}
)");
    // There are two nodes called Title. The outer text finds the one it wrote itself, though that
    // one sits deep inside the box, and the box's own Probe still finds the box's.
    EXPECT_EQ(root->find<Probe>()->other->path(), "Test/Box/Inside/Title");
    EXPECT_EQ(root->child(0).find<Probe>()->other->path(), "Test/Box/Title");
}

TEST_F(TemplateTest, BoundMethodsRunInOrderBeforeListeners)
{
    // The literal needs its own delimiter because the text contains a parenthesis followed by a
    // quote, which would end a plain one.
    const Ref<Probe> probe = instantiate(R"yaml(
name: A
Probe: {onSignal: [note, "B.note(fixed)"]}
children: [{name: B, Probe: {}}]
)yaml")
                                 ->find<Probe>();
    probe->onSignal.addListener([&](const std::string&) { probe->note("listener"); });
    Probe::takeJournal();
    probe->onSignal.invoke("own");
    // A method bound without an argument receives the invoked value; one with an argument gets
    // that and ignores the value.
    EXPECT_EQ(Probe::takeJournal(), "A.own B.fixed A.listener");
}

TEST_F(TemplateTest, MistakesNameFileAndLineAndLeaveNothingBehind)
{
    Assets::addText("templates/Test/Loop.yaml", "children:\n  - use: Test/Loop");
    // Pairs of a text and the complete message, compared for equality, so the line number is
    // checked too.
    const std::pair<std::string, std::string> cases[] = {
        {"Probe:\n  numbr: 1", "Test.yaml:2: there is no field 'numbr'"},
        {"Probe:\n  number: many", "Test.yaml:2: expected a whole number, found 'many'"},
        {"Probe:\n  onSignal: nose", "Test.yaml:2: no component here or above exposes 'nose'"},
        {"Probe:\n  other: Nobody", "Test.yaml:2: there is no node 'Nobody'"},
        {"name: A\nProb: {}", "Test.yaml:2: there is no component 'Prob'"},
        {"name: A\nposition: [1, 2", "Test.yaml:2: end of sequence flow not found"},
        {"name: A\nimage: Icons/Missing", "Test.yaml:2: there is no Sprite 'Icons/Missing'"},
        {"use: Test/Box\nwith: {width: 1}", "Test.yaml:2: Test/Box has no parameter 'width'"},
        {"use: Test/Loop", "assets/templates/Test/Loop.yaml:2: 'Test/Loop' uses itself"},
        {"", "Test.yaml:1: expected a map, found null"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { instantiate(yaml); }, testing::ThrowsMessage<DataError>(message));
    // A template that fails halfway must not leave the nodes it had already made.
    EXPECT_TRUE(Node::roots().empty());
}

TEST_F(TemplateTest, UnboundReferencesAreListed)
{
    // An explicit null on the root counts as a decision and isn't listed. B leaves the field out
    // and is.
    const auto faults =
        Template::parse("Probe: {other: ~}\nchildren: [{name: B, Probe: {}}]", "A.yaml")->findUnboundFields();
    EXPECT_THAT(faults, testing::ElementsAre("A.yaml:2: 'other' of A/B is not bound"));
}

} // namespace
} // namespace engine
