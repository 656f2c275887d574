/*
 * Checks the price, the gain and the rewards of upgrades across tables that store them
 * differently. Cargo ships have one row for each level, while the other upgrades compute a level
 * from a starting value and an increase. Research enters through the ILaboratory interface, which
 * OneBonus stands in for, and the previews combine it with the table values to show what an
 * upgrade would add. Expected numbers are small enough to be worked out by hand.
 */
#include "data/tables/UpgradeTables.h"
#include "data/tables/CarrierTables.h"
#include "data/tables/UnregisteredTables.h"
#include "support/data/TableTest.h"

namespace orefall {
namespace {

/// Has researched one percentage for one kind of object.
struct OneBonus : ILaboratory {
    eLabAppliedEntityType target;
    eLaboratoryAbility ability;
    std::string percent;

    OneBonus(eLabAppliedEntityType target, eLaboratoryAbility ability, std::string percent)
        : target(target)
        , ability(ability)
        , percent(std::move(percent))
    {
    }

    // Returns an empty set for other kinds of object, so a test can show that a bonus does not
    // spill over to them.
    LocalLaboratoryValuesByAbility findAbilityValues(eLabAppliedEntityType type) const override
    {
        LocalLaboratoryValuesByAbility values;
        if (type == target)
            values.add(toAbility(ability), {eLabValueApplyType::IncPercentage, ability, percent});
        return values;
    }
};

class Carriers : public TableTest {
protected:
    Carriers()
    {
        // The cost in a row is the price of reaching that level, and the last row ends the chain
        // with a nextId of 0.
        setTable<CargoShipUpgradeRow>(R"(upgradeCost loadingSpeed payLoad count nextId
                                         0           100          100     1     2
                                         10          200          200     1     3
                                         20          300          300     2     4
                                         40          400          400     2     0)");
        // Colony 2 pays three times the price and gets ten times the speed and load. The 0 for
        // colony 1 leaves its prices unchanged rather than free.
        setTable<CargoShipUpgradeMultiplierRow>("colonyId upgradeCost loadSpeed payLoad; 1 0 1 1; 2 3 10 10");
    }

    static const IObjectUpgradeTable& cargo() { return getObjectUpgradeTable(eObjectUpgradeType::CargoShip); }
};

TEST_F(Carriers, ThePriceIsTheSumOfTheLevelsTimesTheOwnersMultiplier)
{
    // From level 1 to 3 the rows 2 and 3 are paid: 10 + 20 = 30, and three times that for colony
    // 2.
    EXPECT_EQ(cargo().getUpgradeGold(1, 1, 3), 30);
    EXPECT_EQ(cargo().getUpgradeGold(2, 1, 3), 90);
    // A target beyond the table stops at level 4, so 20 + 40 is due.
    EXPECT_EQ(cargo().getUpgradeGold(1, 2, 100), 60);
    EXPECT_TRUE(cargo().isEnableUpgrade(2, 1, 3, 90));
    EXPECT_FALSE(cargo().isEnableUpgrade(2, 1, 3, 89));
    // Without a target level the question is about the next level alone, 10 x 3 = 30.
    EXPECT_TRUE(cargo().isEnableUpgrade(2, 1, 30));
    EXPECT_FALSE(cargo().isEnableUpgrade(2, 1, 29));
}

TEST_F(Carriers, TheLastLevelOffersNothing)
{
    EXPECT_EQ(tables().getObjectMaxUpgradeLevel(eObjectUpgradeType::CargoShip), 4);
    EXPECT_FALSE(cargo().isEnableUpgrade(1, 4, 999));
    EXPECT_FALSE(cargo().isEnableUpgrade(1, 4, 5, 999));
    EXPECT_FALSE(cargo().getUiUpgradeInfo(1, 4, 5, 999, nullptr));
}

TEST_F(Carriers, ThePreviewShowsGainsWithMultipliersAndResearch)
{
    const OneBonus laboratory(eLabAppliedEntityType::CargoShip, eLaboratoryAbility::IncPayLoad, "50");
    // Ten levels are requested from level 1, but the table ends at 4. The price is therefore (10 +
    // 20 + 40) x 3 = 210, while upgradeLevel still reports the requested 11.
    const ObjectUpgradeTableInfo info = cargo().getUiUpgradeInfo(2, 1, 11, 35, &laboratory).value();

    EXPECT_EQ(info.upgradeGold, BigMoney(210));
    EXPECT_EQ(info.upgradeLevel, 11);
    EXPECT_FALSE(info.isEnableUpgrade);
    // Trips take 5 s: one ship of 1,500 becomes two of 6,000.
    EXPECT_EQ(info.incAbilities.toString(),
              "TotalLoadCapacity 2.10A\nLoadSpeed 3.00A\nPayLoad 4.50A\nCargoShipCount 1\n");
    EXPECT_EQ(info.enableUpgradeLevel, 3);
    // At level 3 a ship carries 3,000 plus half, 4,500, which is 3,000 more than the 1,500 of
    // level 1.
    EXPECT_EQ(info.enableIncAbilities.value().getBigIntegerValue(eAbility::PayLoad), 3000);
}

TEST_F(Carriers, EveryTenthLevelReachedIsRewardedOnce)
{
    setTable<ObjectUpgradeRewardRow>("levelCheckTarget rewardLevelRange rewardItemId rewardItemCount; Shaft 10 2 5");
    // Going from 9 to 21 reaches 10 and 20 and pays 2 x 5 items. Starting at 10 pays nothing for
    // level 10 again. The range belongs to the starting level, so 9 lies in 0 to 10 and 10 already
    // in 10 to 20.
    for (const auto [from, to, count, bandStart] : {std::array{9, 21, 10, 0}, {9, 10, 5, 0}, {10, 11, 0, 10}}) {
        const auto reward = getTable<ObjectUpgradeRewardTable>().getReward(eObjectUpgradeType::Shaft, from, to);
        EXPECT_EQ(reward.itemCount, count);
        EXPECT_EQ(reward.levelRange, (iMinMax{bandStart, bandStart + 10}));
    }
}

using Curves = TableTest;

TEST_F(Curves, OnlyWholeNumbersAreCapped)
{
    // As a file, since the order of these columns differs from the turrets'.
    Assets::addText("Table/MercenaryUpgradeTable.txt", "h\n1\t1\t1\t10\t100\t1\t25\t999\t2\t5\t10\t0.5\t4\t7\t3\n");
    tables().initialize({});
    const auto at = [](int level) {
        return getRow<MercenaryUpgradeRow>(1)->getAbilities(level, eAbilityOwner::Mercenary, nullptr, {}).toString();
    };
    // Level 0 gives the starting values, with no step taken off below them.
    EXPECT_EQ(at(0), "AttackPower 10\nHealth 100\nMoveSpeed 1.00\n");
    // Level 5 is four steps up. Attack would be 10 + 4 x 5 = 30 but is capped at 25, health
    // reaches 140 below its cap of 999, and speed becomes 1 + 4 x 0.5 = 3 in spite of its cap of
    // 2.
    EXPECT_EQ(at(5), "AttackPower 25\nHealth 140\nMoveSpeed 3.00\n");
    // The price starts at 7 and grows by 3 a level: 7 + 2 x 3.
    EXPECT_EQ(getRow<MercenaryUpgradeRow>(1)->calcUpgradeCurrency(3), 13);
}

TEST_F(Curves, DroneGainsArePreviewedWithTheDronesOwnResearch)
{
    setTable<StorageFacilityUpgradeRow>(
        "storageFacilityId increaseDroneHealth increaseHealth initialUpgradeCost increaseUpgradeCost; 1 10 100 5 5");
    const OneBonus laboratory(eLabAppliedEntityType::Drone, eLaboratoryAbility::IncHealth, "50");
    const auto& table = getTable<StorageFacilityUpgradeTable>();

    // Level 2 costs 10 and level 3 costs 15. Together they take 25 of the 30, and level 4 would
    // need 20 more.
    const auto result = table.tryGetUpgradeInfoWithCurrentCurrency(1, 1, 9, 30, &laboratory).value();
    EXPECT_EQ(result.upgradeLevel, 3);
    EXPECT_EQ(result.needCurrency, BigMoney(25));
    // Two levels add 2 x 100 to the facility, which the drone bonus leaves alone. The drone gains
    // 2 x 10 plus half, so 30.
    EXPECT_EQ(result.incAbilitiesList.at(0).getIntValue(eAbility::Health), 200);
    EXPECT_EQ(result.incAbilitiesList.at(1).getIntValue(eAbility::Health), 30);
    EXPECT_FALSE(table.tryGetUpgradeInfoWithCurrentCurrency(1, 1, 9, 9, &laboratory));
}

TEST_F(Curves, TheHighestLevelIsOfferedWhenItCanBePaid)
{
    setTable<StorageFacilityUpgradeRow>("storageFacilityId initialUpgradeCost increaseUpgradeCost; 1 5 5");
    const auto& row = *getRow<StorageFacilityUpgradeRow>(1);
    // Level 50 costs 5 + 49 x 5.
    EXPECT_TRUE(row.isEnableUpgrade(50, 50, 250));
    EXPECT_FALSE(row.isEnableUpgrade(50, 50, 249));
    // Level 51 would cost 255, so it is the maximum of 50 that refuses it and not the money.
    EXPECT_FALSE(row.isEnableUpgrade(51, 50, 999));
}

TEST_F(Curves, TheCheapestTurretIsKnown)
{
    setTable<TurretUpgradeRow>("initialUpgradeCost; 500; 300; 800");
    // The cheapest row stands in the middle, so neither the first nor the last can pass for it.
    EXPECT_EQ(getTable<TurretUpgradeTable>().minOpenCurrency(), 300);
}

TEST_F(Curves, ATurretsGoldPriceDependsOnItsPlanet)
{
    Assets::addText("Gold.txt", "h\n1\t7\t1\t1\t1\t200\t50\t10\t3\t3\t3\n");
    TurretUpgradeGoldTable prices;
    prices.load("Gold", {});

    EXPECT_EQ(prices.getOpenGold(7, 2).value().value(), 200);
    EXPECT_EQ(prices.getNeedUpgradeGold(7, 2, 1, 4).value().value(), 30);
    // Where no row fits, the result is empty rather than a price of 0, which would read as free.
    EXPECT_FALSE(prices.getOpenGold(7, 4));
    EXPECT_FALSE(prices.getNeedUpgradeGold(8, 2, 1, 4));
}

TEST_F(Curves, RewardBandsPayWhenTheyAreCompleted)
{
    Assets::addText("Bands.txt", "h\n1\t1\t10\t1\t0\t5\t2\n2\t11\t20\t3\t4\t0\t3\n3\t21\t30\t1\t0\t7\t0\n");
    UpgradeRewardTable<UpgradeRewardRow> bands;
    bands.load("Bands", {});

    // Levels 2 to 25 complete the bands ending at 10 and 20. The third band ends at 30, so its 7
    // gems are not paid yet.
    const UpgradeRewardResult result = bands.findRewards(-1, 2, 25).value();
    EXPECT_EQ(result.gem, 5);
    EXPECT_EQ(result.transportShipId, 4);
    EXPECT_EQ(bands.findRewards(-1, 21, 25).value().gem, 0);
    // This variant also counts the band that is still in progress.
    EXPECT_EQ(bands.findRewardsIncludingCurrent(-1, 21, 25).value().gem, 7);
    // From level 12 the current band gives a ship, so the search goes on to the gems of band 3.
    EXPECT_EQ(bands.findNextUpgradeRewardRowByRewardType(-1, 12, eUpgradeRewardType::Gem)->m_id, 3);
}

} // namespace
} // namespace orefall
