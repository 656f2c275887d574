// The planet scene's staging of the four active skills.

#include "app/services/GamePoolHelper.h"
#include "app/services/GameSoundHelper.h"
#include "framework/graphics/GraphicHelper.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/effects/ActiveSkillEffects.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

namespace {

void playForced(eSfx sound)
{
    GameSoundHelper::instance()->playSingle(sound, true);
}

} // namespace

void NormalPlanetScene::stageActiveSkill(eActiveSkill skill, Vec3 target)
{
    // Only effects left from the last use of this same skill are cleared; those of the other
    // skills play on. The shield and the healing then act at once, while the two bombs do so at
    // the end of a chain of callbacks.
    disposeEffects(skill);
    switch (skill) {
    case eActiveSkill::EnergyShield:
        playForced(eSfx::EnergyShield_Expanding);
        NormalPlanetEntityManager::instance()->doExpandEnergyShield(target);
        break;
    case eActiveSkill::Restore:
        playForced(eSfx::Mece_Skill_Healing);
        NormalPlanetEntityManager::instance()->doRecoverSkill(target);
        break;
    case eActiveSkill::QuantumBomb:
        popBombEffect(eResource::QuantumBombEffect, target,
                      [this, target](Ref<SkillEffect> effect) { callAirStrike(effect, target); });
        break;
    case eActiveSkill::Nuclear:
        popBombEffect(eResource::NuclearExplosion, target,
                      [this, target](Ref<SkillEffect> effect) { dropNuclearMissile(effect, target); });
        break;
    case eActiveSkill::None: break;
    }
}

void NormalPlanetScene::disposeEffects(eActiveSkill skillType)
{
    // The list is emptied before its effects are disposed of, so it does not keep hold of them and
    // a second call finds nothing.
    for (const Ref<SkillEffect>& effect : std::exchange(m_activeSkillEffects[skillType], {}))
        effect->Dispose();
}

void NormalPlanetScene::popBombEffect(EnumKey resourceId, Vec3 target, std::function<void(Ref<SkillEffect>)> callback)
{
    // Captures copies, because the pool may answer after popBombEffect has returned.
    const auto place = [this, target, callback](Ref<SkillEffect> effect) {
        if (!effect)
            return;
        if (effect->isChild())
            GraphicHelper::setParent(&node(), &effect->node());
        // Set after the change of parent, so the effect ends up at the target whatever that change
        // did to its place.
        effect->node().setPosition(target);
        // The effect is held still here; the missile's or the craft's callback plays it later.
        effect->stop();
        callback(effect);
    };
    GamePoolHelper::instance()->pop<SkillEffect>(resourceId, bound(place));
}

void NormalPlanetScene::dropNuclearMissile(Ref<SkillEffect> effect, Vec3 target)
{
    const auto drop = [this, effect, target](Ref<NuclearMissile> missile) {
        if (!missile)
            return;
        // The explosion, its sound and the damage all wait for the missile's callback. The effect
        // is listed only then, so disposeEffects does not take one that still waits for its
        // missile.
        missile->startDropMissile(target, bound([this, effect, target, missile] {
                                      effect->play();
                                      missile->Dispose();
                                      m_activeSkillEffects[eActiveSkill::Nuclear].push_back(effect);
                                      playForced(eSfx::Nuclear_Explosion);
                                      NormalPlanetEntityManager::instance()->doNuclearBomb(target);
                                  }));
    };
    GamePoolHelper::instance()->pop<NuclearMissile>(eResource::NuclearMissile, bound(drop));
}

void NormalPlanetScene::callAirStrike(Ref<SkillEffect> effect, Vec3 target)
{
    const auto fly = [this, effect, target](Ref<AirStrikeCraft> craft) {
        if (!craft)
            return;
        playForced(eSfx::AirStrike_Moving);
        craft->startMoveCraft(target, bound([this, effect, target, craft] {
                                  const Vec3 drop = craft->dropPoint()->localPosition();
                                  // Height comes from the craft, while the drop point's offset
                                  // counts only in y and z. With the target at (10, 0, 20), the
                                  // craft at height 15 and an offset of (3, -1, 2), the effect
                                  // starts at (10, 14, 22).
                                  effect->node().setPosition(
                                      {target.x, craft->node().position().y + drop.y, target.z + drop.z});
                                  effect->play();
                                  m_activeSkillEffects[eActiveSkill::QuantumBomb].push_back(effect);
                                  // Unlike the nuclear bomb, the damage does not come with play()
                                  // but with the effect's next action. It falls on the original
                                  // target, not on the shifted place of the effect, and the lambda
                                  // needs nothing but that target.
                                  effect->waitNextAction([target] {
                                      playForced(eSfx::AirStrike_Explosion);
                                      NormalPlanetEntityManager::instance()->doQuantumBomb(target);
                                  });
                              }));
    };
    GamePoolHelper::instance()->pop<AirStrikeCraft>(eResource::AirStrikeCraft, bound(fly));
}

} // namespace orefall
