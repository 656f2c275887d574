/*
 * Checks the upgrading of active skills and laboratory nodes, and the making and firing of bombs.
 * The tests follow an upgrade from its unlock condition and DNA price to its effects: what it
 * opens, which quest it advances, and how it changes ships, drones, mercenaries and boosts that
 * exist already. StageBattle takes the place of a running battle and records the skills the server
 * stages in it. The DNA left at the end, out of 50 at the start unless set otherwise, shows that
 * refused upgrades cost nothing.
 */
#include "data/tables/QuestTables.h"
#include "model/Battlefield.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

/// A battle on wormhole stage 1 that notes what is staged.
struct StageBattle : Battlefield {
    // Registers itself as the current battle, which is where the server stages skills. The
    // destructor unregisters it, so the object must stay in scope while skills are fired.
    StageBattle() { setCurrent(this); }
    ~StageBattle() override { setCurrent(nullptr); }

    void stageActiveSkill(eActiveSkill skill, Vec3) override { staged.push_back(skill); }
    int wormHoleStageId() const override { return 1; }

    std::vector<eActiveSkill> staged;
};

class ResearchHandlersTest : public ServerTest {
protected:
    static Req_UpgradeActiveSkillAbility skill(int rowId) { return {.activeSkillAilityId = rowId}; }
    static Req_UpgradeLaboratoryAbility research(int rowId) { return {.laboratoryId = rowId}; }
    // Returns the stock the server itself holds and not a copy, so setCount on it changes what
    // later requests find.
    static Ptr<LocalItem> bombs() { return succeed(Req_GetActiveSkillItem{})->item; }
};

TEST_F(ResearchHandlersTest, ABombIsMadeShortenedCollectedAndFired)
{
    constexpr auto nuclear = eActiveSkill::Nuclear;
    bombs()->setCount(0);
    succeed(skill(41));
    EXPECT_EQ(bombs()->count(), 1);
    EXPECT_EQ(currency(eCurrency::DNA), 40);

    // Before production starts the answer is a plain duration of 3600 seconds. Once a bomb is
    // being made, coolTime is a point in time, and the same request cuts the remaining 3600
    // seconds to 1800.
    EXPECT_EQ(succeed(Req_SaveManufacturingTime{.activeSkillType = nuclear})->coolTime, 3600);
    EXPECT_NEAR(secondsUntil(succeed(Req_ManufactureActiveSkillItem{.activeSkillType = nuclear})->coolTime), 3600, 1);
    EXPECT_NEAR(secondsUntil(succeed(Req_SaveManufacturingTime{.activeSkillType = nuclear})->coolTime), 1800, 1);
    Clock::advance(1801);
    const auto collected = succeed(Req_AddActiveSkillItem{.skillType = nuclear});
    EXPECT_EQ(collected->item->count(), 2);
    EXPECT_EQ(collected->ability->itemBuildStatus, eActiveSkillItemStatus::Available);
    EXPECT_TRUE(collected->ability->isPossibleShowAd());

    StageBattle battle;
    // Two bombs are in stock. The third request succeeds as well but stages nothing, which is why
    // the recorded list has two bombs in front of Restore.
    for (const int left : {1, 0, 0})
        EXPECT_EQ(succeed(Req_OperateActiveSkills{.useValue = 1, .skillType = nuclear})->nuclearBombCount, left);
    succeed(Req_OperateActiveSkills{.skillType = eActiveSkill::Restore});
    EXPECT_EQ(battle.staged, (std::vector{nuclear, nuclear, eActiveSkill::Restore}));
    // The use is noted on stage 1, the number StageBattle reports.
    EXPECT_TRUE(stage(1)->checkUseActiveSkill(nuclear));
}

TEST_F(ResearchHandlersTest, CollectingNeitherPassesTheMaximumNorLowersTheStock)
{
    // The maximum is 2. A stock already at 2 does not grow, and one of 5, above the maximum, is
    // not cut down to it.
    for (const int held : {2, 5}) {
        bombs()->setCount(held);
        EXPECT_EQ(succeed(Req_AddActiveSkillItem{.skillType = eActiveSkill::Nuclear})->item->count(), held);
    }
    EXPECT_EQ(errorOf(Req_AddActiveSkillItem{.skillType = eActiveSkill::Restore}), eError::FailedFindRow);
}

TEST_F(ResearchHandlersTest, SkillLevelsUnlockOthersAdvanceTheirQuestAndStopAtTheMaximum)
{
    setTable<QuestTypeRow>("type clearValueApplyType; UpgradeActiveSkill SetCurrentValue");
    setTable<QuestRow>("questTypeId typeArg questValue; 1 32 3");
    // The quest has to be set up again after its tables are replaced, so that it is built from the
    // new row: skill 32 up to level 3.
    recordOf<LocalQuestData>()->initQuest();

    EXPECT_EQ(errorOf(skill(33)), eError::NotEnoughUnlockCondition);
    // Skill 32 goes from level 1 to 2. That already satisfies the condition of 33, which was
    // refused just before.
    const auto raised = succeed(skill(32));
    EXPECT_TRUE(raised->isUpdateQuest);
    std::vector<int> openIds;
    for (const auto& ability : raised->unlockActiveSkillAbilities)
        openIds.push_back(ability->activeSkillAbilityId);
    EXPECT_EQ(openIds, (std::vector{31, 32, 33}));

    succeed(skill(32));
    EXPECT_TRUE(quest()->isClear());
    EXPECT_EQ(errorOf(skill(32)), eError::MaxUpgradeLevel);
    EXPECT_EQ(errorOf(skill(31)), eError::MaxUpgradeLevel);
    // The two successful upgrades cost 10 and 15, and the refused ones took nothing.
    EXPECT_EQ(currency(eCurrency::DNA), 50 - 10 - 15);
}

TEST_F(ResearchHandlersTest, FinishingANodeOpensThoseAfterIt)
{
    EXPECT_EQ(errorOf(research(2)), eError::NotEnoughUnlockCondition);
    // Node 1 has two levels. The first opens nothing, and the second finishes it and opens the two
    // nodes that depend on it.
    EXPECT_TRUE(succeed(research(1))->unlockLaboratoryAbilities.empty());
    EXPECT_EQ(succeed(Req_GetLaboratoryUnlockConditions{.laboratoryId = 2})->unlockConditionIds, std::vector{1});
    EXPECT_EQ(succeed(research(1))->unlockLaboratoryAbilities.size(), 2u);
    EXPECT_EQ(errorOf(research(1)), eError::MaxUpgradeLevel);
    succeed(research(2));
    succeed(research(2));
    EXPECT_EQ(errorOf(research(2)), eError::NotEnoughDNA);
    EXPECT_EQ(currency(eCurrency::DNA), 0);
}

TEST_F(ResearchHandlersTest, ResearchReachesWhatThePlayerOwnsAlready)
{
    GameRecords::addColony(2);
    const auto mercenary = addMercenary(101);
    setCurrency(eCurrency::DNA, 1000);
    // Node 1 appears twice because the others need it finished. The ship, drones and mercenary
    // were all there before, so the research must be applied to existing objects and not just to
    // ones created later.
    for (const int node : {1, 1, 3, 4, 5, 6, 7})
        succeed(research(node));

    EXPECT_EQ(hub(4)->dock()->transportShips()->lastAbilities().getBigIntegerValue(eAbility::PayLoad), 1200);
    EXPECT_EQ(planet(5)->drones()->maxHealth(), 125);
    EXPECT_EQ(mercenary->lastAbilities().getIntValue(eAbility::AttackPower), 15);
    EXPECT_NEAR(secondsUntil(succeed(Req_ActiveMainBoost{})->boost->mainBoost()->coolTime), 4200, 1);
    // Research adds 25 percent and the main boost multiplies by 3: 100 becomes 125 and then 375.
    // The boost has to be activated first, as the expectation above does.
    EXPECT_EQ(GameLocalProtocol::applyEarnMineralBuffer(100), 125 * 3);
}

TEST_F(ResearchHandlersTest, ANodeMayChangeAShipAndOneWithoutLevelsTakesNothing)
{
    // Node 21 replaces the cargo ship by number 3 and does not add to anything. Node 22 allows
    // zero levels, so it counts as finished from the start and leaves the DNA at 50 - 10 = 40.
    setTable(eTable::Laboratory, R"(
        id  appliedEntityType  abilityType1    valueApplyType1  valuePerLevel1  maxLevel  initialUpgradeDNA
        21  CargoShip          ChangeResource  ReplaceQuantity  3               1         10
        22  CargoShip          IncPayLoad      IncPercentage    10              0         10
    )");
    EXPECT_EQ(succeed(research(21))->changeResource->resourceId, 3);
    EXPECT_EQ(stored("Game").at("m_cargoShipId").asInt(), 3);
    EXPECT_EQ(errorOf(research(22)), eError::MaxUpgradeLevel);
    EXPECT_EQ(currency(eCurrency::DNA), 40);
}

} // namespace
} // namespace orefall
