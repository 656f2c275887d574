/*
 * Checks what the game's tables answer once their rows are loaded: lookups by colony or threshold,
 * computed prices and skill values, weighted draws, resource paths and composed texts. Most tests
 * write a small table as a line of column names followed by rows, where columns left out take
 * defaults and rows without an id are numbered from 1. Answers that fail softly are paired with
 * the error they log.
 */
#include "data/GameTexts.h"
#include "data/enums/Resource.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/UnitTables.h"
#include "support/data/TableTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using Lookups = TableTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Lookups, HubsComeByIdWhateverTheFilesOrder)
{
    // The rows stand in the order 5, 1, 4 while the lookup gives 4, 5, so the first hub is the one
    // with the lowest id. The weight is written as a percentage: 35 reads as 0.35.
    setTable<TransportHubRow>("id colonyId prevId defenseBattleOccurrenceWeight; 5 2 4 35; 1 1 0 0; 4 2 0 0");
    EXPECT_THAT(getTable<TransportHubTable>().findRowIdsByColony(2), ElementsAre(4, 5));
    EXPECT_EQ(getTable<TransportHubTable>().findFirstRowByColony(2)->m_id, 4);
    EXPECT_FLOAT_EQ(getRow<TransportHubRow>(5)->m_defenseBattleOccurrenceWeight, 0.35f);
}

TEST_F(Lookups, PurificationGivesTheHighestStepReached)
{
    setTable<PurificationRow>(
        "id colonyId purificationStep needMineral isLastStep; 3 1 3 600 1; 1 1 1 100 0; 2 1 2 250 0");
    const auto& table = getTable<PurificationTable>();
    // The steps need 100, 250 and 600. An amount of 99 reaches none, exactly 250 already reaches
    // step 2, and anything above 600 stays at step 3.
    EXPECT_FALSE(table.findRow(1, BigMoney(99)));
    EXPECT_EQ(table.findRow(1, BigMoney(250))->m_purificationStep, 2);
    EXPECT_EQ(table.findRow(1, BigMoney(10'000))->m_purificationStep, 3);
    EXPECT_EQ(table.getMaxNeedMineral(1), BigMoney(600));
    // Two of three steps are 66.67 percent, cut to 66. Colony 2 has no rows and yields 0 instead
    // of a division by zero.
    EXPECT_EQ(table.purificationStepToPercent(1, 2), 66);
    EXPECT_EQ(table.purificationStepToPercent(2, 2), 0);
}

TEST_F(Lookups, ZeroMeansNoGlowButBlackIsAColour)
{
    setTable<NormalPlanetEnvironmentRow>("propLavaEmissionColor groundLavaEmissionColor; 0 #000000");
    // A plain 0 turns into -1 in each colour channel, which keeps it apart from a real black.
    EXPECT_EQ(getRow<NormalPlanetEnvironmentRow>(1)->m_propLavaEmissionColor, (Color{-1, -1, -1, 1}));
    EXPECT_EQ(getRow<NormalPlanetEnvironmentRow>(1)->m_groundLavaEmissionColor, (Color{0, 0, 0, 1}));
}

TEST_F(Lookups, ADefenseRowHasItsOwnColumnOrderAndDropsEmptyRewards)
{
    // Written as a raw file because the position of the cells is what matters here. The first line
    // is a header, and of the trailing pairs 5/0 and 7/3 the one with count 0 is dropped.
    Assets::addText("Table/DefenseTable.txt", "h\n1\t3\t1,0,2\t11\t1\t12\t6\t100\t200\t30\t40\t900\t5\t0\t7\t3\n");
    tables().initialize({});
    const auto row = getTable<DefenseTable>().findRowByLevels(3);
    EXPECT_THAT(row->m_alienSpawnRegions, ElementsAre(1, 0, 2));
    EXPECT_EQ(row->m_normalAlienCustomId, 12);
    EXPECT_EQ(row->m_normalAlienAbilities.toString(), "AttackPower 30\nHealth 40\n");
    EXPECT_THAT(row->m_defenseVictoryRewardItems, ElementsAre(IdCount{7, 3}));
}

TEST_F(Lookups, MinerPositionsFollowTheMinerCount)
{
    setGameSetting(GameSettingRow::eType::MinerCount, 2);
    setTable<MinerPositionRow>("id miner2Id miner2Value; 5 2 4");
    // The row names just the second miner, yet the list has two entries, because its length comes
    // from the setting.
    EXPECT_THAT(getRow<MinerPositionRow>(5)->m_minerPositions, ElementsAre(IdValue{0, 0}, IdValue{2, 4}));
}

TEST_F(Lookups, TheFirstRowOfASettingWinsAndBadOnesReadAsZero)
{
    setTable<GameSettingRow>("type value; MinerCount 10; MinerCount 4; DefaultGold 1,000; DefaultEnergyCore 70");
    EXPECT_THAT(takeErrors(), HasSubstr("Duplicated GameSettingTable Type MinerCount"));
    const auto& table = getTable<GameSettingTable>();
    EXPECT_EQ(table.getValueInt(GameSettingRow::eType::MinerCount), 10);
    EXPECT_EQ(table.getDefaultCurrency(eCurrency::EnergyCore), 70);
    // The text 1,000 does not read as a whole number. The error appears when the value is asked
    // for, not when the table is loaded, which is why it is still in the log after the earlier
    // takeErrors.
    EXPECT_EQ(table.getDefaultCurrency(eCurrency::Gold), 0);
    EXPECT_THAT(takeErrors(), HasSubstr("invalid type DefaultGold"));
    EXPECT_EQ(table.getValueFloat(GameSettingRow::eType::MineTime), 0);
    EXPECT_THAT(takeErrors(), HasSubstr("getValueFloat MineTime"));
}

TEST_F(Lookups, SkillCurvesRiseOrFallToTheirBound)
{
    // Each level after the first changes the value by changedRate percent of the starting value,
    // so Restore's Power is 100 + 3 x 10 = 130 at level 4. At the maximum level lastValue applies,
    // giving 150 where the step alone would give 140. CoolTime falls by 6 a level and would be 36
    // at level 5, but stops at 40.
    setTable<ActiveSkillRow>(R"(activeSkillType activeSkillAbilityType value changedRate maxLevel lastValue
                                Restore         Power                  100   10          5        150
                                Restore         CoolTime               60    10          10       40
                                Nuclear         SkillHoldingTime       10    10          10       1
                                QuantumBomb     SkillHoldingTime       10    10          10       12)");
    for (const auto [id, level, value] :
         {std::array{1, 4, 130}, {1, 5, 150}, {2, 4, 42}, {2, 5, 40}, {3, 3, 8}, {4, 2, 11}, {4, 6, 12}})
        EXPECT_FLOAT_EQ(getRow<ActiveSkillRow>(id)->getAbilityValue(level), value) << id << " at " << level;
    // Nuclear does have a row, but none that is meant for the ability display.
    EXPECT_EQ(getTable<ActiveSkillTable>().getRowsForAbilityInfo(eActiveSkill::Nuclear).size(), 0u);
}

TEST_F(Lookups, TheResearchTreeIsLaidOutAlongTheFirstPathToEachNode)
{
    setTable<LaboratoryRow>(R"(id prevIds nextIds abilityType2 valuePerLevel2
                               5  0       3       0            0
                               1  0       2,4     IncHealth    5
                               2  1       3       0            0
                               3  2,5     0       0            0
                               4  1       0       0            0)");
    const auto& tree = getTable<LaboratoryTable>();
    // An assertion, because the getLine calls below need these lines to exist.
    ASSERT_EQ(tree.lineCount(), 3);
    EXPECT_THAT(tree.getLine(0).rowIds, ElementsAre(1, 5));
    EXPECT_THAT(tree.getLine(1).rowIds, ElementsAre(2, 4));
    // Node 3 follows both 2 and 5. The path 1, 2, 3 puts it on the third line, although 5 on the
    // first line leads to it directly.
    EXPECT_THAT(tree.getLine(2).rowIds, ElementsAre(3));
    // The row fills just the second ability slot, so the first ability found is the one from
    // there.
    EXPECT_EQ(tree.getRow(1)->getFirstAbilityValuePerLevel(), 5);
    EXPECT_TRUE(tree.getRow(1)->m_isHealthAbility);
    EXPECT_EQ(tree.getRow(3)->nextIdCount(), 0);
}

TEST_F(Lookups, EachPurchaseRaisesThePriceByAPercentRoundedDown)
{
    setTable<CurrencyShopRow>("costValue increaseRate shopRewardType; 100 10 Gold; 100 0 Gem; 1000 35 Gold");
    // The increase compounds: 100, 110, 121, 133.1, cut to 133. A simple sum would give 130.
    EXPECT_EQ(getRow<CurrencyShopRow>(1)->getBuyCost(3), BigMoney(133));
    EXPECT_EQ(getRow<CurrencyShopRow>(2)->getBuyCost(3), BigMoney(100));
    EXPECT_EQ(getRow<CurrencyShopRow>(3)->getBuyCost(1), BigMoney(1350));
    // Gold is sold by two rows but listed once.
    EXPECT_THAT(getTable<CurrencyShopTable>().findRewardTypes(),
                ElementsAre(eShopRewardType::Gold, eShopRewardType::Gem));
}

TEST_F(Lookups, DrawsFollowTheirWeights)
{
    // Each table is set up so that the likelier result has a chance of 0.75: 7.5 of 10, 3 of 4,
    // and 75 of 100. Item 3 of the reward group must stay out of the last total.
    setTable<MercenaryShopProbabilityRow>("C S; 7.5 2.5");
    setTable<BoosterShopProbabilityRow>("itemId probabilities; 20 3; 21 1; 22 0");
    setTable<ExploreRewardRow>("groupId itemId probability; 1 2 75; 1 2 25; 1 3 100");
    EXPECT_EQ(getRow<MercenaryShopProbabilityRow>(1)->getProbability(eGrade::C).toDouble(), 0.75);

    const std::function<bool()> drawsTheLikelier[] = {
        [] { return getTable<MercenaryShopProbabilityTable>().drawGrade(1) == eGrade::C; },
        [] { return getTable<BoosterProbabilityTable>().drawBooster() == 20; },
        [] { return getTable<ExploreRewardTable>().draw(1, 2)->m_id == 1; },
    };
    for (const auto& draw : drawsTheLikelier) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i)
            hits += draw();
        // The standard deviation of 1000 such draws is about 14, so a margin of 50 leaves room for
        // chance but still catches equal weights.
        EXPECT_NEAR(hits, 750, 50);
    }
}

TEST_F(Lookups, AMercenaryDrawKeepsToItsGradeAndExclusions)
{
    setTable<MercenaryRow>("grade; D; C; C");
    // Row 3 is the one C left once row 2 is excluded. Repeating the draw makes it unlikely that a
    // broken exclusion passes by luck.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(getTable<MercenaryTable>().draw(eGrade::C, {2})->m_id, 3);
    EXPECT_FALSE(getTable<MercenaryTable>().draw(eGrade::S));
    EXPECT_THAT(takeErrors(), HasSubstr("count is zero, grade S"));
}

TEST_F(Lookups, AResourcePathJoinsFolderNameAndModelNumber)
{
    setTable<PathRow>("path; Models");
    setTable<ResourceRow>("id filename pathId; 1 Bare 0; 700 Miner_{0} 1");
    // A pathId of 0 means no folder, so there is no leading slash either.
    EXPECT_EQ(tables().getResourcePath(1), "Bare");
    EXPECT_EQ(tables().getEntityModelPath(eResource::Miner, 3), "Models/Miner_3");
}

TEST_F(Lookups, AMissionIsDescribedByItsKind)
{
    setString("with", "With {0}");
    setString("offensive", "attackers");
    setTable<MercenaryRow>(R"(id name; 101 "Old Rook")");
    // The kind of mission decides what fills the placeholder: the reward row's value for a time
    // limit, a translated word for a type of mercenary, and the row's name for a particular one.
    // The second argument of the calls below counts the missions from 0.
    setTable<WormHoleMissionRow>(R"(missionType                     typeArgue descId
                                    TimeLimit                       0         1
                                    ExclucdeSpecificTypeOfMercenary 3         1
                                    InclucdeSpecificMercenary       101       1)");
    setTable<WormHoleRewardRow>("battleMissionIds values; 1,2,3 90,2,101");
    EXPECT_EQ(tables().getWrmHoleRewradDesc(1, 0), "With 90");
    EXPECT_EQ(tables().getWrmHoleRewradDesc(1, 1), "With attackers");
    EXPECT_EQ(tables().getWrmHoleRewradDesc(1, 2), "With Old Rook");
}

TEST_F(Lookups, LackingGemsHaveAWordingOfTheirOwn)
{
    setString("gem", "gems");
    setString("dna", "DNA");
    setString("not_enough_currency", "Too little {0}");
    setString("not_enough_currency02", "Too few {0}");
    setString("move_to_shop", "Shop?");
    EXPECT_EQ(StringHelper::toNotEnoughCurrency(eCurrency::DNA), "Too little DNA");
    // The longer form adds the shop question on a line of its own, and gems pick the text with the
    // 02 suffix.
    EXPECT_EQ(StringHelper::toNotEnoughCurrencyDesc(eCurrency::Gem), "Too few gems\nShop?");
}

} // namespace
} // namespace orefall
