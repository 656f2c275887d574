/*
 * Checks where rectangles end up on the screen: from the shorthand in templates, after writes from
 * code, after a new parent or screen size, and inside rows, columns and grids. Expected edges are
 * given as left, bottom, right and top in screen pixels, with y going up. Most tests show a small
 * tree, change something and compare, and whether a step or a flush stands between is part of what
 * they check.
 */
#include "InterfaceTest.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "support/engine/Probe.h"

namespace engine {

using RectNodeTest = InterfaceTest;
using LayoutTest = InterfaceTest;

TEST_F(RectNodeTest, ShorthandPlacesTheRectangle)
{
    // Margins go left, top, right, bottom: [10, 20, 30, 40] leaves 10 to 720 - 30 and 40 to 1280 -
    // 20. The area is a share of the parent, so half the width and a quarter of the height give
    // 360 to 720 and 0 to 320 before the margin of 10. A pivot doesn't move the rectangle, and
    // filling wins over a size.
    const std::pair<const char*, Vec4> cases[] = {
        {"fill", {0, 0, 720, 1280}},
        {"100", {310, 590, 410, 690}},
        {"[200, 80]", {260, 600, 460, 680}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 690, 1260}},
        {"{top: 0, height: 90}", {0, 1190, 720, 1280}},
        {"{at: top-right, size: 64, margin: 12}", {644, 1204, 708, 1268}},
        {"{left: 10, bottom: 20, size: [100, 50], offset: [1, 2], pivot: top-right}", {11, 22, 111, 72}},
        {"{area: [0.5, 0, 1, 0.25], margin: 10, pivot: left}", {370, 10, 710, 310}},
        {"{size: 64, at: fill}", {0, 0, 720, 1280}},
    };
    for (const auto& [rect, edges] : cases) {
        EXPECT_THAT(show(fmt::format("rect: {}", rect))->find<RectNode>()->screenRect(),
                    HasEdges(edges.x, edges.y, edges.z, edges.w))
            << rect;
    }
    EXPECT_THROW(show("rect: {at: middle}"), DataError);
}

TEST_F(RectNodeTest, WritesAreSeenAtOnceThroughPlainAndHiddenNodes)
{
    show(R"({name: Box, rect: 200, active: false, children: [{children: [
        {name: Corner, rect: {top: 0, right: 0, size: 20}}, {name: Backing, Image: {}}]}]})");
    named("Corner").setLocalPosition({80, 90, 0});
    // The box reaches 100 from its middle, so 80 and 90 are 20 and 10 short of the corner to which
    // the node is anchored. No step is needed, and neither the hidden box nor the plain node
    // between them gets in the way.
    EXPECT_EQ(rectOf("Corner").anchoredPosition(), Vec2(-20, -10));

    rectOf("Box").setSize({400, 100});
    // The distance to the corner is kept: 400 / 2 - 20 = 180 and 100 / 2 - 10 = 40.
    EXPECT_EQ(named("Corner").localPosition(), Vec3(180, 40, 0));
    EXPECT_EQ(rectOf("Backing").size(), Vec2(400, 100));

    // Moving the pivot leaves the box at 160 to 560. The new width is then measured from the left
    // edge, which gives 160 to 260.
    rectOf("Box").setPivot({0, 0.5f});
    rectOf("Box").setWidth(100);
    EXPECT_THAT(onScreen("Backing"), HasEdges(160, 590, 260, 690));
}

TEST_F(RectNodeTest, ReparentingKeepsThePlaceOrTheAnchoring)
{
    show("{name: Box, rect: 200, children: [{name: Lifted, rect: {margin: 10}}, {name: Moved, rect: {margin: 10}}]}");
    named("Lifted").setParent(m_canvas);
    named("Moved").setParent(m_canvas, Node::eKeep::LocalPose);
    // Lifted keeps its place inside the old box. Moved keeps its margin of 10, now measured from
    // the canvas.
    EXPECT_THAT(onScreen("Lifted"), HasEdges(270, 550, 450, 730));
    EXPECT_THAT(onScreen("Moved"), HasEdges(10, 10, 710, 1270));
}

TEST_F(RectNodeTest, CanvasFollowsTheScreenAndItsCamera)
{
    instantiate("{tag: UICamera, position: [100, 0, 0], Camera: {orthographic: true, orthographicSize: 4}}");
    show("{SafeArea: {}, children: [{name: Bar, rect: {top: 0, height: 100}}]}");
    Screen::setSize(360, 840);
    Screen::setSafeInsets({0, 0}, {0, 40});
    step();
    // The width stays 720 units, so a pixel is two units and 840 pixels are 1680 of them.
    EXPECT_EQ(RectNode::of(*m_canvas).size(), Vec2(720, 1680));
    // The inset takes 40 pixels from the top, and the bar's 100 units are 50 pixels: 800 down to
    // 750.
    EXPECT_THAT(onScreen("Bar"), HasEdges(0, 750, 360, 800));
    // The camera sees 8 world units over the canvas's 1680. The bar's middle is at 775 pixels, or
    // 1550 units, which is 710 above the centre.
    EXPECT_LT(glm::distance(named("Bar").position(), Vec3(100, 710 * 8 / 1680.0f, 10)), 0.001f);

    Screen::setSize(640, 640);
    step();
    // A square screen is fitted by its height of 1280 units instead, as 720 across would leave too
    // little height.
    EXPECT_EQ(RectNode::of(*m_canvas).size(), Vec2(1280, 1280));
}

TEST_F(RectNodeTest, TheUpdatesAfterANewSizeSeeTheCanvasFitted)
{
    show("{SafeArea: {}, children: [{name: Bar, rect: {top: 0, height: 100}, Probe: {}}]}");
    Vec2 canvasSeen{0};
    Rect barSeen;
    // Looks from inside an update, because after the step the canvas would be fitted even if that
    // had happened too late.
    named("Bar").find<Probe>()->actions["update"] = [&] {
        canvasSeen = RectNode::of(*m_canvas).size();
        barSeen = onScreen("Bar");
    };
    Screen::setSafeInsets({0, 0}, {0, 30});
    Screen::setSize(720, 1080);
    step();
    EXPECT_EQ(canvasSeen, Vec2(720, 1080));
    EXPECT_THAT(barSeen, HasEdges(0, 950, 720, 1050));
}

TEST_F(RectNodeTest, ASlideAfterANewSizeEndsWhereTheAnchorsNowPutTheRectangle)
{
    // The size is changed before the bar is shown, so its tracks first run on a canvas that isn't
    // the usual one. Their end value 0 means the place the anchors give, not a fixed height.
    Screen::setSize(720, 1080);
    show(R"({SafeArea: {}, children: [{name: Bar, rect: {top: 0, height: 100}, Animator: {states: {
        Hidden: {length: 0.1, tracks: {.position.y: [300, 300]}},
        Show: {when: {motion: 1}, length: 0.1, tracks: {.position.y: [300, 0]}},
        Hide: {when: {motion: 2}, length: 0.1, tracks: {.position.y: [0, 300]}}}}}]})");
    const Ref<Animator> animator = named("Bar").find<Animator>();
    // Six frames are enough for a slide of 0.1 to finish; fewer leave it under way.
    const auto slide = [&](int motion, int frames) {
        animator->setInt("motion", motion);
        step(frames);
    };
    slide(1, 6);

    // Hidden and shown again at another size, and then back at the first.
    Screen::setSize(768, 1024);
    step();
    slide(2, 6);
    slide(1, 6);
    // At this size 1280 units cover 1024 pixels, so the bar's 100 units are 80 pixels.
    EXPECT_THAT(onScreen("Bar"), HasEdges(0, 944, 768, 1024));
    Screen::setSize(720, 1080);
    step();
    // No slide runs after this change: the bar at rest has to follow its anchors by itself.
    EXPECT_THAT(onScreen("Bar"), HasEdges(0, 980, 720, 1080));

    // A new size in the middle of the slide.
    slide(2, 6);
    slide(1, 1);
    Screen::setSize(720, 1280);
    step(6);
    EXPECT_THAT(onScreen("Bar"), HasEdges(0, 1180, 720, 1280));
}

TEST_F(LayoutTest, RowSharesItsRoomAmongTheChildrenThatCount)
{
    show(R"({rect: {left: 0, bottom: 0, size: [460, 100]}, row: {padding: 10, spacing: 20}, children: [
        {name: Fixed, rect: 40}, {name: One}, {name: Two, rect: {flex: 2}}, {rect: 40, active: false},
        {name: Free, rect: {size: 10, ignoreLayout: true}}]})");
    // Of the 460, padding takes 20, two gaps 40 and Fixed 40, which leaves 360 for shares of 1 and
    // 2: 120 and 240. The hidden child takes neither room nor a gap, and Free stays in the middle
    // of the row.
    EXPECT_THAT(onScreen("Fixed"), HasEdges(10, 30, 50, 70));
    EXPECT_THAT(onScreen("One"), HasEdges(70, 10, 190, 90));
    EXPECT_THAT(onScreen("Two"), HasEdges(210, 10, 450, 90));
    EXPECT_THAT(onScreen("Free"), HasEdges(225, 45, 235, 55));

    named("Fixed").destroy();
    rectOf("One").setIgnoresLayout(true);
    // Lays out without a frame, so Fixed is only doomed and not yet gone. It already gives up its
    // room, and Two gets the full 440.
    Layout::flush();
    EXPECT_THAT(onScreen("Two"), HasEdges(10, 10, 450, 90));
}

TEST_F(LayoutTest, NestedLayoutsGrowWithTheirContent)
{
    show(R"({name: Outer, rect: {top: 0, width: 340, height: fit}, column: {spacing: 10}, children: [
        {name: Grid, grid: {cell: [100, 50], spacing: 20}, children: [{name: Cell$index, repeat: 4}]},
        {column: [{name: Text, label: {text: a, size: 20}}]}]})");
    // Three cells and two gaps fill the 340 exactly, so the fourth cell begins a second row.
    EXPECT_THAT(onScreen("Cell2"), HasEdges(430, 1230, 530, 1280));
    EXPECT_THAT(onScreen("Cell3"), HasEdges(190, 1160, 290, 1210));
    // From 1280 down: 120 for two rows, 10 between and 24 for one line of text make 1126.
    EXPECT_THAT(onScreen("Outer"), HasEdges(190, 1126, 530, 1280));

    // The content changes while the layout is hidden, and the sizes must be right once it is
    // shown. One row, the gap and three lines take 50 + 10 + 72, which ends at 1148.
    named("Outer").setActive(false);
    named("Text").find<Label>()->setText("a\nb\nc");
    named("Cell0").setActive(false);
    step();
    named("Outer").setActive(true);
    step();
    EXPECT_THAT(onScreen("Text"), HasEdges(190, 1148, 530, 1220));
    EXPECT_THAT(onScreen("Outer"), HasEdges(190, 1148, 530, 1280));
}

TEST_F(LayoutTest, LongTextGivesWayInARow)
{
    show(R"({rect: {left: 0, bottom: 0, size: [200, 30]}, row: [
        {name: Icon, rect: 30}, {name: Text, label: Upgrade everything}]})");
    // The label gets what the icon leaves, 170, however long its text is, and shrinks or wraps
    // within that.
    EXPECT_THAT(onScreen("Text"), HasEdges(30, 0, 200, 30));
    EXPECT_FALSE(named("Text").find<Label>()->spills());
}

} // namespace engine
