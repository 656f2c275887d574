/*
 * Covers what a player builds up over time: mercenaries and their line-up, research, skills,
 * boosts, quests and expeditions. Research reaches units only when their abilities are worked out
 * again, which is why the laboratory is handed to the calls that create or upgrade them. Several
 * tests repeat an action or restart in between, to show that an effect counts once and that limits
 * hold. Waits again depend on the simulated Clock, which a test advances to let boosts run out.
 */
#include "data/tables/QuestTables.h"
#include "data/tables/ResearchTables.h"
#include "model/GrantResults.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "support/model/ModelTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using ProgressTest = ModelTest;

// 101, 102 and 107 are one kind in different grades, so only the first 102 and then 201 are new.
// The catalog ends with two entries.
TEST_F(ProgressTest, OnlyTheFirstOfAKindIsNewWhateverItsGrade)
{
    const auto catalog = recordOf<LocalCatalogData>()->mercenaryCatalogs();
    std::vector<bool> isNew;
    for (const int id : {102, 102, 101, 107, 201}) {
        Ptr<LocalAddMercenaryResult> result;
        const auto mercenary = barracks()->addMercenary(id, catalog, laboratory(), result);
        EXPECT_EQ(result->mercenaryUuid, mercenary->uuid());
        EXPECT_EQ(result->isNew, mercenary->isNew());
        isNew.push_back(result->isNew);
    }
    EXPECT_THAT(isNew, ElementsAre(true, false, false, false, true));
    EXPECT_EQ(catalog->memberCount(), 2);
    // The kind is filed under 101, although 102 was the first to arrive.
    EXPECT_EQ(catalog->findMember(101)->grade(), eGrade::C);

    Ptr<LocalAddMercenaryResult> drawn;
    EXPECT_EQ(barracks()->draw(catalog, laboratory(), drawn)->grade(), eGrade::C);
}

TEST_F(ProgressTest, TheCountOfAnIdFollowsTheList)
{
    const Uuid first = addMercenary(101)->uuid();
    const Uuid second = addMercenary(101)->uuid();
    EXPECT_EQ(barracks()->findMercenaryCount(101), 2);
    EXPECT_TRUE(barracks()->removeMercenary(first));
    // A second removal of the same mercenary fails and must not lower the count again.
    EXPECT_FALSE(barracks()->removeMercenary(first));
    EXPECT_EQ(barracks()->findMercenaryCount(101), 1);
    EXPECT_TRUE(barracks()->removeMercenary(second));
    // With the last one gone the id has no entry, and the answer is -1, not 0.
    EXPECT_EQ(barracks()->findMercenaryCount(101), -1);
    EXPECT_EQ(barracks()->mercenaryCount(), 0);
}

TEST_F(ProgressTest, SynthesisCountsLivingTriplesBelowTheTopGrade)
{
    // Seven of 101 make two triples with one left over. The pairs of 102 and 201 and the single
    // 202 make none, and three of 107 do not count because they have the top grade.
    for (const int id : {101, 101, 101, 101, 101, 101, 101, 102, 102, 202, 107, 107, 107, 201, 201})
        addMercenary(id);
    // The third 201 is dead and completes no triple. Once it recovers the count goes from 2 to 3.
    const auto third = addMercenary(201);
    third->setEntityDead();
    barracks()->checkEnableSynthesisCount();
    EXPECT_EQ(barracks()->enableSynthesisCount(), 2);

    third->recovery();
    barracks()->checkEnableSynthesisCount();
    EXPECT_EQ(barracks()->enableSynthesisCount(), 3);
}

TEST_F(ProgressTest, MercenariesRankByPowerThenKindThenArrival)
{
    const auto support = addMercenary(301);
    const auto early = addMercenary(101);
    const auto late = addMercenary(101);
    const auto farReaching = addMercenary(201);
    const auto fallen = addMercenary(102);
    fallen->setEntityDead();

    // Death does not matter for this order, so the fallen 102 leads by its power. Mercenaries 101
    // are equal in power and kind, and the earlier arrival comes first.
    EXPECT_THAT(LocalBarracks::sortOrderByBattlePower(barracks()->getMercenaries()),
                ElementsAre(fallen, farReaching, early, late, support));
    // This search skips the dead, and of two equals it returns the later one, the reverse of the
    // order above.
    EXPECT_EQ(barracks()->findHighestBattlePowerMercenary(eAttackType::Defensive), late);
}

TEST_F(ProgressTest, AMercenaryLevelsUpWithinItsMeansAndMaximum)
{
    const auto mercenary = addMercenary(101);
    const auto cores = [](int count) { return makePtr<LocalBigMoneyItem>(4, LocalItem::Type{1, 4}, count); };
    EXPECT_FALSE(mercenary->isEnableLevelUp(cores(14), 2));
    EXPECT_TRUE(mercenary->isEnableLevelUp(cores(15), 2));

    mercenary->tryLevelUp(laboratory());
    EXPECT_EQ(mercenary->health(), 120);
    // One level-up reached the maximum of 2, so no amount of cores allows another.
    EXPECT_FALSE(mercenary->isEnableLevelUp(cores(999), 2));
}

TEST_F(ProgressTest, TheLineUpHasFiveSlots)
{
    using Deployed = DeployedMercenaryHelper;
    const auto mercenary = addMercenary(101);
    Deployed::deploy(mercenary->uuid(), 1);
    // The list keeps the slot positions: a free slot is filled with an empty mercenary instead of
    // being left out or null.
    const LocalMercenaries slots = barracks()->getMercenaries(Deployed::e_uuids());
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_TRUE(slots[0]->isEmpty());
    EXPECT_EQ(slots[1], mercenary);

    // Slot 1 is taken, so 901 to 904 go to slots 0, 2, 3 and 4, and 905 finds no room.
    for (const int uuid : {901, 902, 903, 904, 905})
        Deployed::deploy(Uuid(uuid));
    EXPECT_EQ(Deployed::getDeployedIndex(Uuid(902)), 2);
    EXPECT_FALSE(Deployed::isDeployed(Uuid(905)));

    // Undeploys by slot, the next call by uuid. Either way the slot is left empty and the others
    // do not move up.
    Deployed::undeploy(0);
    Deployed::undeploy(Uuid(902));
    EXPECT_THAT(Deployed::e_uuids(), ElementsAre(Uuid(), mercenary->uuid(), Uuid(), Uuid(903), Uuid(904)));
    EXPECT_FALSE(Deployed::isDeployed(Uuid(901)) || Deployed::isDeployed(Uuid(902)));
    // 903 already stands in slot 3, and deploying it again is reported as an error.
    Deployed::deploy(Uuid(903));
    EXPECT_THAT(takeErrors(), HasSubstr("duplicated uuid 903"));
}

TEST_F(ProgressTest, ResearchCountsOnceAlsoAfterAnUpgradeAndARestart)
{
    const Uuid uuid = addMercenary(101)->uuid();
    for (const int node : {1, 1, 1, 2, 3, 4}) // Node 1 stops at its second level.
        laboratory()->upgrade(node);

    // The second round repeats the same upgrades on values that already contain the research and
    // were saved with it. If a bonus were added to the raised value instead of the original one,
    // the figures would grow in that round.
    for (int run = 0; run < 2; ++run) {
        hub(1)->dock()->upgrade(2, laboratory());
        planet(1)->upgrade(1, laboratory());
        barracks()->findMember(uuid)->updateLastAbilities(laboratory());
        restart();
        EXPECT_EQ(hub(1)->dock()->transportShips()->lastAbilities().getBigIntegerValue(eAbility::PayLoad), 250);
        EXPECT_EQ(planet(1)->drones()->maxHealth(), 125);
        // This research leaves the storage facility at its 1000, while the drones rise from 100 to
        // 125.
        EXPECT_EQ(planet(1)->storageFacility()->maxHealth(), 1000);
        EXPECT_EQ(barracks()->findMember(uuid)->lastAbilities().getIntValue(eAbility::AttackPower), 15);
    }
}

TEST_F(ProgressTest, ResearchStartsAtItsRoots)
{
    // Only nodes without a predecessor are in the list at the start, at level zero with a value of
    // 0.
    EXPECT_FALSE(laboratory()->isExistMember(2));
    EXPECT_EQ(laboratory()->findMember(1)->getValue(0).value(), "0.00");
    EXPECT_EQ(laboratory()->findMember(1)->getNextLevelValue(0).value(), "10.00");
    EXPECT_EQ(laboratory()->getFirstLocalValue(eLaboratoryAbility::IncOfflineTime).value().toInt(), 0);
    // Null tells that no node in the list gives this ability, which differs from a node that gives
    // 0 so far.
    EXPECT_FALSE(laboratory()->getFirstLocalValue(eLaboratoryAbility::IncHealth));

    laboratory()->upgrade(8);
    laboratory()->upgrade(8);
    EXPECT_EQ(laboratory()->getFirstLocalValue(eLaboratoryAbility::IncOfflineTime).value().toInt(), 7200);
}

TEST_F(ProgressTest, ASkillAbilityUnlocksWhenTheOneBeforeIsFarEnough)
{
    const auto skills = recordOf<LocalActiveSkillData>()->activeSkills();
    // Applies the condition of one table row to the ability it names and tells whether that opened
    // it. The check changes the ability's lock, so the order of the calls below matters.
    const auto unlocks = [&](int rowId) {
        const auto row = getRow<ActiveSkillRow>(rowId);
        const auto ability =
            skills->findLocalActiveSkill(row->m_activeSkillType)->findAbility(row->m_activeSkillAbilityType);
        ability->checkEnoughUnlockActiveSkillAbility(row);
        return !ability->isLock;
    };
    const auto bomb = skills->findLocalActiveSkill(eActiveSkill::QuantumBomb);
    EXPECT_THAT(skills->findMembersLinq([](const auto& skill) { return !skill->isLock(); }), ElementsAre(bomb));
    EXPECT_FALSE(unlocks(12));
    EXPECT_TRUE(unlocks(32));
    EXPECT_FALSE(unlocks(33));

    // Four purchases end at level 3, which is the maximum and also what row 33 waits for.
    for (int purchase = 0; purchase < 4; ++purchase)
        bomb->upgrade(eActiveSkillAbility::Power);
    EXPECT_EQ(bomb->getdAbilityLevel(eActiveSkillAbility::Power), 3);
    EXPECT_TRUE(unlocks(33));
}

TEST_F(ProgressTest, ABombIsBuiltShortenedAndCollected)
{
    const auto nuclear = recordOf<LocalActiveSkillData>()->activeSkills()->findLocalActiveSkill(eActiveSkill::Nuclear);
    const auto factory = nuclear->findAbility(eActiveSkillAbility::OpenLock);
    // Before production starts this field holds the length of the wait. Starting it turns the
    // field into the moment the wait ends, which is why a length of 3600 must not read as
    // finished.
    EXPECT_EQ(factory->coolTime, 3600);
    EXPECT_FALSE(factory->isCompleteManufacturing());

    factory->setCoolTime(3600);
    // Takes 2000 s off the wait: 3600 - 2000 = 1600.
    factory->saveCoolTime(2000 * Clock::ticksPerSecond);
    EXPECT_NEAR(secondsUntil(factory->coolTime), 1600, 0.01);
    EXPECT_TRUE(factory->isManufactureCoolTime());
    EXPECT_FALSE(factory->isCompleteManufacturing() || factory->isPossibleShowAd());

    // More is saved than the 1600 s left, and the end moves to now, not 400 s into the past.
    factory->saveCoolTime(2000 * Clock::ticksPerSecond);
    EXPECT_NEAR(secondsUntil(factory->coolTime), 0, 0.01);
    EXPECT_TRUE(factory->isCompleteManufacturing());
    // Collecting the bomb ends the finished state, and an advert may be shown again.
    factory->completeCoolTime(3240);
    EXPECT_FALSE(factory->isCompleteManufacturing());
    EXPECT_TRUE(factory->isPossibleShowAd());
}

// Items are added together, and research raises only the main boost. The first row gives 2 * 1.5 *
// (3 + 2) = 15, the second 3 * 1.25 = 3.75, cut to 3. Without a main boost research adds nothing,
// so the fourth row is 2 + 3 = 5, and with no boost at all the result is 0.
TEST_F(ProgressTest, ItemBoostsAddUpAndMultiplyTheMainBoost)
{
    const struct {
        int main;
        float research;
        std::vector<int> items;
        int multiple;
    } cases[] = {{2, 0.5f, {3, 2}, 15}, {3, 0.25f, {}, 3}, {2, 0, {1}, 2}, {0, 0.5f, {2, 3}, 5}, {0, 0, {}, 0}};

    for (const auto& c : cases) {
        LocalBoost boost;
        if (c.main > 0)
            boost.activeMainBoost(100, c.main, 1000);
        // The same item id is used each time, and the activations still count side by side.
        for (const int multiple : c.items)
            boost.activeItemBoost(5, 100, multiple);
        EXPECT_EQ(boost.getMultiple(c.research), c.multiple);

        // The boosts last 100 s, so one second later nothing is left of them.
        Clock::advance(101);
        EXPECT_EQ(boost.getMultiple(c.research), 0);
        EXPECT_TRUE(boost.isEmptyItemBoost());
    }
}

TEST_F(ProgressTest, TheMainBoostExtendsUpToItsMaximum)
{
    LocalBoost boost;
    boost.activeMainBoost(1000, 2, 9000);
    const std::int64_t start = boost.mainBoost()->startTime;
    // Added to what is still running: 1000 + 3600 = 4600, below the maximum of 9000.
    boost.activeMainBoost(3600, 2, 9000);
    EXPECT_NEAR(secondsUntil(boost.mainBoost()->coolTime), 4600, 0.01);
    // 4600 + 3600 = 8200 is over the maximum given here, so the wait stops at 5000. The start time
    // stays that of the first activation.
    boost.activeMainBoost(3600, 2, 5000);
    EXPECT_NEAR(secondsUntil(boost.mainBoost()->coolTime), 5000, 0.01);
    EXPECT_EQ(boost.mainBoost()->startTime, start);

    Clock::advance(9000);
    // The old boost has run out, so the new 1000 s count from now and not from its end.
    boost.activeMainBoost(1000, 2, 9000);
    EXPECT_NEAR(secondsUntil(boost.mainBoost()->coolTime), 1000, 0.01);

    boost.activeItemBoost(1, 50, 5);
    boost.activeItemBoost(2, 90, 5);
    boost.activeItemBoost(3, 70, 2);
    // Items 1 and 2 both multiply by 5, and the one that lasts longer is returned.
    EXPECT_EQ(boost.getMaxMultipleItemBoost()->itemId, 2);
    EXPECT_EQ(boost.getMinCoolTimeItemBoost()->itemId, 1);
}

TEST_F(ProgressTest, AQuestMovesOnlyWithItsOwnEvents)
{
    bool isUpdate = false;
    // The event is right but the dock is not; the next call has the right number but another
    // event. Neither may set the flag or move the quest.
    quest()->check(eQuest::BuildDock, 3, 1, isUpdate);
    quest()->check(eQuest::Occupation, 2, 1, isUpdate);
    EXPECT_FALSE(isUpdate || quest()->isClear());
    // Building counts as one step whatever amount is passed, so 50 still gives 1.
    quest()->check(eQuest::BuildDock, 2, 50, isUpdate);
    EXPECT_TRUE(isUpdate);
    EXPECT_EQ(quest()->curValue(), 1);

    // This quest keeps the highest value reached: 5 stays when 3 follows.
    quest()->initialize(getRow<QuestRow>(3), getRow<QuestTypeRow>(4), 1);
    quest()->check(eQuest::UpgradeShaft, 1, 5, isUpdate);
    quest()->check(eQuest::UpgradeShaft, 1, 3, isUpdate);
    EXPECT_EQ(quest()->curValue(), 5);

    quest()->setEndAllQuiest();
    // With no quests left the id is 0, and the quest reads as cleared.
    EXPECT_EQ(quest()->questId(), 0);
    EXPECT_TRUE(quest()->isClear());
}

TEST_F(ProgressTest, AnExpeditionDrawsOneRewardForEachItemOfItsGroup)
{
    const auto explore = recordOf<LocalExploreData>()->findExplore(2);
    explore->initRewards(2);
    // The second reward is drawn at random from two candidates, so either is accepted; the first
    // has a single candidate.
    EXPECT_THAT(explore->rewardIds(), ElementsAre(1, AnyOf(2, 3)));
    EXPECT_FALSE(recordOf<LocalExploreData>()->findExplore(9));
}

} // namespace
} // namespace orefall
