/*
 * Runs the combat AI at three scales: a bare goal stack with logging goals, single characters
 * placed by hand, and a whole battle. The small tests set up positions, let some seconds pass and
 * then check status, target or damage. The last one fights until the enemy team is dead and then
 * counts what is still out of the pools.
 */
#include "support/game/CombatTest.h"
#include "world/combat/ai/CombatGoals.h"
#include "world/combat/ai/MoveGoals.h"
#include "world/combat/skills/SkillEffect.h"
#include "world/combat/weapons/Bullet.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/BaseCamp.h"

namespace orefall {

namespace {

/// Writes its name and each call into a log, and ends after so many updates.
class LoggedGoal : public Goal {
public:
    // The log is held by reference and shared by the goals of a test, so it has to outlive them;
    // the order of its entries is the order of the calls across goals.
    LoggedGoal(eGoal type, std::string& log, char name, int updates)
        : Goal(type)
        , m_log(log)
        , m_name(name)
        , m_updates(updates)
    {
    }

    void initialize(AI& ai, Uuid uuid, bool& isEnd) override
    {
        Goal::initialize(ai, uuid, isEnd);
        write('+');
        // A goal created with 0 updates ends while it is being initialized, which logs "s+ s-"
        // with no "s." between them.
        isEnd = m_updates == 0;
    }
    void resume(AI& ai, Uuid uuid, bool& isEnd) override
    {
        Goal::resume(ai, uuid, isEnd);
        write('^');
    }
    void update(eTeam, float, bool& isEnd) override
    {
        write('.');
        // Counts down first and then compares: a goal created with 1 ends on its first update, one
        // with 9 on its ninth.
        isEnd = --m_updates == 0;
    }
    void finalize(Uuid) override { write('-'); }

private:
    void write(char call) { m_log += {m_name, call, ' '}; }

    std::string& m_log;
    char m_name;
    int m_updates;
};

// The log shows the rules: s, queued last, runs first; x never appears because a, of the same
// kind, replaced it in the queue; b replaces the running a, which gets no "a-"; and d, interrupted
// but not ended, comes back with "^" instead of a second "+".
TEST(GoalStackTest, QueuedGoalsRunLastFirstAndReplaceTheirOwnKind)
{
    std::string log;
    AI ai;
    ai.initialize(Uuid(1), makePtr<LoggedGoal>(eGoal::Alien, log, 'd', 99));
    ai.addGoal(makePtr<LoggedGoal>(eGoal::Attack, log, 'x', 1), false);
    ai.addGoal(makePtr<LoggedGoal>(eGoal::Attack, log, 'a', 9), false);
    ai.addGoal(makePtr<LoggedGoal>(eGoal::SearchTarget, log, 's', 0), false);
    for (int i = 0; i < 3; ++i)
        ai.update(eTeam::_1, 1);
    ai.addGoal(makePtr<LoggedGoal>(eGoal::Attack, log, 'b', 1), true);
    for (int i = 0; i < 2; ++i)
        ai.update(eTeam::_1, 1);
    EXPECT_EQ(log, "d+ d. s+ s- a+ a. b+ b. b- d^ d. ");
}

using GoalsTest = CombatTest;

TEST_F(GoalsTest, AWalkerClosesInAndGoesOnToTheNextEnemy)
{
    const auto hero = mercenary(razor, {0, 0}, {.moveSpeed = 5});
    const auto first = alien(skitter, {0, 10}, {.health = 100});
    const auto second = alien(skitter, {-12, 10}, {.health = 100});
    // Copied while the alien lives, since after its death only the id is looked up.
    const Uuid firstUuid = first->uuid();
    fight(1);
    // At speed 5 one second covers at most 5 of the 10 units, so the hero is still walking and has
    // hurt nobody.
    EXPECT_EQ(hero->status(), Character::eStatus::Moving);
    EXPECT_EQ(lost(first), 0);
    fight(4.5f);
    EXPECT_FALSE(NormalPlanetEntityManager::instance()->isExist(firstUuid));
    EXPECT_EQ(hero->attackingTargetUuid(), second->uuid());
    fight(4);
    EXPECT_EQ(NormalPlanetEntityManager::instance()->getAliveEntityCount(eEntity::NormalAlien), 0);
}

TEST_F(GoalsTest, AStanderTurnsRightRoundButHoldsItsFireOutOfRange)
{
    const auto gun = turret(eTurret::Riple, {0, 0});
    const auto bug = alien({0, -25});
    act(gun, 2);
    EXPECT_LT(gun->forward().z, -0.99f);
    EXPECT_EQ(lost(bug), 0);

    // The same bug comes from 25 to 6 units away and the turret gets the same two seconds, so the
    // distance decides whether it fires.
    bug->setPosition2({0, -6});
    act(gun, 2);
    EXPECT_GT(lost(bug), 0);
}

TEST_F(GoalsTest, AnAttackTurnsItsVictimOnlyFromAMuchFartherTarget)
{
    // The biter stands 1.9 away. Against a first target at 2.4 the victim keeps its target;
    // against one at 6 it turns to the biter.
    for (const auto& [distance, isTurned] : {std::pair(2.4f, false), {6.0f, true}}) {
        const auto victim = mercenary(longshot, {0, 0});
        const auto first = alien({0, distance});
        // The victim acts before the biter exists, so it has already taken the first alien as its
        // target.
        act(victim, 0.5f);
        const auto biter = alien({0, -1.9f});
        act(biter, 0.5f);
        EXPECT_EQ(victim->attackingTargetUuid(), (isTurned ? biter : first)->uuid()) << distance;
        for (const auto& character : {victim, first, biter})
            kill(character);
    }
}

TEST_F(GoalsTest, AKnockBackCoversExactlyItsLength)
{
    const auto bug = alien({0, 0});
    bug->addGoal(GoalKnockBack::create({1, 0}), true);
    act(bug, 1);
    EXPECT_NEAR(bug->position2().x, 0.3f, 0.001f);
}

TEST_F(GoalsTest, AMoveThatGetsNowhereIsGivenUp)
{
    const auto hero = mercenary(razor, {0, 0}, {.moveSpeed = 5});
    // At speed 5 a walk of 200 would take 40 seconds, so the None after 1.1 seconds cannot mean
    // that the hero arrived.
    hero->addGoal(GoalPathMove::create({0, 200}), true);
    act(hero, 0.9f);
    EXPECT_EQ(hero->status(), Character::eStatus::Moving);
    act(hero, 0.2f);
    EXPECT_EQ(hero->status(), Character::eStatus::None);
}

TEST_F(GoalsTest, AMinerDigsCarriesAndSetsOutAgain)
{
    const auto worker = miner({0, 0}, {6, 0}).cast<Miner>();
    std::vector<eGoal> goals;
    // Stops at the sixth goal; the limit of 900 frames keeps a stuck miner from looping forever.
    for (int frame = 0; frame < 900 && goals.size() < 6; ++frame) {
        fight(frameSeconds);
        const eGoal goal = worker->ai()->getCurGoalType();
        // Records changes only, so the checks inside run on the first frame of each goal. On that
        // frame of MoveToUnload the miner does not yet count as loading.
        if (goals.empty() || goals.back() != goal) {
            goals.push_back(goal);
            EXPECT_EQ(worker->isLoadingMineral(), goal == eGoal::Unload);
            // 3 is halfway between the x of 0 and 6 given to miner().
            EXPECT_EQ(worker->position2().x > 3, goal == eGoal::Mining || goal == eGoal::MoveToUnload);
        }
    }
    using enum eGoal;
    EXPECT_EQ(goals, (std::vector{Miner, MoveToMine, Mining, MoveToUnload, Unload, MoveToMine}));
}

TEST_F(GoalsTest, ABattleOfEveryKindEndsAndLeavesNothingOutOfItsPool)
{
    NormalPlanetEntityManager& registry = *NormalPlanetEntityManager::instance();
    for (int kind = 0; kind < 9; ++kind)
        mercenary(bulwark + kind * 100, {kind * 2 - 8, -8}, {.health = 1500, .attack = 40, .moveSpeed = 3.5f});
    for (const eTurret type : {eTurret::Shotgun, eTurret::Riple, eTurret::Laser})
        turret(type, {toInt(type) * 4 - 8, -12});
    // Four rows of nine: i = 35 gives x = 8 * 2 - 8 = 8 and, by integer division, z = 8 + 3 * 2 =
    // 14.
    for (int i = 0; i < 36; ++i)
        alien(skitter + i % 3, {i % 9 * 2 - 8, 8 + i / 9 * 2}, {.health = 300, .attack = 25, .moveSpeed = 3});
    for (const int boss : {dreadclaw, gravemaw, blightmother})
        alien(boss, {boss * 5 - 25, 18}, {.health = 2000, .attack = 80, .moveSpeed = 2.4f});

    registry.startBattle();
    // Ends early once team 2 is dead; after 120 seconds without that, the check below fails.
    for (int second = 0; second < 120 && !registry.isAllDead(eTeam::_2); ++second)
        fight(1);
    EXPECT_TRUE(registry.isAllDead(eTeam::_2));

    registry.endBattle();
    // Whatever was still in flight at the end has these four seconds to return to its pool before
    // the counts.
    advance(4);
    EXPECT_EQ(countOut<Bullet>(), 0);
    EXPECT_EQ(countOut<SkillEffect>(), 0);
    EXPECT_EQ(countOut<PoolParticle>(), 0);
}

} // namespace

} // namespace orefall
