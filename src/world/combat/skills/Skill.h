#pragma once

#include "data/enums/Unit.h"
#include "engine/scene/Node.h"
#include "framework/core/Uuid.h"
#include "world/combat/Damage.h"

namespace CorvaneHelper {
class UIGauge;
}

namespace orefall {

class BulletMachine;
class Character;
class SkillEffect;
class SkillTrigger;
struct SkillRow;

/// A character's own skill, on its model: it fills a cool time, waits for its trigger, and has the AI play it.
class Skill : public Component {
public:
    void describe(Fields& fields) override;

    void initialize(Ref<Character> character, int skillId, std::vector<Ref<UIGauge>> coolTimeGauges);
    void startBattle(Ref<Character> character);
    void endBattle() { m_coUpdate.stop(); }

    /// Plays the skill's motion and calls back at its end; never for a dead character.
    void run(Ref<Character> character, std::function<void()> callback);
    /// Applies the skill, at the event inside its motion.
    void active(Ref<Character> character, Damage damage);
    /// Its goal was lost before `run`: the skill stays ready and waits for its trigger again.
    void rearm(Ref<Character> character);
    /// For a model that goes back to its pool: ends a running skill, and gives its effects back at once.
    void interrupt();

    bool isEnableSkill() const;
    /// From the trigger to the end of the motion.
    bool isRun() const { return m_isRun; }

private:
    using Effects = std::vector<Ref<SkillEffect>>;

    Routine coUpdateCoolTime(Ref<Character> character);
    Routine coPollTrigger(Ref<Character> character, float delay);
    Routine coRun(Ref<Character> character, std::function<void()> callback);
    void end(void (SkillEffect::*disposeEffect)());
    void loadEffect(int effectId, const std::vector<Ref<Node>>& points, Effects& keptEffects);

    /// The side and kinds that the skill is for: the caster's own, or its enemies.
    std::pair<eTeam, eEntity> getFindTeamAndEntityType(const Character& caster) const;
    /// Those whom the skill is for, in the leaves around a ground point.
    std::vector<Ref<Character>> findTargets(const Character& caster, Vec2 center, float radius) const;
    void activeCircleArea(const Character& caster, Vec2 center, int activeCount, Damage damage) const;
    void activeLineArea(const Character& caster, Damage damage) const;
    /// Inside the strip that starts at the line marker, runs along its forward and is centred on it.
    bool isTargetInLineArea(const Character& target) const;
    void fireBullet(const Character& caster, Damage damage) const;
    void setBuff(Character& caster) const;

    Ref<Node> m_lineAreaDummy;
    std::vector<Ref<Node>> m_castingPoints;
    std::vector<Ref<Node>> m_activePoints;
    Ref<BulletMachine> m_bulletMachine;

    std::vector<Ref<UIGauge>> m_coolTimeGauges;
    Ptr<const SkillRow> m_skillRow;
    Ptr<SkillTrigger> m_skillTrigger;
    float m_coolTime = 0; ///< Seconds filled so far.
    bool m_isRun = false;
    bool m_isPlaying = false; ///< During the motion.
    RoutineHandle m_coUpdate;
    Effects m_castingEffects;
    Effects m_activeEffects;
};

} // namespace orefall
