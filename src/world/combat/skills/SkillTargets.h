#pragma once

#include "data/enums/Unit.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"

namespace orefall {

class Character;
struct SkillRow;

/// When a skill that is ready goes off. The plain trigger always does.
class SkillTrigger {
public:
    virtual ~SkillTrigger() = default;

    /// Any type without a trigger of its own gives the plain one.
    static Ptr<SkillTrigger> create(eSkillTriggerType triggerType);

    virtual bool isActivated(const Character& character, const SkillRow& skillRow) const;
};

/// An enemy stands within the skill's range.
class SkillTriggerIsEnemyInSkillRange : public SkillTrigger {
public:
    bool isActivated(const Character& character, const SkillRow& skillRow) const override;
};

/// One of the caster's kind within the range, the caster included, lacks health.
class SkillTriggerIsMercenaryNotPerfectHealth : public SkillTrigger {
public:
    bool isActivated(const Character& character, const SkillRow& skillRow) const override;
};

/// Who gets a skill's buff, among the candidates. None of them ever gives the caster.
class SkillTargetFinder {
public:
    virtual ~SkillTargetFinder() = default;

    /// `None` and any unknown type give the one that takes all.
    static Ptr<SkillTargetFinder> create(eSkillTargetFinderType targetFinderType);

    /// A negative `findCount` is no limit.
    virtual std::vector<Ref<Character>> find(const Character& caster, int findCount,
                                             std::vector<Ref<Character>> candidates) const = 0;
};

/// Every candidate, in the order found.
class SkillAllTargetFinder : public SkillTargetFinder {
public:
    std::vector<Ref<Character>> find(const Character& caster, int findCount,
                                     std::vector<Ref<Character>> candidates) const override;
};

/// The `findCount` nearest to the caster; ties keep the order found.
class SkillClosestTargetFinder : public SkillTargetFinder {
public:
    std::vector<Ref<Character>> find(const Character& caster, int findCount,
                                     std::vector<Ref<Character>> candidates) const override;
};

/// The one with the least health, the first of equals.
class SkillMinHealthTargetFinder : public SkillTargetFinder {
public:
    std::vector<Ref<Character>> find(const Character& caster, int findCount,
                                     std::vector<Ref<Character>> candidates) const override;
};

} // namespace orefall
