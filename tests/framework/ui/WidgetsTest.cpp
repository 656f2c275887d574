/*
 * Checks lists, tabs, buttons, countdowns, value texts, gauges, toasts and item bursts by building
 * them from template strings and moving simulated time forward. The list tests share a fixture
 * that wires one scroll view to one tab bar, because scrolling selects tabs there. The other tests
 * build what they need themselves. Expected numbers follow from the sizes and durations written in
 * the templates and calls, so changing one of those means working out the results again.
 */
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "framework/motion/LinearMove.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UIButtons.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UIGauge.h"
#include "framework/ui/widgets/UIGetItemEvent.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "framework/ui/widgets/UITab.h"
#include "framework/ui/widgets/UIToastMsg.h"
#include "framework/ui/widgets/UIValue.h"
#include "support/framework/UITest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

using testing::ElementsAre;

/// A list 200 high of rows 100 high, with three tabs.
class Lists : public UITest {
protected:
    // GoogleTest constructs the fixture anew for each test, so no rows or tab choice carry over.
    // $number counts from 1 and is used for both the tab ids and the page names, which ties tab 2
    // to Page2. Without spacing, n rows make content 100n high against a view of 200.
    Lists()
    {
        addTemplate("Test/Row", "{rect: {height: 100}, UIScrollItem: {}}");
        const auto root = show(R"(
            children:
              - name: Tabs
                UITab: {}
                children: [{repeat: 3, UITabItem: {m_id: $number, m_content: Page$number}}]
              - {repeat: 3, name: Page$number, UITabContent: {}}
              - rect: 200
                ScrollRect: {}
                UIScrollView: {m_itemTemplates: [Test/Row], m_VerticalTab: Tabs}
                children: [{name: Content, column: {spacing: 0}}]
        )");
        list = root->findInChildren<UIScrollView>();
        tab = root->findInChildren<UITab>();
        tab->initialize();
    }

    float position() const { return list->scrollRect()->verticalPosition(); }

    Ref<UIScrollView> list;
    Ref<UITab> tab;
};

TEST_F(Lists, ResizingReusesTheItemsParkedLast)
{
    list->resizeItem(5);
    const auto before = list->getItemEnumerator();
    list->resizeItem(2);
    // Shrinking to 2 parked items 2, 3 and 4. Growing to 4 must bring back 2 and 3 in their old
    // places and leave 4 parked.
    list->resizeItem(4);
    EXPECT_THAT(list->getItemEnumerator(), ElementsAre(before[0], before[1], before[2], before[3]));
    EXPECT_EQ(list->content()->findAllInChildren<UIScrollItem>(), list->getItemEnumerator());

    EXPECT_EQ(list->replaceItem(nullptr, 1)->node().siblingIndex(), 1);
    list->Dispose();
    step();
    // Covers the three ways an item can end: before[0] was in use, before[1] was replaced and
    // before[4] was still parked. Dispose has to reach the parked one as well.
    EXPECT_FALSE(before[0] || before[1] || before[4]);
    // The row size can still be asked for when no row is left.
    EXPECT_EQ(list->getItemSizeDelta(0).y, 100);
}

TEST_F(Lists, AGlideEndsAtItsItemUnlessATouchStopsIt)
{
    list->resizeItem(12);
    int arrivals = 0;
    // Twelve rows are 1200 high, which leaves 1000 to scroll. Row 5 starts at 500, and as 1 is the
    // top, its position is 1 - 500 / 1000 = 0.5.
    list->snapToVerticalItem(5, false, [&] { ++arrivals; });
    advance(2);
    EXPECT_NEAR(position(), 0.5f, 0.002f);

    list->snapToBottom(false, [&] { ++arrivals; });
    step(4);
    // The touch lands a few frames into the glide. The list must stay short of the bottom, and the
    // callback of the broken glide must not run, so arrivals remains 1.
    press({10, 10});
    advance(2);
    EXPECT_GT(position(), 0.1f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Lists, ContentThatFitsEndsASnapAtOnce)
{
    // Two rows are exactly as high as the view, so there is no distance to divide by. The answers
    // are then fixed at 1 for vertical and 0 for horizontal.
    list->resizeItem(2);
    EXPECT_EQ(list->calcItemVerticalNormalizeAt(1), 1);
    EXPECT_EQ(list->calcItemHorizontalNormalizeAt(1), 0);
    bool hasArrived = false;
    list->snapToBottom(false, [&] { hasArrived = true; });
    step();
    EXPECT_TRUE(hasArrived && !list->isSnapping());
}

TEST_F(Lists, TheTabFollowsTheSectionOnTheScreenButRestsDuringASnap)
{
    list->resizeItem(12);
    // The sections begin at rows 0, 5 and 7, which is at positions 1, 0.5 and 0.3.
    for (const int firstItem : {0, 5, 7})
        list->addTabVerticalScrollNormalized(list->calcItemVerticalNormalizeAt(firstItem));
    step();
    // A section is chosen before its first row reaches the top of the view. At 0.6 the view covers
    // 400 to 600 and row 5 starts at 500, halfway down, so tab 2 is already expected.
    for (const auto& [scrolledTo, id] : {std::pair{0.9f, 1}, {0.6f, 2}, {0.4f, 3}, {1.0f, 1}, {0.0f, 3}}) {
        list->scrollRect()->setVerticalPosition(scrolledTo);
        advance(0.2f);
        EXPECT_EQ(tab->selectTabItemId(), id) << scrolledTo;
    }

    // The list stands at the bottom here, so the glide to the top passes sections 3 and 2. Neither
    // may take the selection from tab 1 on the way.
    tab->setTab(1);
    list->snapToVertical(list->getItem(0)->node().localPosition().y, false);
    for (int frame = 0; frame < 60; ++frame) {
        step();
        // ASSERT ends the test at the first wrong frame instead of reporting up to 60 of them.
        ASSERT_EQ(tab->selectTabItemId(), 1);
    }
}

TEST_F(Lists, ATabShowsItsPageAndReportsOnlyChanges)
{
    std::string clicks;
    tab->m_clickEvent.addListener(
        [&](UITab::Click click) { clicks += formatText("{0}{1} ", click.id, click.isFirst); });
    // The second click on 2 changes nothing and must raise no event. Only the first reported
    // change carries isFirst.
    for (const int id : {2, 2, 3})
        tab->getTabItem(id)->onClick();
    EXPECT_EQ(clicks, "2True 3False ");
    EXPECT_TRUE(!Node::findByName("Page1") && !Node::findByName("Page2") && Node::findByName("Page3"));
}

using Widgets = UITest;

TEST_F(Widgets, AHoldRepeatsWhileItsListenerAgreesAndOnceAfterTheRelease)
{
    const auto button = show("UIAutoHoldButton: {}")->find<UIAutoHoldButton>();
    int fired = 0, affordable = 0;
    // The listener answers through done: true lets the hold go on, false ends it. With a budget of
    // 3 the fourth call answers false, so 4 calls are counted, and with a budget of 0 the first
    // call is also the last.
    button->m_clickedEvent.addListener([&](UIAutoHoldButton::Completion done) { done(++fired <= affordable); });
    // A hold of 0.72 gives 5 calls here, while the kept click in the next test gives 4 for the
    // same hold. The extra call is the one that follows the release.
    for (const auto& [held, budget, expected] : {std::tuple{0.1f, 9, 1}, {0.72f, 9, 5}, {2.0f, 0, 1}, {2.0f, 3, 4}}) {
        fired = 0;
        affordable = budget;
        press();
        advance(held);
        release();
        advance(1);
        EXPECT_EQ(fired, expected) << held << " " << budget;
    }
}

TEST_F(Widgets, AKeptClickStopsWithTheFingerAndNeedsALiveButton)
{
    const auto node = show("{Button: {}, UIKeepClickButton: {}}");
    int fired = 0;
    node->find<UIKeepClickButton>()->m_click.addListener([&] { ++fired; });
    // fired is not reset between the rounds, so 4 after the second round means that the disabled
    // button added nothing.
    for (const bool isLive : {true, false}) {
        node->find<Button>()->setInteractable(isLive);
        press();
        advance(0.72f);
        release();
        advance(1);
        EXPECT_EQ(fired, 4);
    }
}

TEST_F(Widgets, APriceButtonGreyedWhileHiddenGetsItsOwnLookBackForAnExactPrice)
{
    const auto window = show(R"(
        active: false
        children: [{tint: "#ff0000", Button: {}, UICurrencyInteractableButton: {m_imageInfos: [{image: .}]}}]
    )");
    const auto button = window->child(0).find<UICurrencyInteractableButton>();
    const auto image = window->child(0).find<Image>();
    // The price is checked while the window is still inactive, so the grey look must be there once
    // it is shown. The tint has no green, which makes a green of 0.5 proof of the grey colour and
    // 0 proof of the restored one.
    button->checkEnoughCurrency(9, 10);
    window->setActive(true);
    EXPECT_TRUE(button->isLackCurrency() && !button->isInteractable() && image->color().g == 0.5f);
    button->checkEnoughCurrency(10, 10);
    EXPECT_TRUE(!button->isLackCurrency() && button->isInteractable() && image->color() == Color(1, 0, 0, 1));
    // With true as the second argument only the look turns grey, and the button still takes
    // clicks.
    button->setInteractable(false, true);
    EXPECT_TRUE(button->isInteractable() && image->color().g == 0.5f);
}

TEST_F(Widgets, ACountdownFollowsTheClockAndRepeatsItsEndWhenShownAgain)
{
    const auto node = show("{label: x, UICoolTime: {m_coolTimeText: ., m_defaultText: Ready}}");
    const auto label = node->find<Label>();
    int ends = 0;
    // 93784.5 seconds are 26 hours, 3 minutes and 4.5 seconds. Hours run past 24 instead of
    // turning into days, and the fraction is cut off.
    node->find<UICoolTime>()->start(TimeHelper::getCoolTime(93'784.5), [&] { ++ends; });
    EXPECT_EQ(label->text(), "26:03:04");
    node->setActive(false);
    // Time passes while the node is hidden. The text must be right as soon as it is shown, so the
    // remaining time has to come from the clock and not from counted frames: 2.5 seconds are left.
    Clock::advance(93'782);
    node->setActive(true);
    EXPECT_EQ(label->text(), "00:00:02");
    advance(3.2f);
    EXPECT_TRUE(label->text() == "00:00:00" && ends == 1);

    // Showing a countdown that is already over runs the end callback once more and puts up the
    // default text.
    node->setActive(false);
    node->setActive(true);
    EXPECT_TRUE(label->text() == "Ready" && ends == 2);
}

TEST_F(Widgets, ACountdownMayStartTheNextFromItsEnd)
{
    const auto countdown = show("UICoolTime: {m_coolTimeText: ~}")->find<UICoolTime>();
    bool isSecondOver = false;
    // start is called again from inside the end callback. Whatever the countdown clears when it
    // ends must not wipe out the one that has just begun.
    countdown->start(TimeHelper::getCoolTime(0.5),
                     [&] { countdown->start(TimeHelper::getCoolTime(0.5), [&] { isSecondOver = true; }); });
    advance(2.2f);
    EXPECT_TRUE(isSecondOver);
}

TEST_F(Widgets, ValuesCountToTheExactAmount)
{
    const auto node =
        show("{label: x, UIBigValue: {m_valueText: ., m_isShowOriginalValue: true}, UILongValue: {m_valueText: ~}}");
    const auto big = node->find<UIBigValue>();
    big->setValue(1000);
    big->setValue(2000, true);
    // A float cannot hold this number exactly, so the count has to finish on the stored integer
    // and not on an interpolated value.
    node->find<UILongValue>()->setValue(123'456'789'012, true, true);
    step(3);
    EXPECT_EQ(node->find<Label>()->text(), "1,444");
    advance(0.4f);
    EXPECT_EQ(big->value(), 2000);
    EXPECT_EQ(node->find<UILongValue>()->value(), 123'456'789'012);

    // A hidden node cannot play the count, so the value has to be set at once even though an
    // animation is asked for.
    node->setActive(false);
    big->setValue(5, true);
    EXPECT_EQ(big->value(), 5);
}

TEST_F(Widgets, AGaugeFillsFromTheLeftAndASlidingBarStandsAtItsShareOfTheWidth)
{
    struct Case {
        std::string bar;
        std::vector<std::pair<float, float>> rightEdges; ///< By value out of 4; the gauge spans 250 to 470.
    };
    // The bar is 200 wide inside the gauge, from 260 to 460. A value of 3 out of 4 ends at 260 +
    // 150 = 410, and 5 is held at the full width.
    const std::vector<std::pair<float, float>> filled{{0, 260}, {3, 410}, {5, 460}};
    // A sliding bar's right edge goes to its share of the width from its anchor, wherever the template left it.
    for (const Case& gauge :
         {Case{"rect: [200, 20], UIGaugeImage: {}", filled}, Case{"rect: {margin: 10}, UIGaugeImage: {}", filled},
          Case{"rect: {left: 10, size: [200, 20]}, UIGaugeImage: {m_type: LocalPosition}",
               {{0, 250}, {3, 400}, {5, 450}, {-1, 200}}}}) {
        const auto node =
            show("{rect: [220, 40], label: x, UIGauge: {m_bar: Bar, m_value: .}, children: [{name: Bar, tint: white, "
                 + gauge.bar + "}]}");
        for (const auto& [value, right] : gauge.rightEdges) {
            node->find<UIGauge>()->setValue(value, 4);
            EXPECT_EQ(takeErrors(), value < 0 ? "Invalid value -1\n" : "");
            EXPECT_NEAR(RectNode::of(node->child(0)).screenRect().max.x, right, 0.01f) << gauge.bar << " " << value;
            // The text is not limited as the bar is: 5 out of 4 reads 125%, and -1 reads -25%.
            EXPECT_EQ(node->find<Label>()->text(), formatText("{0}%", static_cast<int>(value * 25))) << value;
        }
    }
}

TEST_F(Widgets, ExperienceFillsEachLevelOnTheWay)
{
    const auto node = show("{label: x, UIGauge: {}, UILevelExp: {m_levelText: ., m_exp: [.]}}");
    bool isDone = false;
    node->find<UILevelExp>()->setImmediately({3, 40}, 100);
    // The way leads from level 3 through level 4 to level 5, so halfway the label must read Lv 4.
    // The gauge ends at 20 of 200, which is 0.1.
    node->find<UILevelExp>()->setAnimation({5, 20}, 200, [&] { isDone = true; });
    advance(0.5f);
    EXPECT_TRUE(node->find<Label>()->text() == "Lv 4" && !isDone);
    advance(0.5f);
    EXPECT_TRUE(node->find<Label>()->text() == "Lv 5" && isDone);
    EXPECT_EQ(node->find<UIGauge>()->calcFillAmount(node->find<UIGauge>()->curValue()), 0.1f);
}

TEST_F(Widgets, AToastGoesBackToItsPool)
{
    addTemplate("Test/Toast", "{label: x, CanvasGroup: {}, UIToastMsg: {m_msg: .}}");
    PoolHelper::instance()->createPool({.resPath = "Test/Toast", .isUi = true});
    Ref<UIToastMsg> toast;
    UIToastMsg::create(ui->canvasGroup().getLastSafeArea(), "Toast", "Hello", [&](auto made) { toast = made; });
    advance(2.5f);
    EXPECT_TRUE(toast->node().find<Label>()->isVisible());
    advance(1);
    // The reference can still be used because the pool deactivates the toast and does not destroy
    // it.
    EXPECT_FALSE(toast->node().isActive());
}

/// Every second icon cannot be made.
struct PatchyBurst : UIGetItemEvent {
    void createEventObject(std::function<void(Ref<PoolObject>)> callback) override
    {
        // Odd requests get an icon and even ones get null, so two of the four events have nothing
        // to fly.
        callback(++asked % 2 ? Node::create("Icon")->add<PoolObject>() : nullptr);
    }
    Ptr<BaseMove> createMover() override { return makePtr<LerpMove>(); }
    int asked = 0;
};

TEST_F(Widgets, ABurstEndsEvenIfSomeIconsCannotBeMade)
{
    std::string trace;
    auto burst = makePtr<PatchyBurst>();
    burst->m_startObject = Node::create("Start");
    burst->m_destObject = Node::create("Counter");
    burst->m_destObject->setPosition({1, 0, 0});
    burst->m_eventCount = 4;
    burst->m_oneEventEndCallback = [&](int landed) { trace += std::to_string(landed); };
    burst->m_completeCallback = [&] { trace += "."; };
    // The exchange gives up the test's only pointer, so the burst has to keep itself alive until
    // its last callback.
    std::exchange(burst, nullptr)->run();
    advance(1);
    // Failed icons count as landed too. Otherwise the count would stop at 2 and the completion
    // callback would never run.
    EXPECT_EQ(trace, "1234.");
    EXPECT_FALSE(Node::findByName("Icon"));
}

} // namespace
} // namespace CorvaneHelper
