#pragma once

#include "data/enums/Unit.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"

namespace orefall {

class Character;
struct SkillRow;

/// When a skill that is ready goes off.
namespace SkillTrigger {
/// Always true for a row without a trigger.
bool isActivated(const Character& character, const SkillRow& skillRow);
} // namespace SkillTrigger

/// Who gets a skill's buff.
namespace SkillTargetFinder {
/// Narrows the candidates, and never gives the caster. Only `Closest` heeds `findCount`; negative is no limit.
std::vector<Ref<Character>> find(eSkillTargetFinderType type, const Character& caster, int findCount,
                                 std::vector<Ref<Character>> candidates);
} // namespace SkillTargetFinder

} // namespace orefall
