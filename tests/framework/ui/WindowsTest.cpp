/*
 * Checks how windows, message boxes, panels and HUDs open, cover each other and close, and how
 * messages and badge refreshes reach their listeners. The window tests register templates once per
 * fixture and open them through records that say what becomes of the window below. The current
 * window is the top of a stack, so the order of opening and closing decides what is visible. Some
 * effects are checked at once and others only after a motion has ended or a frame has passed,
 * because destroyed nodes go away with the next step.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UINotification.h"
#include "framework/ui/UIScene.h"
#include "support/framework/UITest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum UIWindowData::eInactiveCurrent;

class Windows : public UITest {
protected:
    Windows()
    {
        addTemplate("Test/Plain", "UIWindow: {}");
        addTemplate("Test/Panel", "UIPanel: {}");
        // Open lasts 0.3 and Close 0.5, and the event at the end of each reports that the motion
        // is over. The tests advance by 0.4 and 0.6 to get just past them, so these lengths and
        // waits must change together.
        addTemplate("Test/Moving", R"(
            UIWindow: {m_block: Block}
            Animator:
              states:
                Idle: {length: 1}
                Open: {when: {motion: 1}, length: 0.3, events: {1: onAnimationOpenEndEvent}}
                Close: {when: {motion: 2}, length: 0.5, events: {1: onAnimationCloseEndEvent}}
            children: [{name: Block}]
        )");
        // Only Ok has a click handler in the template. Title and body are left null, so the boxes
        // must open without labels.
        addTemplate("Test/Box", R"(
            UIMsgBox: {m_title: ~, m_body: ~, m_ok: Ok, m_cancel: Cancel, m_center: Center}
            children: [{name: Ok, click: onOk}, {name: Cancel}, {name: Center}]
        )");
    }

    static Ptr<UIWindowData> record(const std::string& name, UIWindowData::eInactiveCurrent below,
                                    const std::string& kind)
    {
        const auto data = makePtr<UIWindowData>();
        data->name = name;
        data->resPath = "Test/" + kind;
        data->inactiveCurrent = below;
        return data;
    }
    Ref<UIWindow> open(const std::string& name, UIWindowData::eInactiveCurrent below = Immediately,
                       const std::string& kind = "Plain")
    {
        return ui->openWindow(record(name, below, kind));
    }
    // A destroyed node stays until the next step, so a doomed window already counts as not shown.
    // An empty reference gives false as well.
    static bool isShown(Ref<UIWindow> window)
    {
        return window && window->node().isActive() && !window->node().isDoomed();
    }
    static bool isBlocked(Ref<UIWindow> window) { return window->node().findChild("Block")->isActiveSelf(); }
};

TEST_F(Windows, TheWindowBelowIsHiddenAsTheNewOneAsksAndComesBack)
{
    const auto below = open("Below");
    // None leaves the window below visible, Lazy hides it when the Open motion has ended, and
    // Immediately hides it at once.
    for (const auto& [mode, whileOpening, whenOpen] :
         {std::tuple{None, true, true}, {Lazy, true, false}, {Immediately, false, false}}) {
        const auto top = open("Top", mode, "Moving");
        EXPECT_EQ(isShown(below), whileOpening);
        EXPECT_TRUE(isBlocked(top));
        advance(0.4f);
        EXPECT_EQ(isShown(below), whenOpen);
        EXPECT_FALSE(isBlocked(top));

        top->onClose();
        // Closing mirrors opening: with Lazy the window below returns as the Close motion starts,
        // with Immediately only after it has ended. Until then the closing window stays current
        // and blocks input.
        EXPECT_EQ(isShown(below), whileOpening);
        EXPECT_TRUE(ui->isCurrentWindow("Top") && isBlocked(top));
        advance(0.6f);
        EXPECT_TRUE(!top && isShown(below) && ui->isCurrentWindow("Below"));
    }
}

TEST_F(Windows, OneWindowServesTwoRecordsComesToTheFrontAndClosesTwice)
{
    const auto shop = open("Shop", None, "Moving");
    advance(0.4f);
    const auto popup = open("Popup", None);
    // The stack now holds Shop, Popup and Shop again, but both Shop records share one window,
    // which moves to the front.
    EXPECT_EQ(open("Shop", None, "Moving"), shop);
    EXPECT_GT(shop->node().siblingIndex(), popup->node().siblingIndex());

    shop->onClose();
    advance(0.6f);
    // The first close removes only the upper record. The window must survive, hidden, for the
    // record under Popup.
    EXPECT_TRUE(shop && !isShown(shop));
    popup->onClose();
    EXPECT_TRUE(isShown(shop) && !shop->isClosing());
    const auto cover = open("Cover");
    EXPECT_FALSE(isShown(shop));

    cover->onClose();
    shop->onClose();
    advance(0.6f);
    EXPECT_EQ(ui->windowCount(), 0);
}

TEST_F(Windows, OneThatWasHiddenWhileItBlockedInputTakesInputAgain)
{
    const auto window = open("Window", None, "Moving");
    step(2);
    // Cover hides the window in the middle of its Open motion, so the event that would lift the
    // block never comes. Hiding has to end the motion and the block itself.
    open("Cover")->onClose();
    EXPECT_FALSE(isBlocked(window) || window->isPlayingMotion());

    ui->closeWindow("Window", 1);
    EXPECT_TRUE(isBlocked(window));
    open("Cover")->onClose();
    EXPECT_FALSE(isBlocked(window));
}

TEST_F(Windows, OneThatIsClosingIsNeverHiddenAndSoLeavesTheStack)
{
    for (const auto mode : {Immediately, Lazy}) {
        const auto closing = open("Closing", None, "Moving");
        closing->onClose();
        // Next would hide the window below, but that one is playing its Close motion. If it were
        // hidden, its end event would be lost and its record would stay in the stack.
        open("Next", mode, "Moving");
        advance(0.6f);
        EXPECT_FALSE(ui->existWindow("Closing"));
        ui->closeAllWindow();
    }
}

TEST_F(Windows, ATemplateThatGivesNoWindowLeavesTheStackAsItWas)
{
    const auto below = open("Below");
    // Missing has no template at all, and Panel has one without a UIWindow. Below must stay
    // visible in both cases, although the record asks to hide it immediately.
    for (const char* kind : {"Missing", "Panel"}) {
        EXPECT_FALSE(open("Broken", Immediately, kind));
        EXPECT_THAT(takeErrors(), HasSubstr("Broken"));
        EXPECT_TRUE(ui->isCurrentWindow("Below") && isShown(below));
    }
}

TEST_F(Windows, ClosingSeveralRunsTheirDestroyCallbacksFromTheTop)
{
    std::string trace;
    // The lambda copies name because the loop variable is gone by the time the windows close.
    for (const std::string name : {"A", "B", "C", "D"})
        open(name)->setDestroyCallback([&trace, name] { trace += name; });
    ui->disposeWindowCallback() = [&] { trace += "."; };
    ui->closeUntilTargetWindow("B");
    ui->closeAllWindow();
    // Closing down to B removes D and C, each followed by the dispose callback's dot.
    // closeAllWindow then adds B and A without dots.
    EXPECT_EQ(trace, "D.C.BA");
}

TEST_F(Windows, ADestroyCallbackMayOpenTheSameWindowAgain)
{
    const auto first = open("A");
    // The closing window still has its name when the callback runs, so opening A here must make a
    // new window and not hand back the old one. The second onClose must not touch the new window
    // either.
    first->setDestroyCallback([&] { open("A"); });
    first->onClose();
    first->onClose();
    step();
    EXPECT_TRUE(!first && isShown(ui->getWindow("A")));
}

TEST_F(Windows, OneMarkedToStayIsOnlyHidden)
{
    const auto data = record("Kept", None, "Plain");
    data->isDontDestroy = true;
    const auto kept = ui->openWindow(data);
    kept->onClose();
    step();
    // A kept window leaves the stack, so existWindow is false, yet isOpenWindow still finds it and
    // the next opening returns the same object.
    EXPECT_TRUE(ui->isOpenWindow("Kept") && !ui->existWindow("Kept") && !isShown(kept));
    EXPECT_EQ(open("Kept"), kept);
}

TEST_F(Windows, BoxesStackOnTheirOwnCanvasAndHoldTimeUntilTheLastIsGone)
{
    bool wasClosedFirst = false;
    ui->openCenterMsgBox("", "", "Test/Box", {})->setPause(true);
    // The callback looks for its own box, which shows that the box is gone before the callback
    // runs.
    ui->openOkCancelMsgBox("", "", "Test/Box", [&] { wasClosedFirst = !ui->existWindow("UIMsgBox_2"); }, {})
        ->setPause(true);
    EXPECT_EQ(ui->getWindow("UIMsgBox_2")->node().parent()->name(), "Safe10");
    ui->getCurrentWindow<UIMsgBox>()->onOk();
    // The first box also asked for a pause, so closing the second must not let time run again.
    EXPECT_TRUE(wasClosedFirst && TimeHelper::isPause());
    ui->closeAllWindow();
    EXPECT_FALSE(TimeHelper::isPause());
}

TEST_F(Windows, LayersFallBackToTheCurrentWindowThenToTheFirstListedCanvas)
{
    EXPECT_EQ(ui->canvasGroup().getFirstCanvas().layer(), 0);
    EXPECT_EQ(ui->canvasGroup().getLastCanvas().layer(), 2);
    // No window is open yet, so A goes to the canvas listed first, which is layer 1 and not the
    // lowest layer. Later C names no layer and follows B to layer 2.
    EXPECT_EQ(open("A")->node().parent()->name(), "Safe1");
    const auto data = record("B", None, "Plain");
    data->layer = 2;
    ui->openWindow(data);
    EXPECT_EQ(open("C")->node().parent()->name(), "Safe2");
}

TEST_F(Windows, APanelOpensOnce)
{
    const auto data = makePtr<UIPanelData>();
    data->name = "Panel";
    data->resPath = "Test/Panel";
    const auto panel = ui->openPanel(data);
    EXPECT_EQ(ui->openPanel(data), panel);
    panel->onClose();
    step();
    EXPECT_FALSE(panel || ui->existPanel("Panel"));
}

TEST_F(Windows, AHudFollowsItsObjectInsideItsParentAndGoesWithTheScene)
{
    const auto camera = place<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(640);
    const auto target = Node::create("Target");
    target->setPosition(camera->viewportToWorld({0.6f, 0.5f, 10}));
    const auto hud =
        show("{rect: 400, children: [{rect: 100, UIHud: {m_localOffset: [0, 7, 0]}}]}")->findInChildren<UIHud>();
    hud->initialize(target, ui->canvasGroup().getFirstCanvas().canvas(), camera, true);
    // The target is 0.1 of the screen width from the centre, which is 72 on a width of 720. The 7
    // comes from the local offset.
    EXPECT_LT(glm::distance(hud->node().localPosition(), Vec3(72, 7, 0)), 0.01f);
    target->setPosition(camera->viewportToWorld({0.75f, 0.5f, 10}));
    step();
    // A quarter of the width would be 180, but a HUD 100 wide in a parent 400 wide may move only
    // (400 - 100) / 2 = 150 from the centre.
    EXPECT_NEAR(hud->node().localPosition().x, 150, 0.01f);

    open("A");
    UIScene::instance()->Dispose();
    hud->Dispose();
    step();
    EXPECT_TRUE(!hud && ui->windowCount() == 0);
}

ENUM(eNews, Gain, Loss);

struct Listener : UIComponent {
    // A trailing optional parameter may be left out by the sender, and it is then written as -1.
    void onNews(eNews kind, const std::string& text, std::optional<float> share)
    {
        heard.push_back(formatText("{0} {1} {2}", kind, text, share.value_or(-1)));
    }
    std::vector<std::string> heard;
};

using Bus = UITest;

TEST_F(Bus, HandlersTakeTypedValuesAndAWrongTypeEndsThatSendOnly)
{
    const auto listener = place<Listener>();
    listener->registMessage(1, &Listener::onNews);
    int count = 0;
    place<Listener>()->registMessage(1, [&] { ++count; });

    ui->sendMessage(1, eNews::Loss, "gold", 0.5f);
    // 7 is no text, so the send stops with an error before it reaches the second listener. That is
    // why count is 2 after three sends.
    ui->sendMessage(1, eNews::Gain, 7);
    EXPECT_THAT(takeErrors(), HasSubstr("int"));
    UIComponent::sendMessage(1, eNews::Gain, "gem");
    EXPECT_THAT(listener->heard, ElementsAre("Loss gold 0.5", "Gain gem -1"));
    EXPECT_EQ(count, 2);
}

TEST_F(Bus, ARegistrationIsSingleAndEndsWithItsOwnerOrTheScene)
{
    std::string trace;
    const auto shown = place<Listener>();
    const auto hiddenNode = Node::create("Hidden");
    hiddenNode->setActive(false);
    shown->registMessage(1, [&](const Args& data) { trace += data.empty() ? "a" : "?"; });
    // The owner already has a handler for message 1, so this one is refused and no x appears in
    // the trace.
    shown->registMessage(1, [&] { trace += "x"; });
    EXPECT_THAT(takeErrors(), HasSubstr("Duplicated regist message id 1"));
    // A listener on an inactive node hears messages too.
    hiddenNode->add<Listener>()->registMessage(1, [&] { trace += "b"; });
    ui->registMessage(*place<Camera>(), 1, [&] { trace += "c"; });

    ui->sendMessage(1);
    shown->node().destroy();
    hiddenNode->destroy();
    step();
    ui->sendMessage(1);
    // The camera is still alive, but its registration ends with the scene. The sends therefore
    // give abc, then c, then nothing.
    UIScene::instance()->Dispose();
    ui->sendMessage(1);
    EXPECT_EQ(trace, "abcc");
}

struct TestBadge : UINotification<eNews> {
    void refresh(const Args& args) override
    {
        UINotification::refresh(args);
        asked.push_back(args.getOr(0, 0));
    }
    std::vector<int> asked;
};
// The template names TestBadge as text, so the type has to be registered, unlike Listener, which
// is only placed by type.
REGISTER_COMPONENT(TestBadge);

using Badges = UITest;

TEST_F(Badges, OneDecidesOnceForSeveralTypesAndCatchesUpWhenShown)
{
    const auto registry = place<UINotificationHelper<eNews>>();
    const auto badge =
        show("{TestBadge: {m_types: [Gain, Loss], m_icon: Dot}, children: [{name: Dot}]}")->find<TestBadge>();
    EXPECT_FALSE(badge->isActive());
    // Both types belong to the same badge, but it must refresh only once for the call.
    registry->refresh({eNews::Gain, eNews::Loss}, Args::of(1));
    badge->node().setActive(false);
    registry->refresh(eNews::Gain, Args::of(2));
    badge->node().setActive(true);
    // The 0 stands for the first refresh without arguments. While hidden the badge misses the 2,
    // and when shown again it refreshes once with the arguments it took last, hence the second 1.
    EXPECT_THAT(badge->asked, ElementsAre(0, 1, 1));

    badge->node().destroy();
    step();
    EXPECT_TRUE(registry->getEnumerator(eNews::Loss).empty());
}

} // namespace
} // namespace CorvaneHelper
