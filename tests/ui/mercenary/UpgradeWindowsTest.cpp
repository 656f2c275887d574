/*
 * Opens the upgrade, slot expansion and storage windows through the game's own UI, performs their
 * purchase and checks what follows: the currency messages, the level-up effect or the label texts.
 * The message tests grant the currency and open the window first and listen only then, so what
 * they hear comes from the purchase alone. The storage test reads labels and server state before
 * and after one upgrade and compares the two.
 */
#include "data/enums/UIMessage.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/UIButtons.h"
#include "model/colony/NormalPlanet.h"
#include "model/colony/TransportHubs.h"
#include "server/GameLocalProtocol.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "support/game/PlanetTest.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/TextWidgets.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "ui/mercenary/UIObjectUpgradeWindow.h"
#include "world/colony/ColonyManager.h"

namespace orefall {
namespace {

class UpgradeWindows : public GameTest {
protected:
    /// The currencies of the `UpdateCurrency` messages from now on.
    static Ptr<std::vector<eCurrency>> listenToCurrencies()
    {
        // The handler captures the pointer by value, so the list outlives this call, and the test
        // and the handler share one vector. A reference to a local would dangle as soon as the
        // function returned.
        const auto heard = makePtr<std::vector<eCurrency>>();
        UIHelper::instance()->registMessage(eUIMessage::UpdateCurrency,
                                            [heard](const Args& args) { heard->push_back(args.get<eCurrency>(0)); });
        return heard;
    }
};

TEST_F(UpgradeWindows, AnUpgradeShowsTheGoldLeftWithoutTellingThePriceButtons)
{
    // A colony world without objects: the hub's ships have nothing to follow.
    Node::create("Colony")->add<ColonyManager>();
    // Granted before listenToCurrencies() is called, so a message about the grant itself cannot
    // end up in the list.
    request(Req_AddCurrency{.currencyType = eCurrency::Gold, .addValue = BigInteger(1'000'000)});
    const Ref<UIWindow> window = gameUI().openObjectUpgradeWindow(eObjectUpgradeType::TransportShip, 1, 1);
    const auto heard = listenToCurrencies();
    bool isUpgraded = false;
    // No frame is stepped before the assertion below, so the callback has to run before upgrade()
    // returns.
    window->node().find<UIObjectUpgradeWindow>()->upgrade([&](bool isSuccess) { isUpgraded = isSuccess; });
    ASSERT_TRUE(isUpgraded);
    // The dock's new level proves that the upgrade took place; otherwise the empty list below
    // would also pass for an upgrade that did nothing.
    EXPECT_EQ(request(Req_GetDock{.transportHubId = 1})->dock->level(), 2);
    EXPECT_TRUE(heard->empty());
}

TEST_F(UpgradeWindows, ALevelUpRisesFromTheMainTitle)
{
    Node::create("Colony")->add<ColonyManager>();
    request(Req_AddCurrency{.currencyType = eCurrency::Gold, .addValue = BigInteger(1'000'000)});
    const Ref<UIWindow> window = gameUI().openObjectUpgradeWindow(eObjectUpgradeType::TransportShip, 1, 1);
    step(30);
    window->node().find<UIObjectUpgradeWindow>()->upgrade([](bool) {});
    step();
    const Ref<UILevelUpEffect> effect = gameUI().canvasGroup().getLastSafeArea()->findInChildren<UILevelUpEffect>();
    ASSERT_TRUE(effect);
    // The main title names the hub's planet, its number kept to its word by a no-break space.
    const auto labels = window->node().findAllInChildren<Label>();
    // The projection compares each label's text; without a match the result is the end iterator,
    // which must be ruled out before it is dereferenced.
    const auto mainTitle = std::ranges::find(labels, "Sector\u00a01", &Label::text);
    ASSERT_NE(mainTitle, labels.end());
    EXPECT_EQ(effect->node().position(), (*mainTitle)->node().position());
}

TEST_F(UpgradeWindows, AnExpansionTellsThePriceButtonsOfTheGemsAndThenTheCounters)
{
    request(Req_AddCurrency{.currencyType = eCurrency::Gem, .addValue = BigInteger(10'000)});
    const Ref<UIWindow> window = gameUI().openGameWindow(
        GameUIHelper::makeWindowData(eResource::UIMercenarySlotExpandWindow, GameUIHelper::eInactiveCurrent::None));
    const auto heard = listenToCurrencies();
    window->node().findChild("Purchase")->findInChildren<Button>()->onClick.invoke();
    // The whole list is compared, so a missing second message, a third one or another currency
    // fails.
    EXPECT_EQ(*heard, (std::vector{eCurrency::Gem, eCurrency::Gem}));
}

using StorageWindow = PlanetTest;

TEST_F(StorageWindow, TheBattlePowerIsAPlainNumberAndItsGainIsGreenOnlyAfterARise)
{
    const auto data = hubWindowData<UIStorageUpgradeWindowData>(eResource::UIStorageUpgradeWindow);
    const Node& window = gameUI().openGameWindow(data)->node();
    // Looks the label up on each call, so the same helper reads the texts both before and after
    // the upgrade.
    const auto textOf = [&](std::string_view name) { return window.findChild(name)->find<Label>()->text(); };
    const auto power = [] {
        return GameLocalProtocol::getNormalPlanetByTransportHubId(1)->storageFacility()->getBattlePower();
    };
    // Kept as a value, because power() asks the server state anew each time and the gain is
    // measured against this number.
    const std::int64_t before = power();
    EXPECT_EQ(textOf("Power"), std::to_string(before));
    EXPECT_EQ(textOf("PowerGain"), "<color=grey>(+0)</color>");

    window.findChild("Selector/Upgrade")->find<UIAutoHoldButton>()->m_clickedEvent.invoke([](bool) {});
    // The rise has to be strict, as a gain of zero is the grey case above. From 100 to 130, for
    // example, the labels would have to read "130" and a green "(+30)".
    ASSERT_GT(power(), before);
    EXPECT_EQ(textOf("Power"), std::to_string(power()));
    EXPECT_EQ(textOf("PowerGain"), "<color=green>(+" + std::to_string(power() - before) + ")</color>");
}

} // namespace
} // namespace orefall
