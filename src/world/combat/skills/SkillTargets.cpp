#include "world/combat/skills/SkillTargets.h"

#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "model/GameHelper.h"
#include "world/combat/ai/Targeting.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/entities/Character.h"

namespace orefall {

bool SkillTrigger::isActivated(const Character& character, const SkillRow& skillRow)
{
    const TerrainManager& terrain = *TerrainManager::instance();
    const eTeam team = character.team();
    const float radius = skillRow.m_skillRangeWidth;

    switch (skillRow.m_triggerType) {
    case eSkillTriggerType::IsEnemyInSkillRange:
        return terrain.findClosestEntityUuid(GameHelper::getOppositeTeam(team), GameHelper::getOppositeEntityType(team),
                                             character.position2(), radius)
            != Uuid();
    case eSkillTriggerType::IsMercenaryNotPerfectHealth:
        return std::ranges::any_of(terrain.findEntities(team, character.type(), character.position2(), radius),
                                   [](Uuid uuid) {
                                       const Ref<Character> ally = findLiving(uuid);
                                       return ally && !ally->isMaxHp();
                                   });
    default: return true;
    }
}

std::vector<Ref<Character>> SkillTargetFinder::find(eSkillTargetFinderType type, const Character& caster, int findCount,
                                                    std::vector<Ref<Character>> candidates)
{
    std::erase(candidates, &caster);
    const auto keepLeast = [&candidates](int count, auto measure) {
        std::ranges::stable_sort(candidates, {}, measure);
        if (count >= 0 && count < std::ssize(candidates))
            candidates.resize(count);
    };

    if (type == eSkillTargetFinderType::Closest)
        keepLeast(findCount, [&](auto& other) { return glm::distance(other->position3(), caster.position3()); });
    else if (type == eSkillTargetFinderType::MinHealth)
        keepLeast(1, [](auto& other) { return other->hp(); });
    return candidates;
}

} // namespace orefall
