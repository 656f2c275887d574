/*
 * Checks skills from the cool time and the trigger through the motion to the damage, the buffs and
 * the pooled effects they leave. Tests that care about the outcome start a skill directly with
 * cast() or apply a buff with putBuff(). Those about timing let charge() fill the cool time first
 * and then hand over to act() or advance(), which lets the AI carry the skill out. A skill's
 * isRun() is the state that links these phases: it must be cleared again before the skill can
 * charge anew.
 */
#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "engine/particles/ParticleSystem.h"
#include "support/game/CombatTest.h"
#include "world/combat/ai/AI.h"
#include "world/combat/skills/Buff.h"
#include "world/combat/skills/Skill.h"
#include "world/combat/skills/SkillEffect.h"
#include "world/combat/skills/SkillTargets.h"
#include "world/planet/entities/CharacterModel.h"

#include <gmock/gmock.h>

namespace orefall {

namespace {

using testing::ElementsAre;

class SkillsTest : public CombatTest {
protected:
    static Ref<Skill> skillOf(Ref<Character> caster) { return caster->characterModel()->skill(); }

    /// Plays the skill's motion, and waits for what it launches.
    static void cast(Ref<Character> caster)
    {
        caster->runSkill({});
        advance(3);
    }

    /// Fills the cool time while the AI stands still, up to the trigger.
    static void charge(Ref<Character> caster)
    {
        caster->startBattle();
        for (int frame = 0; frame < 900 && !skillOf(caster)->isRun(); ++frame)
            step();
    }

    static void putBuff(eSkillBuffType type, float value, float seconds, Ref<Character> caster, Ref<Character> target)
    {
        SkillBuffRow row;
        row.m_buffType = type;
        // Both ends of the range are the same, which keeps the amount exact.
        row.m_value = {value, value};
        row.m_activeTime = seconds;
        Buff::create(type)->run(row, *caster, *target);
    }
};

TEST_F(SkillsTest, StrikesHitTheirAreaWithTheirPower)
{
    // One row for each strike: a spot that must be hit, the part of the damage it gets, and a spot
    // that must be spared.
    const struct {
        int caster;
        Vec2 inside;
        // The comet, for example, deals its full damage at (0, 5) but a third of it at (7, 3).
        float share;
        Vec2 outside;
    } cases[] = {
        {anvil, {-1, -1}, 1, {0, 9}},   {razor, {1, 1}, 1, {9, 0}},      {cinder, {1, 4}, 1, {0, -0.5f}},
        {longshot, {0, 10}, 1, {5, 5}}, {comet, {0, 5}, 1, {0, -5}},     {comet, {7, 3}, 1 / 3.0f, {11, 3}},
        {dreadclaw, {0, 5}, 1, {3, 3}}, {gravemaw, {-2, -2}, 1, {9, 9}}, {blightmother, {0, 4}, 1, {0, -5}},
    };
    for (const auto& [id, inside, share, outside] : cases) {
        // Alien ids lie below the mercenary ids, so the last boss id divides the two sides.
        const bool isBoss = id <= blightmother;
        const auto caster = isBoss ? alien(id, {0, 0}, {}) : mercenary(id, {0, 0});
        const auto hit = isBoss ? drone(inside) : alien(inside);
        const auto missed = isBoss ? drone(outside) : alien(outside);
        // Stands close to the one that is hit, to show that the area spares the caster's own side.
        const auto ally = isBoss ? alien(inside + 0.9f) : drone(inside + 0.9f);
        cast(caster);

        const int skillId = isBoss ? getRow<AlienRow>(id)->m_skillId : getRow<MercenaryRow>(id)->m_skillId;
        // 60 is the attack power the fighters have by default, scaled by the percentage in the
        // skill's row.
        EXPECT_NEAR(lost(hit), 60 * share * getRow<SkillRow>(skillId)->m_attackPowerPercent, 0.1f) << id;
        EXPECT_EQ(lost(missed) + lost(ally), 0) << id;
        // Clears the field, as a survivor would be struck in the next case and spoil its numbers.
        for (const auto& character : {caster, hit, missed, ally})
            kill(character);
        fight(2);
    }
}

TEST_F(SkillsTest, ABarrageDealsOneAttackForEachOfItsSixShots)
{
    const auto caster = mercenary(hailstorm, {0, 0});
    const auto bug = alien({2, 5});
    caster->setAttackingTargetUuid(bug->uuid());
    cast(caster);
    // Six shots of 60 each.
    EXPECT_EQ(lost(bug), 360);
}

TEST_F(SkillsTest, BuffSkillsReachThoseNearTheCaster)
{
    const auto ally = mercenary(razor, {3, 0});
    const auto farAlly = mercenary(razor, {25, 0});
    const auto bug = alien({0, 4});
    for (const auto& hurt : {ally, farAlly, bug})
        hurt->setDamage({5000, 5000});

    cast(mercenary(halo, {0, 0}));
    EXPECT_LT(lost(ally), 5000);
    // Both still miss their 5000: one is out of reach and the other is an enemy.
    EXPECT_EQ(lost(farAlly) + lost(bug), 10000);

    cast(mercenary(tempo, {0, -2}));
    EXPECT_LT(ally->attackTime(), farAlly->attackTime());

    const auto taunter = mercenary(bulwark, {-2, 0});
    cast(taunter);
    EXPECT_EQ(bug->attackingTargetUuid(), taunter->uuid());
    // The taunt also locks the target, so the bug can't turn to somebody nearer.
    EXPECT_FALSE(bug->isEnableChangeAttackingTarget());
}

TEST_F(SkillsTest, AHasteReplacesTheOneBeforeAndEndsOnTime)
{
    const auto hero = mercenary(razor, {0, 0});
    putBuff(eSkillBuffType::IncAttackSpeed, 0.5f, 1, hero, hero);
    EXPECT_FLOAT_EQ(hero->attackTime(), 0.5f);
    // The weaker haste takes over instead of adding up: 1 - 0.25 = 0.75.
    putBuff(eSkillBuffType::IncAttackSpeed, 0.25f, 2, hero, hero);
    // By now the first haste's second is over. Its end must not restore the attack time while the
    // second haste, which lasts 2 seconds, still runs.
    act(hero, 1.5f);
    EXPECT_FLOAT_EQ(hero->attackTime(), 0.75f);
    act(hero, 0.6f);
    EXPECT_FLOAT_EQ(hero->attackTime(), 1);
}

TEST_F(SkillsTest, AHealGrowsWithTheCastersAttack)
{
    const auto hero = mercenary(razor, {0, 0}, {.health = 100});
    hero->setDamage({50, 50});
    putBuff(eSkillBuffType::Recovery, 0.5f, 1, mercenary(halo, {3, 0}, {.attack = 40}), hero);
    // 50 left plus half of the healer's attack of 40 gives 70; the hero's own numbers play no
    // part.
    EXPECT_FLOAT_EQ(hero->hp(), 70);
}

TEST_F(SkillsTest, FindersNarrowTheCandidates)
{
    const auto caster = mercenary(halo, {0, 0}, {.health = 1});
    const auto far = mercenary(razor, {9, 0}, {.health = 5});
    const auto near = mercenary(razor, {3, 0}, {.health = 9});
    const auto middle = mercenary(razor, {6, 0}, {.health = 5});
    const auto find = [&](eSkillTargetFinderType type, int count) {
        return SkillTargetFinder::create(type)->find(*caster, count, {caster, far, near, middle});
    };
    using enum eSkillTargetFinderType;
    // The count is ignored here, and the caster is left out although it is among the candidates.
    EXPECT_THAT(find(All, 1), ElementsAre(far, near, middle));
    EXPECT_THAT(find(None, 0), ElementsAre(far, near, middle));
    EXPECT_THAT(find(Closest, 2), ElementsAre(near, middle));
    // A negative count means no limit.
    EXPECT_THAT(find(Closest, -1), ElementsAre(near, middle, far));
    // One target comes back although three were asked for. Two share the lowest health of 5 and
    // the first in the list wins; the caster's 1 does not count.
    EXPECT_THAT(find(MinHealth, 3), ElementsAre(far));
}

TEST_F(SkillsTest, AReadySkillWaitsForItsTrigger)
{
    const auto striker = mercenary(anvil, {0, 0});
    const auto healer = mercenary(halo, {20, 20});
    // Started before the charge so that the healer's cool time fills during the same frames.
    healer->startBattle();
    charge(striker);
    EXPECT_TRUE(skillOf(striker)->isEnableSkill());
    EXPECT_FALSE(skillOf(striker)->isRun() || skillOf(healer)->isRun());

    alien({0, 2});
    // The healer's own wound is enough to trigger it.
    healer->setDamage({1, 1});
    advance(0.2f);
    EXPECT_TRUE(skillOf(striker)->isRun() && skillOf(healer)->isRun());
}

TEST_F(SkillsTest, ASkillFiresAgainAndAgainThoughOrdersDropItsGoal)
{
    const auto caster = mercenary(anvil, {0, 0});
    const auto bug = alien({0, 2});
    // Stands on the other side of the caster from the focused bug, so its losses tell of the skill
    // and not of the ordered attacks.
    const auto behind = alien({0, -2.3f});
    for (int round = 0; round < 2; ++round) {
        const float before = lost(behind);
        charge(caster);
        // The order arrives while the skill is running and replaces its goal. The second round
        // fails if this leaves the skill marked as running, because charge() would then return
        // without filling anything.
        caster->attackToFocusTarget(bug->uuid());
        act(caster, 3);
        EXPECT_GT(lost(behind), before);
        EXPECT_EQ(caster->ai()->getCurGoalType(), eGoal::Attack);
    }
}

TEST_F(SkillsTest, ASkillWhoseGoalFindsNoEnemyStaysReady)
{
    const auto caster = mercenary(anvil, {0, 0});
    const auto gone = alien({0, 2});
    charge(caster);
    // The trigger has been met, but its enemy is gone before the AI gets to act.
    kill(gone);
    act(caster, 1);
    EXPECT_FALSE(skillOf(caster)->isRun());

    alien({0, 2});
    // Half a second is enough since the skill kept its charge and needs no second cool time.
    act(caster, 0.5f);
    EXPECT_EQ(caster->motion(), eMotion::Skill);
}

TEST_F(SkillsTest, ACasterThatDiesGivesItsEffectsBack)
{
    // Two moments of the same skill, both with two effects out of the pool.
    for (const float diesAfter : {0.8f, 1.55f}) {
        const auto caster = mercenary(cinder, {0, 0});
        caster->runSkill({});
        advance(diesAfter);
        EXPECT_EQ(countOut<SkillEffect>(), 2);
        kill(caster);
        fight(2);
        EXPECT_EQ(countOut<SkillEffect>(), 0);
    }
}

TEST_F(SkillsTest, AKeptEffectFadesAndIsWholeAgainAfterwards)
{
    const auto caster = mercenary(cinder, {0, 0});
    caster->runSkill({});
    // Held from the start, so that the particles can still be looked at once their node is
    // inactive.
    const auto sparks = caster->node().findInChildren<SkillEffect>()->node().findInChildren<ParticleSystem>();
    advance(caster->getMotionLength(eMotion::Skill) + 0.2f);
    EXPECT_LT(sparks->startColor().max.a, 0.8f);
    advance(1);
    // The fade must be undone when the effect is put away, or its next use would start out faint.
    EXPECT_EQ(sparks->startColor().max.a, 1);
    EXPECT_FALSE(sparks->node().isActive());
}

} // namespace

} // namespace orefall
