/*
 * Tests small shared widgets inside a running test game: counters, price buttons, badges, cards,
 * thrown icons and screen fades. The usual path is to build a widget from layout text, change the
 * game through a request or message, let frames pass with step, and then read a label, an alpha or
 * an active flag. Whether a test steps before it looks matters, because some badges answer a
 * message at once and others poll. Wallet and colony outlast a pass of a loop, so the loops that
 * depend on them set them again.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/research/Laboratory.h"
#include "model/units/Barracks.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "support/game/GameTest.h"
#include "ui/common/Cards.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/CurrencyValueBroadcaster.h"
#include "ui/common/CurrencyWidgets.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/ThrowItemEvents.h"
#include "ui/common/UIGameNotification.h"
#include "ui/common/UIScreenFadeInOut.h"

namespace orefall {
namespace {

class CommonWidgetsTest : public GameTest {
protected:
    // Reaches the wanted amount by adding the difference, which may be negative: with 1,000,000
    // owned and 0 wanted it adds -1,000,000. The message that follows tells listening widgets, and
    // some tests expect them to react before the next frame.
    static void setCurrency(eCurrency currency, const BigInteger& amount)
    {
        // With no addValue given, the request serves as a plain read of the count.
        const BigInteger owned = request(Req_AddCurrency{.currencyType = currency})->currency->count().value();
        const auto res = request(Req_AddCurrency{.currencyType = currency, .addValue = amount - owned});
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::None, res->currency);
    }

    // The class name becomes a component key in the layout text, so it has to be the exact name of
    // a badge component. One frame passes before the badge is handed out.
    static Ref<UIGameNotification> badge(const std::string& className)
    {
        const Ref<Node> node = instantiate("{use: Kit/Badge, " + className + ": {m_icon: Dot, m_types: [Quest]}}");
        step();
        return node->find<UIGameNotification>();
    }
};

TEST_F(CommonWidgetsTest, ARefusedCounterDoesNotCutTheRegisteredOneOff)
{
    const auto first = instantiate("use: Kit/Counter")->find<UICurrencyBigValue>();
    // This counter comes and goes while the first one lives. If its end removed the first one's
    // registration, the 777 below would not arrive.
    instantiate("use: Kit/Counter")->destroy();
    step();
    setCurrency(eCurrency::Gold, 777);
    EXPECT_EQ(first->value(), BigMoney(777));
}

TEST_F(CommonWidgetsTest, EveryIconOfACurvedBurstSetsOffAndLands)
{
    const Ref<Node> from = gameUI().canvasGroup().getLastSafeArea(), to = instantiate("use: Kit/Counter");
    UIHelper::setParent(from, to, SetParentOption::notFullAndReset());
    // A local position is relative to the parent, so it is set after the parent.
    to->setLocalPosition({100, 400, 0});
    int departures = 0;
    std::vector<int> landings;
    CurrencyValueBroadcaster::runBezierThrowItemEvent(
        from, to, 0, 3, [&](int landed) { landings.push_back(landed); }, [&] { ++departures; });
    step(150);
    EXPECT_EQ(departures, 3);
    // The landing callback receives a running count, so this checks the order as well as the
    // number of icons.
    EXPECT_EQ(landings, (std::vector{1, 2, 3}));
}

TEST_F(CommonWidgetsTest, APooledPlusAmountShowsForASecond)
{
    UIAddValueEffectPool::create(Node::create("Dock"), 250, true);
    step(10);
    const Ref<UIAddValueEffectPool> effect = gameUI()
                                                 .canvasGroup()
                                                 .getSafeArea(GameUIHelper::getSceneMediumLayerByAuto())
                                                 ->findInChildren<UIAddValueEffectPool>();
    EXPECT_EQ(effect->node().findInChildren<Label>()->text(), "+250");
    // Together with the 10 frames above, the amount has had 35 frames by now. The node is switched
    // off, not destroyed, so the reference can still be asked.
    step(25);
    EXPECT_FALSE(effect->node().isActive());
}

TEST_F(CommonWidgetsTest, APriceButtonTakesTapsFromTheExactAmountOn)
{
    const Ref<Node> button = instantiate("use: Kit/PriceButton");
    setCurrency(eCurrency::Gem, 50);
    const auto gems = request(Req_GetCurrency{})->gem;
    // The limit is inclusive: with 50 gems a price of 51 blocks the button and 50 frees it. The
    // blocked case runs first, so the second price has to turn the button back on.
    for (const auto& [price, isPayable] : {std::pair{51, false}, {50, true}}) {
        button->find<UICurrencyButton>()->setCurrencyValue(gems, price);
        EXPECT_EQ(button->find<UIInteractableButton>()->isInteractable(), isPayable) << price;
    }
}

// The currency is gold both times; the type of the price decides the format. A plain number is
// written as a count with an X, a BigMoney as its own text.
TEST_F(CommonWidgetsTest, APriceButtonMarksCountsButNotSumsOfMoney)
{
    const Ref<Node> button = instantiate("use: Kit/PriceButton");
    const auto gold = request(Req_GetCurrency{})->gold;
    const Ref<UICurrencyButton> price = button->find<UICurrencyButton>();
    price->setCurrencyValue(gold, 12);
    EXPECT_EQ(button->findChild("Face/Cost/Price")->find<Label>()->text(), "X 12");
    price->setCurrencyValue(gold, BigMoney(1'320'000));
    EXPECT_EQ(button->findChild("Face/Cost/Price")->find<Label>()->text(), BigMoney(1'320'000).toString());
}

TEST_F(CommonWidgetsTest, APollingBadgeFollowsTheGoldUntilItIsHiddenOnce)
{
    for (const char* className : {"UIStationNotification", "UICannonNotification"}) {
        SCOPED_TRACE(className);
        const Ref<UIGameNotification> dot = badge(className);
        setCurrency(eCurrency::Gold, 1'000'000);
        step(32);
        EXPECT_TRUE(dot->isActive());

        // Shown again, it refreshes, but its polling was started already and does not start a second time.
        dot->node().setActive(false);
        // The gold goes while the badge is hidden. The badge is still on 32 frames after it is
        // shown again, which tells that no poll has reacted to the empty wallet.
        setCurrency(eCurrency::Gold, 0);
        dot->node().setActive(true);
        step(32);
        EXPECT_TRUE(dot->isActive());
    }
}

TEST_F(CommonWidgetsTest, APollingBadgeKeepsAskingOfTheColonyThatWasPlayingWhenItStarted)
{
    for (const char* className : {"UIStationNotification", "UICannonNotification"}) {
        SCOPED_TRACE(className);
        // The previous pass ended in colony 2, so each pass has to go back before its badge
        // starts.
        request(Req_EnterColony{.colonyId = 1});
        const Ref<UIGameNotification> dot = badge(className);
        // Enough for the first colony's next level; the second's costs three million times as much.
        setCurrency(eCurrency::Gold, 1000);
        step(32);
        ASSERT_TRUE(dot->isActive());
        request(Req_MoveNextColony{});
        ASSERT_EQ(request(Req_GetCurrency{})->colonyId, 2);
        step(32);
        EXPECT_TRUE(dot->isActive());
        // Removes the badge before the next pass changes colony and gold under it.
        dot->node().destroy();
    }
}

// No frame passes between the change of DNA and the check, so the badge has to react to the
// message itself. The first pass leaves 1,000,000 behind, hence the reset to 0 before each badge
// is made.
TEST_F(CommonWidgetsTest, ResearchBadgesFollowTheDNAAtOnce)
{
    for (const char* className : {"UIStationBaseLaboratoryNotification", "UIStationBaseActiveSkillNotification"}) {
        SCOPED_TRACE(className);
        setCurrency(eCurrency::DNA, 0);
        const Ref<UIGameNotification> dot = badge(className);
        EXPECT_FALSE(dot->isActive());
        setCurrency(eCurrency::DNA, 1'000'000);
        EXPECT_TRUE(dot->isActive());
    }
}

TEST_F(CommonWidgetsTest, ANewGameHasNoNews)
{
    for (const char* className :
         {"UIBarracksSynthesisNotification", "UIColonyBarracksNotification", "UIQuestNotification",
          "UIDefenseBattleResultNotification", "UIDefenseBattleResultFailNotification", "UIPurificationNotification"})
        EXPECT_FALSE(badge(className)->isActive()) << className;
}

TEST_F(CommonWidgetsTest, ACardMarksADeployedMercenaryOnlyWhenAllowedSinceItsLastFilling)
{
    // Filled by a callback and dereferenced right after the request, so the test relies on the
    // callback running before the request returns. The card below is obtained in the same way.
    Ptr<LocalMercenary> mercenary;
    GameLocalDataHelper::requestGetBarracks(
        [&](const auto& barracks, const auto&, int) { mercenary = barracks->getAllMercenaries().at(0); });
    DeployedMercenaryHelper::deploy(mercenary->uuid(), 0);
    Ref<UIMercenaryItem> card;
    UIMercenaryItem::pop(gameUI().canvasGroup().getLastSafeArea(), mercenary, [&](auto popped) { card = popped; });
    const Ref<Node> mark = card->node().findChild("Deployed");

    card->setShowDeployed();
    card->setDeployed();
    EXPECT_TRUE(mark->isActive());
    // Filling the card again withdraws the permission given by setShowDeployed, so the same
    // setDeployed call no longer shows the mark although the mercenary is still deployed.
    card->initialize(mercenary);
    card->setDeployed();
    EXPECT_FALSE(mark->isActive());
}

TEST_F(CommonWidgetsTest, AFadeLiftsTheVeilWaitsLowersItAndGoes)
{
    std::string calls;
    gameUI().openScreenFadeInOut(1, 0.5f, [&] { calls += "wait "; }, [&] { calls += "done"; });
    const Ref<CanvasGroup> veil = Node::findAnywhere<UIScreenFadeInOut>()->node().find<CanvasGroup>();
    // Six frames take about 0.2 off the alpha, a pace of 30 frames for the fade of length 1. Frame
    // 38 then falls within the wait, which runs from 30 to 45, and frame 80 lies past the second
    // fade, which ends at 75.
    step(6);
    EXPECT_NEAR(veil->alpha(), 0.8f, 0.05f);
    step(32);
    EXPECT_EQ(veil->alpha(), 0);
    EXPECT_EQ(calls, "wait ");
    step(42);
    EXPECT_EQ(calls, "wait done");
    // The reference turns false once its node is destroyed, which shows that the veil is gone and
    // not just transparent.
    EXPECT_FALSE(veil);
}

TEST_F(CommonWidgetsTest, AFixedTextCanBeInCapitals)
{
    const Ref<Node> node = instantiate("{style: body, UIApplyDBString: {m_stringCode: cancel, m_isUpper: true}}");
    EXPECT_EQ(node->find<Label>()->text(), "CANCEL");
}

TEST(UIBattlePowerGaugeTest, RoundsTheValueAndCutsTheShare)
{
    // 1249.6 is rounded up to 1,250, while 24.99 percent is cut to 24; rounding the share too
    // would give 25%.
    EXPECT_EQ(UIBattlePowerGauge::getCustomValue(0.2499f, 1249.6f, 5000), "1,250(24%)");
}

} // namespace
} // namespace orefall
