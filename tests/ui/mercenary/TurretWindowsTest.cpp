/*
 * Tests the windows and parts that show turrets: the choice of a kind, a pad, the info panel with
 * its model, and the purchase on a planet. Expected pictures, names and numbers come from the same
 * tables and helpers that the game has, so a change of data does not break the tests. Turrets are
 * bought and upgraded through requests, after which the part is given the turret directly or told
 * by a message. The purchase test runs on PlanetTest instead, as it counts the turrets that stand
 * on the planet.
 */
#include "app/services/GameResourceHelper.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringHelper.h"
#include "model/colony/NormalPlanet.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/UpgradeProtocols.h"
#include "support/game/PlanetTest.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "ui/mercenary/facilities/TurretDisplays.h"
#include "world/planet/entities/FighterModels.h"

namespace orefall {
namespace {

class TurretWindows : public GameTest {
protected:
    static Ptr<Sprite> spriteOf(int turretId)
    {
        return GameResourceHelper::instance()->getSprite(getRow<TurretRow>(turretId)->m_spriteId);
    }

    // Takes a position in the table's sorted order, counted from 0, and gives the turret's id; the
    // two need not match.
    static int sortedTurret(int index) { return getTable<TurretTable>().getSortIds().at(index); }

    static std::string textOf(const Node& root, std::string_view path)
    {
        return root.findChild(path)->find<Label>()->text();
    }

    /// Bought in the first slot of the first hub's planet.
    static Ptr<LocalTurret> buyTurret(int turretId)
    {
        // The purchase is paid in energy cores, so they are added first.
        request(Req_AddCurrency{.currencyType = eCurrency::EnergyCore, .addValue = BigInteger(100'000)});
        const int planetId = getRow<TransportHubRow>(1)->m_normalPlanetId;
        return request(Req_BuyTurret{.normalPlanetId = planetId, .turretId = turretId, .turretSlotIndex = 0})->turret;
    }
};

TEST_F(TurretWindows, TheSelectWindowShowsTheChosenOfTheFirstThreeKinds)
{
    const auto data = makePtr<UITurretSelectWindowData>();
    // This window is opened from data filled in by hand, so its name, resource path and layer all
    // have to be set before openWindow.
    data->name = data->resPath = "UI/Mercenary/UITurretSelectWindow";
    data->layer = GameUIHelper::getSceneMediumLayerByAuto();
    const Ref<UIWindow> window = gameUI().openWindow(data);
    ASSERT_TRUE(window);
    const Node& root = window->node();
    const Ref<Image> picture = root.findChild("Frame/Content/Picture/Icon")->find<Image>();
    EXPECT_EQ(picture->sprite(), spriteOf(sortedTurret(0)));
    // The first kind is shown on opening, so the other two are pressed. The buttons count from 1
    // and the sorted ids from 0, hence number - 1.
    for (const int number : {3, 2}) {
        root.findChild("Frame/Content/Choices/Turret" + std::to_string(number))->find<Button>()->onClick.invoke();
        EXPECT_EQ(picture->sprite(), spriteOf(sortedTurret(number - 1))) << number;
    }
}

TEST_F(TurretWindows, APadShowsItsNumberUntilItHasATurret)
{
    const Ref<Node> pad = instantiate("{use: UI/Mercenary/Parts/TurretPad, with: {number: 2}}");
    const Ref<UITurretBuyWindowSlot> slot = pad->find<UITurretBuyWindowSlot>();
    // The flag and the turret are separate: false with no turret shows the number and the inactive
    // mark and hides the icon.
    slot->initialize(false, nullptr);
    EXPECT_TRUE(pad->findChild("Number")->isActiveSelf());
    EXPECT_FALSE(pad->findChild("Icon")->isActiveSelf());
    EXPECT_TRUE(pad->findChild("Inactive")->isActiveSelf());

    const Ptr<LocalTurret> turret = buyTurret(sortedTurret(1));
    // The slot gets a bare pointer, while the local Ptr keeps the turret alive through the checks.
    slot->initialize(true, turret.get());
    EXPECT_FALSE(pad->findChild("Number")->isActiveSelf());
    EXPECT_FALSE(pad->findChild("Inactive")->isActiveSelf());
    EXPECT_EQ(pad->findChild("Icon")->find<Image>()->sprite(), spriteOf(turret->id()));
}

TEST_F(TurretWindows, TheTurretInfoFollowsUpgradesAndGivesItsModelBack)
{
    const Ref<Node> info = instantiate("use: UI/Mercenary/Parts/TurretInfo");
    const Ptr<LocalTurret> turret = buyTurret(sortedTurret(0));
    const Ref<UINormalPlanetInfoTurret> component = info->find<UINormalPlanetInfoTurret>();
    component->setTurret(*turret);
    step();
    const Ref<TurretModel> model = info->findInChildren<TurretModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(textOf(*info, "Name"), StringHelper::get(getRow<TurretRow>(turret->id())->m_nameId));
    EXPECT_EQ(textOf(*info, "Power/Value"), StringHelper::toString(turret->getBattlePower(), "N0"));

    // Copied as a number before the upgrade, because the request may raise the same turret object
    // that is held here.
    const std::int64_t before = turret->getBattlePower();
    const int planetId = getRow<TransportHubRow>(1)->m_normalPlanetId;
    const auto raised = request(Req_UpgradeTurret{.normalPlanetId = planetId, .turretSlotIndex = 0})->turret;
    gameUI().sendMessage(eUIMessage::UpdateTurret, raised, nullptr);
    // Makes sure that the power has really grown; otherwise the text check below could pass on an
    // old label.
    EXPECT_GT(raised->getBattlePower(), before);
    EXPECT_EQ(textOf(*info, "Power/Value"), StringHelper::toString(raised->getBattlePower(), "N0"));

    // Destroys the component and leaves its node. The model must outlive it, switched off, as
    // something handed back for later use and not destroyed along with the panel.
    Disposable::destroy(component);
    step();
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->node().isActive());
}

using TurretPurchase = PlanetTest;

TEST_F(TurretPurchase, TheOffersCloseBeforeTheBoughtTurretStandsOnThePlanet)
{
    const auto data = hubWindowData<UITurretBuyWindowData>(eResource::UITurretBuyWindow);
    // Empty until the window closes, so a callback that does not run fails the check below instead
    // of passing as 0 turrets.
    std::optional<std::size_t> turretsAtClose;
    // Counts at the very moment of closing and has to be set before the window opens with this
    // data.
    data->destroyCallback = [&] { turretsAtClose = registry().getAllEntities<Turret>(eEntity::Turret).size(); };
    const Ref<UIWindow> offers = gameUI().openGameWindow(data);
    // Without its closing clip the list goes, and says so, at once.
    offers->node().destroyComponent(*offers->node().find<Animator>());
    step();

    offers->node().findChild("Offers/Pay")->find<Button>()->onClick.invoke();
    // The press sets off both events, and the two counts give their order: 0 turrets when the
    // offers closed, 1 when the click has been handled.
    EXPECT_EQ(turretsAtClose, 0u);
    EXPECT_EQ(registry().getAllEntities<Turret>(eEntity::Turret).size(), 1u);
}

} // namespace
} // namespace orefall
