/*
 * Decides when a ready skill goes off and which characters it picks out of a list of candidates.
 * Both halves work alike: `create` maps an enum value to a strategy object, and the caller then
 * uses only the base interface. The strategies hold no state, so each answer rests on the
 * arguments and on what `TerrainManager` finds at that moment. The finders take the candidates by
 * value, so they trim and sort a list of their own.
 */
#include "world/combat/skills/SkillTargets.h"

#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "model/GameHelper.h"
#include "world/combat/ai/Targeting.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/entities/Character.h"

namespace orefall {

Ptr<SkillTrigger> SkillTrigger::create(eSkillTriggerType triggerType)
{
    switch (triggerType) {
    case eSkillTriggerType::IsEnemyInSkillRange: return makePtr<SkillTriggerIsEnemyInSkillRange>();
    case eSkillTriggerType::IsMercenaryNotPerfectHealth: return makePtr<SkillTriggerIsMercenaryNotPerfectHealth>();
    default: return makePtr<SkillTrigger>();
    }
}

bool SkillTrigger::isActivated(const Character&, const SkillRow&) const
{
    return true;
}

bool SkillTriggerIsEnemyInSkillRange::isActivated(const Character& character, const SkillRow& skillRow) const
{
    const eTeam team = character.team();
    // An empty `Uuid` means that nobody was found, so anything else is an enemy in range.
    return TerrainManager::instance()->findClosestEntityUuid(GameHelper::getOppositeTeam(team),
                                                             GameHelper::getOppositeEntityType(team),
                                                             character.position2(), skillRow.m_skillRangeWidth)
        != Uuid();
}

bool SkillTriggerIsMercenaryNotPerfectHealth::isActivated(const Character& character, const SkillRow& skillRow) const
{
    const std::vector<Uuid> allies = TerrainManager::instance()->findEntities(
        character.team(), character.type(), character.position2(), skillRow.m_skillRangeWidth);
    return std::ranges::any_of(allies, [](Uuid uuid) {
        const Ref<Character> ally = findLiving(uuid);
        // An id whose character is no longer living gives null here and does not count as wounded.
        return ally && !ally->isMaxHp();
    });
}

Ptr<SkillTargetFinder> SkillTargetFinder::create(eSkillTargetFinderType targetFinderType)
{
    switch (targetFinderType) {
    case eSkillTargetFinderType::Closest: return makePtr<SkillClosestTargetFinder>();
    case eSkillTargetFinderType::MinHealth: return makePtr<SkillMinHealthTargetFinder>();
    default: return makePtr<SkillAllTargetFinder>();
    }
}

std::vector<Ref<Character>> SkillAllTargetFinder::find(const Character& caster, int,
                                                       std::vector<Ref<Character>> candidates) const
{
    std::erase(candidates, &caster);
    return candidates;
}

std::vector<Ref<Character>> SkillClosestTargetFinder::find(const Character& caster, int findCount,
                                                           std::vector<Ref<Character>> candidates) const
{
    std::erase(candidates, &caster);
    std::ranges::stable_sort(candidates, {}, [&](const Ref<Character>& other) {
        return glm::distance(other->position3(), caster.position3());
    });
    // The size check keeps `resize` from padding the list with null references: of 5 candidates, a
    // count of 2 leaves 2, a count of 8 leaves all 5, and 0 leaves none.
    if (findCount >= 0 && findCount < std::ssize(candidates))
        candidates.resize(findCount);
    return candidates;
}

std::vector<Ref<Character>> SkillMinHealthTargetFinder::find(const Character& caster, int,
                                                             std::vector<Ref<Character>> candidates) const
{
    std::erase(candidates, &caster);
    // Compares the bare `hp()` without regard to the maximum: 25 of 25 is taken before 30 of 1000.
    const auto least =
        std::ranges::min_element(candidates, {}, [](const Ref<Character>& other) { return other->hp(); });
    if (least == candidates.end())
        return {};
    return {*least};
}

} // namespace orefall
