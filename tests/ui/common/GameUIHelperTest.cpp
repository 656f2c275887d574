/*
 * Tests how windows are opened, stacked, queued and closed through gameUI(), and how messages
 * reach the currency bar, the screens and the planet's state machine. Bare templates replace the
 * real windows, so the checks concern the stack, the canvases, the data and the callbacks rather
 * than any layout. Most tests are one sequence in which every step builds on the windows left open
 * by the step before, so inserting or reordering calls changes what the later expectations mean.
 */
#include "ui/common/GameUIHelper.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "framework/scenes/Scene.h"
#include "model/GrantResults.h"
#include "model/records/AllRecords.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "support/game/GameTest.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameLocalDataHelper.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using testing::ElementsAre;

/// The hub with bare windows in place of the game's.
class GameUIHelperTest : public GameTest {
protected:
    // The templates must be in place before a test opens a window. The barracks get a flag that
    // differs from the one the shop ends up with, which lets the currency bar test tell the two
    // apart.
    GameUIHelperTest()
    {
        using enum eResource;
        for (const eResource window : {UIOfflineGoldWindow, UIInvasionAlarmWindow, UIGotoShopWindow, UILoginGiftWindow})
            setTemplate(window, "UIGameWindow: {}");
        setTemplate(UIShopWindow, "UIGameSubCurrencyWindow: {}");
        setTemplate(UIBarracksWindow, "UIGameSubCurrencyWindow: {m_currencyFlag: UseDNA}");
    }

    // The canvas is the window's grandparent, with one node between them.
    static std::string canvasOf(Ref<UIWindow> window) { return window->node().parent()->parent()->name(); }
};

/// A planet scene whose states do nothing.
class PlanetProbe : public WorldScene, public NormalPlanetCommandTarget {
public:
    struct Machine : StateMachine {
        void initialize() override
        {
            // A case for every state lets the machine enter whichever one a test or a message asks
            // for.
            for (const eNormalPlanetState state : enumValues<eNormalPlanetState>())
                addCase<StateMachineCase>(state);
        }
    };
};

TEST_F(GameUIHelperTest, TheWindowOnTopIsNotOpenedAgainButACoveredOneIs)
{
    const Ref<UIWindow> shop = gameUI().openShopWindow(eShopTab::Package);
    EXPECT_EQ(canvasOf(shop), "MediumCanvas");
    // The shop is on top already, so a request for another tab gives no window.
    EXPECT_FALSE(gameUI().openShopWindowFromBaracks(eShopTab::Mercenary));

    gameUI().openBarracksWindow();
    // The covered shop comes back as the same object, not as a second copy.
    EXPECT_EQ(gameUI().openShopWindow(eShopTab::Currency), shop);
    EXPECT_FALSE(gameUI().backWindow());
    EXPECT_TRUE(gameUI().isCurrentWindow(eResource::UIShopWindow));
}

TEST_F(GameUIHelperTest, TheAlarmHasItsOwnCanvasUnlessAWindowIsOpen)
{
    EXPECT_EQ(canvasOf(gameUI().openInvasionAlarmWindow(nullptr, true)), "InvasionAlarmCanvas");
    gameUI().closeAllWindow();
    gameUI().openBarracksWindow();
    EXPECT_EQ(canvasOf(gameUI().openInvasionAlarmWindow(nullptr, true)), "MediumCanvas");
}

// Later offers wait while one is open, even if another window covers it, and merge into one. The
// first keeps its 100; the waiting ones become 30 + 4 = 34 gold and 150 + 130 = 280 of time.
TEST_F(GameUIHelperTest, OffersOfOfflineGoldWaitBehindAnOpenOneAndAddUp)
{
    const auto offer = [] { return gameUI().getCurrentWindow()->dataAs<UIOfflineGoldWindowData>(); };
    int answered = 0;
    gameUI().openOfflineGoldWindow(1, 100, 200, {});
    gameUI().openOfflineGoldWindow(1, 30, 150, [&](bool) { ++answered; });
    gameUI().openShopWindow(eShopTab::Package);
    gameUI().openOfflineGoldWindow(1, 4, 130, [&](bool) { ++answered; });
    gameUI().closeCurrentWindow();
    EXPECT_EQ(offer()->offlineGold, 100);

    gameUI().closeCurrentWindow();
    EXPECT_EQ(offer()->offlineGold, 34);
    EXPECT_EQ(offer()->offlineTime, 280);
    // The merged offer keeps the callbacks of both its parts, so one answer reaches the two of
    // them.
    offer()->disposeCallback(true);
    EXPECT_EQ(answered, 2);

    gameUI().closeCurrentWindow();
    EXPECT_EQ(gameUI().windowCount(), 0);
}

TEST_F(GameUIHelperTest, TheLoginGiftCallsBackOnceWhetherOrNotItOpens)
{
    int calls = 0;
    // While the window is open the callback is held back; it comes when the window closes.
    gameUI().openLoginGiftWindow([&] { ++calls; }, true);
    EXPECT_EQ(calls, 0);
    gameUI().closeWindow(eResource::UILoginGiftWindow);
    EXPECT_EQ(calls, 1);

    ASSERT_TRUE(tryRequest(Req_ReceiveLoginGift{}));
    // The gift has been received, so with true no window is needed and the callback comes at once.
    // With false, as below, the window opens all the same.
    gameUI().openLoginGiftWindow([&] { ++calls; }, true);
    EXPECT_EQ(calls, 2);
    gameUI().openLoginGiftWindow({}, false);
    EXPECT_TRUE(gameUI().isCurrentWindow(eResource::UILoginGiftWindow));
}

TEST_F(GameUIHelperTest, TheCurrencyBarEndsUpWithTheTopWindowsFlag)
{
    // Mirrors what the bar would show after the latest message. Closing the shop may send several
    // messages, but the last one has to carry the barracks' flag; a closing message after it would
    // leave None.
    eCurrencyFlag shown = eCurrencyFlag::None;
    gameUI().registMessage(eUIMessage::OpenSubCurrencyUI,
                           [&](const Args& args) { shown = args.get<eCurrencyFlag>(0); });
    gameUI().registMessage(eUIMessage::CloseSubCurrencyUI, [&](const Args&) { shown = eCurrencyFlag::None; });

    gameUI().openBarracksWindow();
    gameUI().openShopWindow(eShopTab::Package);
    EXPECT_EQ(shown, eCurrencyFlag::UseEnergyCore);
    gameUI().closeCurrentWindow();
    EXPECT_EQ(shown, eCurrencyFlag::UseDNA);
    gameUI().closeCurrentWindow();
    EXPECT_EQ(shown, eCurrencyFlag::None);
}

TEST_F(GameUIHelperTest, ALackLeadsToTheShopExceptInTheShop)
{
    UIGameSubCurrencyWindow::askNeedCurrency(eCurrency::Gem, false);
    gameUI().getCurrentWindow<UIMsgBox>()->onOk();
    // The shop is not expected in the same frame as the answer, so time passes first.
    advance(1);
    EXPECT_EQ(gameUI().getCurrentWindow()->dataAs<UIShopWindowData>()->tab, eShopTab::Currency);

    UIGameSubCurrencyWindow::askNeedCurrency(eCurrency::Gem, false);
    // The count of 1 is the shop alone: the second lack adds no message box.
    EXPECT_EQ(gameUI().windowCount(), 1);
}

TEST_F(GameUIHelperTest, ARefusalIsShownByItsKind)
{
    const auto overspend = [](eCurrency currency) {
        request(Req_UseCurrency{.currencyType = currency, .useValue = 1'000'000'000});
    };
    overspend(eCurrency::Gem);
    // A lack of gems opens nothing here, while a lack of DNA opens the window that leads to the
    // shop.
    EXPECT_EQ(gameUI().windowCount(), 0);
    overspend(eCurrency::DNA);
    EXPECT_EQ(gameUI().getCurrentWindow()->dataAs<UIGoToShopWindowData>()->currencyType, eCurrency::DNA);

    GameLocalDataHelper::openNotEnoughMercenarySlotMsgBox();
    gameUI().getCurrentWindow<UIMsgBox>()->onOk();
    // Both the message box and the window from the DNA refusal are gone, which leaves the barracks
    // alone.
    EXPECT_EQ(gameUI().windowCount(), 1);
    EXPECT_TRUE(gameUI().isCurrentWindow(eResource::UIBarracksWindow));
}

TEST_F(GameUIHelperTest, AGrantTellsTheScreensOfTheCurrenciesThatGrew)
{
    std::vector<eCurrency> told;
    gameUI().registMessage(eUIMessage::UpdateCurrency,
                           [&](const Args& args) { told.push_back(args.get<eCurrency>(0)); });
    const auto wallet = request(Req_GetCurrency{});
    const auto grant = makePtr<LocalAddItemResult>();
    grant->addCurrency(eCurrency::DNA, wallet->dna, 5);
    grant->addCurrency(eCurrency::Gem, wallet->gem, 0);
    grant->addCurrency(eCurrency::Gold, wallet->gold, 500);

    postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, grant);
    // Gems grew by 0 and are left out. Gold comes before DNA although DNA was added first, so the
    // order does not follow the grant.
    EXPECT_THAT(told, ElementsAre(eCurrency::Gold, eCurrency::DNA));
}

TEST_F(GameUIHelperTest, GivingUpFailsTheBattleOfThatMode)
{
    const Ref<PlanetProbe> planet = Node::create("Planet")->add<PlanetProbe>();
    for (const auto& [mode, state] : {std::pair{eNormalPlanetMode::Occupation, eNormalPlanetState::OccupationFail},
                                      {eNormalPlanetMode::Defense, eNormalPlanetState::DefenseFail},
                                      {eNormalPlanetMode::WormHole, eNormalPlanetState::WormHoleFail},
                                      {eNormalPlanetMode::Mining, eNormalPlanetState::MiningRun}}) {
        // Starts every pass from the same state, or the failure of the previous mode would still
        // be set. Mining has no failure state here and stays in MiningRun.
        planet->initStateMachine<PlanetProbe::Machine>(eNormalPlanetState::MiningRun);
        gameUI().openEndBattleMsgBox(mode)->onOk();
        EXPECT_TRUE(planet->isCurStateMachineCase(state)) << enumName(mode);
    }

    // Relies on Mining being the last pass, which leaves the machine in MiningRun. The colony's
    // message must not move the planet's machine.
    postMsg<SetColonyStateMsg>(eColonyState::OccupationStartEvent);
    EXPECT_TRUE(planet->isCurStateMachineCase(eNormalPlanetState::MiningRun));
}

} // namespace
} // namespace orefall
