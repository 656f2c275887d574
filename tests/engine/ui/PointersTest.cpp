/*
 * Plays finger, wheel, mouse and key input into small scenes built from YAML, and checks which
 * node is hit, which events it hears and how the controls answer. Input is queued and takes effect
 * as frames are stepped, so the expectations follow a step, a tap or a drag. Triggers write each
 * event as a word into one shared string, which is emptied on reading. Positions are in pixels of
 * a 720 by 1280 screen with y upwards, and edges are given as left, bottom, right, top.
 */
#include "InterfaceTest.h"

#include "engine/core/Assets.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

#include <SDL_events.h>

namespace engine {

class PointersTest : public InterfaceTest {
protected:
    static constexpr Vec2 center{360, 640};

    // With the drag listeners the node keeps a drag for itself; without them the drag goes on to
    // the list around it.
    void listenTo(std::string_view name, bool takesDrags)
    {
        PointerTrigger& trigger = *named(name).add<PointerTrigger>();
        const auto note = [this](Event<PointerEvent>& event, const char* word) {
            // The word is kept as a bare pointer, so it has to be a literal, which outlives the
            // listener.
            event.addListener([this, word](const PointerEvent&) { m_heard += word; });
        };
        note(trigger.down, "down ");
        note(trigger.up, "up ");
        note(trigger.exit, "exit ");
        note(trigger.click, "click ");
        if (takesDrags) {
            note(trigger.beginDrag, "begin ");
            note(trigger.drag, "drag ");
            note(trigger.endDrag, "end ");
        }
    }

    std::string heard() { return std::exchange(m_heard, {}); }

    /// Ten items of 100 behind a view of 400.
    ScrollRect& showList()
    {
        // The view spans y 440 to 840: Item0 starts at 740 to 840 and Item3 is the last in view.
        // The 1000 of content leave 600 to scroll.
        return *show(R"({rect: 400, ScrollRect: {}, children: [{column: [
            {name: Item$index, repeat: 10, rect: {height: 100}, Image: {}}]}]})")
                    ->find<ScrollRect>();
    }

    std::string m_heard;
};

TEST_F(PointersTest, TheTopmostBlockerIsHit)
{
    // False means that the hit falls through to the button below. Full transparency and a mirrored
    // scale still block, a scale of 0 does not. In the last row the image is tall enough to reach
    // the centre, but its mask leaves just 50 at the top edge.
    const std::pair<const char*, bool> covers[] = {
        {"tint: black 0", true},
        {"{Image: {}, CanvasGroup: {alpha: 0}}", true},
        {"{Image: {}, scale: [-1, 1, 1]}", true},
        {"Button: {interactable: false}", true},
        {"{Image: {}, Canvas: {sortingOrder: 1}}", true},
        {"{Image: {}, Canvas: {sortingOrder: -1}}", false},
        {"label: text", false},
        {"image: {blocksInput: false}", false},
        {"{Image: {}, scale: 0}", false},
        {"{CanvasGroup: {blocksInput: false}, children: [{Image: {}, Canvas: {sortingOrder: 1}}]}", false},
        {"{rect: {top: 0, height: 50}, RectMask: {}, children: [{rect: 2000, Image: {}}]}", false},
    };
    const Ref<Node> below = show("{rect: 100, Button: {}}");
    for (const auto& [yaml, blocks] : covers) {
        const Ref<Node> cover = show(yaml);
        EXPECT_EQ(Pointers::hitTest(center), blocks ? cover : below) << yaml;
        cover->destroy();
        // No frame is stepped in between: a destroyed cover has to leave the hit test at once.
        EXPECT_EQ(Pointers::hitTest(center), below) << yaml;
    }
}

TEST_F(PointersTest, AWorldCanvasIsHitThroughItsCamera)
{
    // At distance 10 a view of 90 degrees is 20 units high, so a unit is 1280 / 20 = 64 pixels.
    // The sign is 200 * 0.01 = 2 units wide around x = 360 + 2 * 64 = 488, hence 424 to 552.
    instantiate("{tag: MainCamera, position: [0, 0, -10], Camera: {fieldOfView: 90}}");
    const Ref<Node> sign =
        instantiate("{Canvas: {world: true}, rect: 200, scale: 0.01, position: [2, 0, 0], Button: {}}");
    EXPECT_THAT(sign->find<RectNode>()->screenRect(), HasEdges(424, 576, 552, 704));
    EXPECT_EQ(Pointers::hitTest({430, 700}), sign);
    EXPECT_FALSE(Pointers::hitTest({420, 700}));
}

TEST_F(PointersTest, APressClicksOnlyIfItEndsWhereItBegan)
{
    // The child's image takes the hit, and the events reach the trigger on its parent.
    show("{name: Target, rect: 100, children: [{Image: {}}]}");
    listenTo("Target", false);
    // Both fingers press and release before the first frame, yet a single click is heard.
    Input::pressFinger(0, center);
    Input::releaseFinger(0, center);
    Input::pressFinger(1, center);
    Input::releaseFinger(1, center);
    step(3);
    EXPECT_EQ(heard(), "down up click ");
    drag(center, {0, 0}, 1);
    EXPECT_EQ(heard(), "down exit up ");

    Input::pressFinger(0, center);
    step();
    Input::cancelFingers();
    step();
    EXPECT_EQ(heard(), "down up ");
}

TEST_F(PointersTest, ADragStaysWithThePressedNode)
{
    showList();
    listenTo("Item2", true);
    // Item2 lies at 540 to 640. The first of the two moves already leaves it, at y 300, but the
    // drag words go on, and the list stays where it was because the item took the drag.
    drag({360, 600}, {360, 0}, 2);
    EXPECT_EQ(heard(), "down begin drag exit drag up end ");
    EXPECT_THAT(onScreen("Item0"), HasEdges(160, 740, 560, 840));
}

TEST_F(PointersTest, AButtonMayDestroyItsWindow)
{
    const Ref<Node> window = show("{children: [{name: Close, Button: {}}]}");
    // This refers into the window, so it must not be used after the second tap.
    Button& close = *named("Close").find<Button>();
    close.onClick.addListener([window] { window->destroy(); });
    close.setInteractable(false);
    tap(center);
    ASSERT_TRUE(window);
    close.setInteractable(true);
    tap(center);
    EXPECT_FALSE(window);
}

TEST_F(PointersTest, DraggingAnItemScrollsOnAndGivesNoClick)
{
    ScrollRect& list = showList();
    listenTo("Item3", false);
    Vec2 reported{-1};
    list.onChange.addListener([&](Vec2 position) { reported = position; });
    EXPECT_EQ(list.verticalPosition(), 1);
    EXPECT_FALSE(visibleScreenRect(rectOf("Item5")));

    // Item3 moves along with the finger, so there is no exit, and even a release over it gives no
    // click once the list has scrolled. The finger covers 300 of the 600; the list then runs on to
    // its end.
    drag({360, 450}, {360, 750}, 4);
    EXPECT_EQ(heard(), "down up ");
    EXPECT_LT(list.verticalPosition(), 0.5f);
    advance(2);
    EXPECT_THAT(onScreen("Item9"), HasEdges(160, 440, 560, 540));
    EXPECT_NEAR(reported.y, 0, 0.001f);
}

TEST_F(PointersTest, AListComesBackWithinItsEnds)
{
    ScrollRect& list = showList();
    drag({360, 800}, {360, 500}, 3);
    EXPECT_LT(onScreen("Item0").max.y, 830);
    advance(1);
    EXPECT_THAT(onScreen("Item0"), HasEdges(160, 740, 560, 840));

    // 0.75 * 600 = 450 is scrolled away, so Item4 lies at 790 to 890 and is cut off at 840.
    list.setVerticalPosition(0.25f);
    EXPECT_THAT(*visibleScreenRect(rectOf("Item4")), HasEdges(160, 790, 560, 840));
    // The two items left are shorter than the view, so the old scroll offset must give way to the
    // top position.
    for (int i = 2; i < 10; ++i)
        named(fmt::format("Item{}", i)).setActive(false);
    advance(1);
    EXPECT_THAT(onScreen("Item0"), HasEdges(160, 740, 560, 840));
}

TEST_F(PointersTest, TheWheelScrollsAListAndPinchesElsewhere)
{
    ScrollRect& list = showList();
    // Two notches move the list by 0.3 * 600 = 180.
    Input::turnWheel(center, -2);
    step();
    EXPECT_NEAR(list.verticalPosition(), 0.7f, 0.001f);
    EXPECT_TRUE(Pointers::isOverInterface());
    step();
    EXPECT_EQ(Input::touchCount(), 0);

    // Off the list a notch becomes two fingers whose gap changes by 60 over several frames. Even
    // nine notches inwards, 540 in all, must not make them cross, and both are lifted at the end.
    for (const float notches : {1.0f, -9.0f}) {
        Input::turnWheel({360, 100}, notches);
        float spread = 0;
        for (int frame = 0; frame < 20; ++frame) {
            step();
            if (const std::vector<Touch>& fingers = Input::touches(); fingers.size() == 2) {
                spread += fingers[1].delta.x - fingers[0].delta.x;
                EXPECT_LT(fingers[0].position.x, fingers[1].position.x);
            }
        }
        EXPECT_NEAR(spread, notches * 60, 0.1f);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(PointersTest, AGroupKeepsExactlyOneToggleOn)
{
    show(R"({ToggleGroup: {}, row: [{name: A, Toggle: {on: true, mark: Mark}, children: [{name: Mark}]},
        {name: B, Toggle: {}}]})");
    // The second tap would switch B off again if the group did not hold it on.
    tap({700, 640});
    tap({700, 640});
    EXPECT_TRUE(named("B").find<Toggle>()->isOn());
    EXPECT_FALSE(named("A").find<Toggle>()->isOn());
    EXPECT_FALSE(named("Mark").isActive());
}

TEST_F(PointersTest, ADropdownOpensOverEverythingAndClosesAgain)
{
    Assets::addText("templates/Option.yaml", "{rect: {height: 50}, Button: {}, Label: {}}");
    show(R"({name: Sort, rect: [200, 50], Label: {}, RectMask: {},
        Dropdown: {options: [a, b, c], caption: ., list: List, item: Option},
        children: [{name: List, rect: {top: 50, height: fit}, column: {}}]})");
    show("{rect: {top: 700}, Image: {}}");
    named("Sort").find<Dropdown>()->onChange.addListener([this](int index) { m_heard += std::to_string(index); });
    // The options lie below one another from y 615 down, 50 each: 490 picks c, index 2, and 540
    // picks b, index 1. The tap at the corner closes the list without a choice, so "21" is heard.
    for (const Vec2& second : {Vec2(360, 490), Vec2(10, 10), Vec2(360, 540)}) {
        tap(center);
        EXPECT_THAT(onScreen("List"), HasEdges(260, 465, 460, 615));
        tap(second);
        EXPECT_FALSE(named("List").isActive());
    }
    EXPECT_EQ(heard(), "21");
    EXPECT_EQ(named("Sort").find<Label>()->text(), "b");

    tap(center);
    named("Sort").setActive(false);
    EXPECT_FALSE(named("List").isActive());
    named("Sort").setActive(true);
    step();
    tap(center);
    ASSERT_TRUE(named("List").isActive());
    // The canvas goes while the list is open, and the next frame has to cope with that.
    m_canvas->destroy();
    step();
}

TEST_F(PointersTest, TheMouseIsAFingerAndEscapeTheBackKey)
{
    const auto report = [](const SDL_Event& event) { Input::translate(event, {360, 640}, {720, 1280}); };
    // The window is half the screen's size and counts y downwards: (90, 160) becomes (180, 1280 -
    // 320) = (180, 960). The press is seen in the first frame, and both motions are merged into
    // one move in the next.
    report({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 90, .y = 160}});
    report({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 160}});
    report({.motion = {.type = SDL_MOUSEMOTION, .x = 180, .y = 320}});
    report({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    step();
    EXPECT_TRUE(Input::wasPointerPressed());
    EXPECT_EQ(Input::pointerPosition(), Vec2(180, 960));
    EXPECT_TRUE(Input::wasKeyPressed(eKey::Back));
    step();
    EXPECT_EQ(Input::touches().at(0).phase, eTouchPhase::Moved);
    EXPECT_EQ(Input::touches().at(0).delta, Vec2(180, -320));
    EXPECT_FALSE(Input::wasKeyPressed(eKey::Back));
    step();
    EXPECT_EQ(Input::touches().at(0).phase, eTouchPhase::Stationary);
}

} // namespace engine
