/*
 * Takes mercenaries through drawing, levelling, deploying, synthesis, sale and revival, and checks
 * that barracks, slots, currencies and catalogs agree afterwards. Mercenaries are addressed by
 * uuid, since many share a table id, and a uuid may outlive its owner: the slots must then let go
 * of it and later requests must cope with it. Three living mercenaries of the same id make one
 * synthesis, which gives the counts in several tests. Reviving costs twice the health that is
 * restored, and the same price is quoted for a hub's entities.
 */
#include "data/tables/UpgradeTables.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/RepairProtocols.h"
#include "server/protocols/ShopProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

class MercenaryHandlersTest : public ServerTest {
protected:
    // The uuids come back in the order of the ids, so tests can pick a mercenary by its position.
    static std::vector<Uuid> addMercenaries(const std::vector<int>& ids)
    {
        std::vector<Uuid> uuids;
        for (const int id : ids)
            uuids.push_back(addMercenary(id)->uuid());
        return uuids;
    }

    /// The table id in each slot, 0 for an empty one.
    static std::vector<int> lineUp()
    {
        const auto res = succeed(Req_GetDeployedMercenaries{});
        std::vector<int> ids;
        for (const auto& mercenary : res->mercenaries)
            ids.push_back(mercenary->id());
        return ids;
    }

    static int synthesisCount() { return succeed(Req_GetEnableSynthesisMercenaryCount{})->count; }
};

TEST_F(MercenaryHandlersTest, DrawLevelSynthesiseAndSellAgreeAlsoAfterARestart)
{
    // The tables take chance out of the draw: D is the sole grade on offer and 101 the sole
    // mercenary in it, so all ten are alike. 102 can come from synthesis alone.
    setTable(eTable::ChestShop, "drawItemType tenPurchaseGem; Mercenary 90");
    setTable(eTable::MercenaryShopProbability, "D; 1");
    setTable(eTable::Mercenary, "id upgradeId kind attackType grade; 101 1 1 Defensive D; 102 2 1 Defensive C");

    const auto drawn = succeed(
        Req_DrawMercenaryShopItem{.mercenaryShopId = 1, .purchaseItemId = 2, .shopDrawCountType = eShopDrawCount::Ten});
    ASSERT_EQ(drawn->results.size(), 10u);
    EXPECT_EQ(currency(eCurrency::Gem), 10);
    // Ten of a kind make three syntheses. Using up three leaves seven, enough for two, and selling
    // two more leaves five, enough for one.
    EXPECT_EQ(drawn->enableSynthesisMercenaryCount, 3);
    const auto uuid = [&](int index) { return drawn->results[index].cast<LocalAddMercenaryResult>()->mercenaryUuid; };

    succeed(Req_LevelUpMercenary{.mercenaryUuid = uuid(0)});
    succeed(Req_LevelUpMercenary{.mercenaryUuid = uuid(0)});
    EXPECT_EQ(currency(eCurrency::EnergyCore), 200 - 15 - 20);
    // One deployed mercenary is later used up by synthesis and the other sold, so both ways of
    // leaving the barracks have to empty a slot.
    succeed(Req_DeployMercenary{.normalPlanetDeploySlotIndex = 0, .mercenaryUuid = uuid(0)});
    succeed(Req_DeployMercenary{.normalPlanetDeploySlotIndex = 1, .mercenaryUuid = uuid(3)});

    const auto made = succeed(Req_SynthesisMercenary{.sourceMercenaryUuids = {uuid(0), uuid(1), uuid(2)}});
    EXPECT_EQ(made->synthesisMercenary->id(), 102);
    // The 15 and 20 spent on levels come back in full, which brings the energy cores to 200 again.
    EXPECT_EQ(made->returnEnergyCore, 35);
    EXPECT_FALSE(made->isNew);
    EXPECT_EQ(made->enableSynthesisMercenaryCount, 2);

    // The list names one mercenary twice and one that synthesis already used up. Two are sold, as
    // the count after the restart confirms: 10 - 3 + 1 - 2 = 6.
    succeed(Req_SellBarracksItems{.uuids = {uuid(3), uuid(4), uuid(4), uuid(0)}});
    EXPECT_EQ(DeployedMercenaryHelper::e_uuids(), DeployedMercenaryHelper::Slots());
    EXPECT_EQ(synthesisCount(), 1);
    const Req_GetNewCatalogReward claim{.catalog = eCatalog::Mercenary, .objectId = 101};
    succeed(claim);

    restart();
    // The claim has to be remembered in the save, or a restart would allow a second reward.
    EXPECT_FALSE(request(claim));
    EXPECT_EQ(currency(eCurrency::Gem), 10 + 20 + 5);
    EXPECT_EQ(currency(eCurrency::EnergyCore), 200);
    EXPECT_EQ(barracks()->mercenaryCount(), 6);
    EXPECT_EQ(succeed(Req_GetCatalogs{})->mercenaryCatalogs->memberCount(), 1);
}

TEST_F(MercenaryHandlersTest, ASynthesisIsKeptToShowUntilItsResultIsSeen)
{
    setTable(eTable::Mercenary, "id upgradeId kind attackType grade; 101 1 1 Defensive D; 102 2 1 Defensive C");
    EXPECT_FALSE(succeed(Req_GetUnseenSynthesis{})->synthesisMercenary);
    const auto sources = addMercenaries({101, 101, 101});
    succeed(Req_LevelUpMercenary{.mercenaryUuid = sources[0]});
    const auto made = succeed(Req_SynthesisMercenary{.sourceMercenaryUuids = sources});

    restart();
    const auto unseen = succeed(Req_GetUnseenSynthesis{});
    ASSERT_TRUE(unseen->synthesisMercenary);
    EXPECT_EQ(unseen->synthesisMercenary->uuid(), made->synthesisMercenary->uuid());
    EXPECT_EQ(unseen->returnEnergyCore, made->returnEnergyCore);
    EXPECT_EQ(unseen->energyCore->count().value(), currency(eCurrency::EnergyCore));
    EXPECT_EQ(barracks()->mercenaryCount(), 1);

    // One sold since is still shown as it came.
    succeed(Req_SellBarracksItems{.uuids = {made->synthesisMercenary->uuid()}});
    // The mercenary is gone from the barracks by now, so the pending result cannot rely on finding
    // it there.
    EXPECT_EQ(succeed(Req_GetUnseenSynthesis{})->synthesisMercenary->id(), 102);

    succeed(Req_SeenSynthesis{});
    restart();
    EXPECT_FALSE(succeed(Req_GetUnseenSynthesis{})->synthesisMercenary);
}

TEST_F(MercenaryHandlersTest, AutoDeployPutsTheDefenderInTheMiddleOrTheNextFreeSlot)
{
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{301, 201, 102, 302, 202, 301}, {202, 302, 102, 201, 301}},
        {{101, 102, 201}, {201, 101, 102, 0, 0}},
        {{102, 201}, {201, 102, 0, 0, 0}},
        {{101}, {101, 0, 0, 0, 0}},
        {{}, {0, 0, 0, 0, 0}},
    };
    for (const auto& [living, expected] : cases) {
        // The mercenaries of earlier cases are killed, not removed. The dead are passed over, so
        // the line-up holds those of the current case alone.
        for (const auto& earlier : barracks()->getMercenaries())
            earlier->setEntityDead();
        addMercenaries(living);
        succeed(Req_AutoDeployMercenaries{});
        EXPECT_EQ(lineUp(), expected);
    }
}

TEST_F(MercenaryHandlersTest, DeployingMovesOrReplacesButNeverDoubles)
{
    const auto uuids = addMercenaries({101, 201});
    succeed(Req_DeployMercenary{.normalPlanetDeploySlotIndex = 0, .mercenaryUuid = uuids[0]});
    succeed(Req_DeployMercenary{.normalPlanetDeploySlotIndex = 4, .mercenaryUuid = uuids[1]});
    // The target slot is taken and the mercenary already stands in slot 0. It has to leave slot 0
    // empty and push the other one out.
    succeed(Req_DeployMercenary{.normalPlanetDeploySlotIndex = 4, .mercenaryUuid = uuids[0]});
    EXPECT_EQ(lineUp(), (std::vector{0, 0, 0, 0, 101}));
    EXPECT_FALSE(DeployedMercenaryHelper::isDeployed(uuids[1]));
    EXPECT_EQ(succeed(Req_GetMercenary{})->deployedMercenaryIndex, -1);
    EXPECT_EQ(errorOf(Req_DeployMercenary{.normalPlanetDeploySlotIndex = 5, .mercenaryUuid = uuids[0]}),
              eError::InvalidDeployMercenarySlot);

    // One of the two uuids is no longer deployed, and the request accepts it all the same.
    succeed(Req_UndeployMercenaries{.mercenaryUuids = uuids});
    EXPECT_EQ(lineUp(), (std::vector{0, 0, 0, 0, 0}));
}

TEST_F(MercenaryHandlersTest, TheHighestGradeAndRepeatedSourcesAreNotSynthesised)
{
    const auto best = addMercenaries({107, 107, 107});
    succeed(Req_LevelUpMercenary{.mercenaryUuid = best[0]});
    EXPECT_FALSE(succeed(Req_IsEnableSynthesisMercenary{})->isEnableSynthesis);
    EXPECT_EQ(errorOf(Req_SynthesisMercenary{.sourceMercenaryUuids = best}), eError::FailedFindRow);
    const Uuid one = addMercenary(101)->uuid();
    // One mercenary named three times must not pass for three.
    EXPECT_EQ(errorOf(Req_SynthesisMercenary{.sourceMercenaryUuids = {one, one, one}}), eError::NotExistCard);
    EXPECT_EQ(errorOf(Req_SynthesisMercenary{}), eError::NotEnoughCount);
    EXPECT_EQ(barracks()->mercenaryCount(), 4);
    // The level cost 30 of the 200. The refused syntheses used up no mercenary and paid nothing
    // back.
    EXPECT_EQ(currency(eCurrency::EnergyCore), 170);
}

TEST_F(MercenaryHandlersTest, LevelsAndSlotsStopAtTheirMaximum)
{
    setGameSetting(GameSettingRow::eType::MaxMercenaryLevel, 2);
    const Req_LevelUpMercenary levelUp{.mercenaryUuid = addMercenary(101)->uuid()};
    succeed(levelUp);
    EXPECT_EQ(errorOf(levelUp), eError::DontLevelUpAnymore);

    setGameSetting(GameSettingRow::eType::ExpandedMaxMercenarySlot, 27);
    EXPECT_EQ(succeed(Req_ExpandMercenarySlot{})->maxMercenarySlot, 25);
    // The second step is cut short at the maximum, 27. The two expansions cost 80 of the 100 gems
    // together, and the refused third costs nothing.
    EXPECT_EQ(succeed(Req_ExpandMercenarySlot{})->maxMercenarySlot, 27);
    EXPECT_EQ(errorOf(Req_ExpandMercenarySlot{}), eError::DontExpandMercenarySlotAnymore);
    EXPECT_EQ(currency(eCurrency::Gem), 20);
}

TEST_F(MercenaryHandlersTest, TheDeadAreRevivedForGoldByTheirHealth)
{
    const auto uuids = addMercenaries({101, 101, 101, 102});
    for (const Uuid uuid : {uuids[0], uuids[1], uuids[3]})
        barracks()->findMember(uuid)->setEntityDead();
    // Four are in the barracks, but just one 101 is alive. Once the other two are revived there
    // are three, enough for one synthesis.
    EXPECT_EQ(synthesisCount(), 0);
    EXPECT_EQ(errorOf(Req_RecoveryMercenary{.mercenaryUuid = uuids[2]}), eError::CannotBeRecovery);
    EXPECT_EQ(succeed(Req_GetMercenaryRepairCost{.mercenaryUuid = uuids[2]})->cost, 0);

    // The count is the gold left, not the price: 1000 - 400 for the 102, then 600 - 400 for both
    // 101 at 200 each.
    EXPECT_EQ(succeed(Req_RecoveryMercenary{.mercenaryUuid = uuids[3]})->gold->count(), 600);
    const auto all = succeed(Req_RecoveryAllMercenaries{});
    EXPECT_EQ(all->gold->count(), 200);
    EXPECT_EQ(all->recoveryMercenaryUuids, (std::vector{uuids[0], uuids[1]}));
    EXPECT_EQ(all->enableSynthesisMercenaryCount, 1);
}

TEST_F(MercenaryHandlersTest, ThePriceOfRevivingAllDoesNotWrap)
{
    setTable<MercenaryUpgradeRow>("initialHealth maxHealth; 1500000000 2000000000");
    addMercenary(101)->setEntityDead();
    addMercenary(101)->setEntityDead();
    // Two mercenaries at twice 1500000000 come to more than 32 bits can hold. A wrapped price
    // could look affordable and let the revival through.
    EXPECT_EQ(succeed(Req_GetAllMercenairesRecoveryCost{})->cost, 6'000'000'000);
    EXPECT_EQ(errorOf(Req_RecoveryAllMercenaries{}), eError::NotEnoughGold);
}

TEST_F(MercenaryHandlersTest, RepairingAHubRevivesItsDeadForFreeBeforeTheWaitEnds)
{
    const auto turret = planet(2)->turrets()->addTurret(1, 0, laboratory());
    const auto drone = planet(2)->drones()->getDrone(1);
    turret->setEntityDead();
    drone->setEntityDead();
    planet(2)->storageFacility()->setEntityDead();
    // The planet is marked and the hub set to Repair by hand, which gives the state after a
    // reoccupation without playing the battle.
    planet(2)->setNeedRestore();
    hub(2)->setStatus(eTransportHubStatus::Repair);
    EXPECT_EQ(succeed(Req_GetAllEntitiesRepairCost{.transportHubId = 2})->cost, 2 * (200 + 100 + 1000));
    EXPECT_NEAR(secondsUntil(succeed(Req_GetRecoveryCoolTime{.transportHubId = 2})->coolTime), 300, 1);

    EXPECT_EQ(succeed(Req_RecoveryDock{.transportHubId = 2})->transportHub->status(),
              eTransportHubStatus::MineralSupply);
    EXPECT_EQ(turret->health(), 200);
    EXPECT_EQ(drone->health(), 100);
    EXPECT_EQ(planet(2)->storageFacility()->health(), 1000);
    EXPECT_EQ(planet(2)->mineralStatus(), eMineralStatus::Mining);
    // The quoted price of 2600 is more than the 1000 gold at hand, and the 300 seconds have not
    // passed. The request still restores everything and takes no gold.
    EXPECT_EQ(currency(eCurrency::Gold), 1000);
    EXPECT_EQ(errorOf(Req_RecoveryDock{.transportHubId = 4}), eError::FailedFindTransportHub);
}

} // namespace
} // namespace orefall
