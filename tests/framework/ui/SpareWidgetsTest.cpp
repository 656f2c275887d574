/*
 * Drives widgets with simulated touches and passing time and checks what they show or report. A
 * test builds a small node tree from a template string, or places a component by itself, finds the
 * widget by its type, acts on it and then reads positions, sprites or callback results. Touches,
 * frame steps and checks must keep their order, since a widget's answer depends on the touch still
 * being down or on how much time has passed.
 */
#include "engine/ui/Image.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/ui/widgets/UIDragWidgets.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "framework/ui/widgets/UIPages.h"
#include "framework/ui/widgets/UIVerticalDrawSpriteSelector.h"
#include "support/framework/UITest.h"

namespace CorvaneHelper {
namespace {

using SpareWidgets = UITest;

TEST_F(SpareWidgets, PagesStopAtTheirEnds)
{
    const auto node = show(R"(
        UIPages: {m_pages: [Page0, Page1, Page2], m_pageName: ~, m_prev: Prev, m_next: Next}
        children:
          - {repeat: 3, name: Page$index, active: false, UIPage: {}}
          - {each: [Prev, Next], name: $item, Button: {}, UIInteractableButton: {}}
    )");
    const auto pages = node->find<UIPages>();
    pages->initialize();
    for (const auto& [asked, shown] : {std::pair{-5, 0}, {1, 1}, {9, 2}}) {
        pages->setPage(asked);
        EXPECT_EQ(node->findInChildren<UIPage>()->index(), shown);
        // The three repeated pages are children 0 to 2, so Prev is child 3 and Next is child 4.
        // Asking for page 9 shows page 2 and disables Next alone.
        EXPECT_EQ(node->child(3).find<UIInteractableButton>()->isInteractable(), shown != 0);
        EXPECT_EQ(node->child(4).find<UIInteractableButton>()->isInteractable(), shown != 2);
    }
}

TEST_F(SpareWidgets, AFloatingWidgetFoldsAtATapAndStaysOnTheScreen)
{
    const auto widget = show("{rect: 100, UIDragWidget: {m_parent: .}}")->find<UIDragWidget>();
    widget->setDraggingPlane(widget->node().parent());
    std::vector<bool> folds;
    widget->setFoldCallback([&](bool isFoldOut) { folds.push_back(isFoldOut); }, true);
    press();
    release();
    press();
    moveTo({340, 600});
    moveTo({1, 1});
    release({1, 1});
    // Only the first press and release count as a tap. The second touch travels, so it must add no
    // entry.
    EXPECT_EQ(folds, std::vector{false});
    // The finger ends at (1, 1), where a centred widget 100 wide would begin at -49, but its
    // corner has to stay at 0.
    EXPECT_LT(glm::length(widget->rect().screenRect().min), 0.01f);
}

TEST_F(SpareWidgets, ADraggedItemFollowsTheFingerUntilItLifts)
{
    addTemplate("Test/Dragged", "{rect: 100, UIDragItem: {}}");
    PoolHelper::instance()->createPool({.resPath = "Test/Dragged", .isUi = true});
    press();
    Ref<UIDragItem> item;
    PoolHelper::instance()->pop<UIDragItem>("Dragged", [&](auto popped) { (item = popped)->initialize(); });
    moveTo({100, 200});
    // The item is centred on the finger: (100, 200) less half its size of 100 gives (50, 150).
    EXPECT_LT(glm::distance(RectNode::of(item->node()).screenRect().min, Vec2(50, 150)), 0.01f);
    release();
    EXPECT_FALSE(item->node().isActive());
}

TEST_F(SpareWidgets, TheTurntableRestsWhileItIsDragged)
{
    const auto table = place<UIRenderTextureDrag>();
    const auto model = Node::create("Model");
    table->startRotation(model, 30);
    step(9);
    table->onBeginDrag();
    table->onDrag({.delta = {10, 0}});
    step(9);
    // Adding 360 first keeps fmod from returning a negative angle, so a turn of -30 reads as 330.
    EXPECT_NEAR(std::fmod(model->localEulerAngles().y + 360, 360.0f), 330, 0.01f);
}

struct TestStick : UIStickController {
    void moveStick(Vec2 direction, float stickRadius) override { way = direction * stickRadius; }
    Vec2 way{0};
};
REGISTER_COMPONENT(TestStick);

TEST_F(SpareWidgets, AStickReportsTheWayFromTheTouchAndKeepsItsKnobInside)
{
    const auto stick = show("{rect: 200, TestStick: {m_stick: Knob}, children: [{name: Knob}]}")->find<TestStick>();
    press(screenCenter + Vec2(50, 0));
    moveTo(screenCenter - Vec2(300, 0));
    // Travel counts from the touch at +50 and not from the stick's centre: -300 - 50 = -350. The
    // knob stops at half the 200 wide rect.
    EXPECT_NEAR(stick->way.x, -350, 0.01f);
    EXPECT_NEAR(stick->node().child(0).localPosition().x, -100, 0.01f);
    release();
    EXPECT_EQ(stick->way, Vec2(0));
}

TEST_F(SpareWidgets, TheReelStopsOnceWithTheChosenPictureInTheCentre)
{
    const auto node = show(R"(
        UIVerticalDrawSpriteSelector: {m_scrollNodes: [A, B, C, D, E]}
        children: [{each: [A, B, C, D, E], name: $item, rect: 100, tint: white}]
    )");
    const auto reel = node->find<UIVerticalDrawSpriteSelector>();
    const auto picture = [] { return GraphicHelper::colorToSprite(1, 1, {Color::white}); };
    reel->initialize({picture(), picture()});
    EXPECT_EQ(node->child(0).localPosition().y, -200);

    // A third sprite object, so comparing pointers tells it from the two on the reel although they
    // look alike.
    const Ptr<Sprite> prize = picture();
    int stops = 0;
    reel->run(prize, [&] { ++stops; });
    advance(2.8f);
    EXPECT_TRUE(reel->isRunning());
    advance(2);
    EXPECT_EQ(stops, 1);
    for (const auto& slot : node->findAllInChildren<Image>())
        EXPECT_EQ(slot->sprite() == prize, slot->node().localPosition().y == 0);
}

} // namespace
} // namespace CorvaneHelper
