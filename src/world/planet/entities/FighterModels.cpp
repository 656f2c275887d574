/*
 * Changes how pooled models look during play and puts the look back before they return to the
 * pool. An alien's focus adds an outline material and an arrow, and a mercenary's destroyed look
 * swaps its materials. Both keep the originals in a list that is filled only while the change is
 * on, and their onDispose undoes it before the base class disposes of the model. The turret model
 * and the numbered pad are reset in initialize instead. Material changes go through the renderers
 * of materialDamageEffecter().
 */
#include "world/planet/entities/FighterModels.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/UIGauge.h"
#include "ui/battle/UINormalPlanetScene.h"

namespace orefall {

REGISTER_COMPONENT(AlienModel);
REGISTER_COMPONENT(MercenaryModel);
REGISTER_COMPONENT(DroneModel);
REGISTER_COMPONENT(TurretModel);
REGISTER_COMPONENT(TurretBaseSpot);

void AlienModel::describe(Fields& fields)
{
    CharacterModel::describe(fields);
    fields("m_focusedArrow", m_focusedArrow);
}

void AlienModel::setFocused(bool isFocused)
{
    // Stores the new state and compares it with the old one, so a repeated call stops here. A
    // second showFocus in a row would save the outlined lists as the originals and add the outline
    // twice.
    if (std::exchange(m_isFocussed, isFocused) == isFocused)
        return;
    if (isFocused)
        showFocus();
    else
        hideFocus();
}

void AlienModel::showFocus()
{
    const Ptr<Material> outline = GameResourceHelper::instance()->loadOutlineMaterial();
    for (const Ref<Renderer>& renderer : materialDamageEffecter().renderers()) {
        std::vector<Ptr<Material>> materials = renderer->materials();
        // The list is saved before the outline is added to it; hideFocus hands this copy back
        // unchanged.
        m_outlineRenderers.push_back({renderer, materials});
        materials.push_back(outline);
        renderer->setMaterials(std::move(materials));
    }
    GamePoolHelper::instance()->pop<PoolObject>(eResource::FocusedArrow, m_focusedArrow,
                                                bound([this](Ref<PoolObject> arrow) {
                                                    // The arrow may arrive after the focus has changed.
                                                    // If focus is lost by then, the arrow is disposed of
                                                    // at once. If focus went off and on again while two
                                                    // requests were open, the first arrow is kept and
                                                    // the second disposed of.
                                                    if (m_isFocussed && !m_focusedArrowObject)
                                                        m_focusedArrowObject = arrow;
                                                    else if (arrow)
                                                        arrow->Dispose();
                                                }));
}

void AlienModel::hideFocus()
{
    for (const OutLineRenderer& outlined : m_outlineRenderers)
        outlined.renderer->setMaterials(outlined.oriMaterials);
    m_outlineRenderers.clear();
    if (const Ref<PoolObject> arrow = std::exchange(m_focusedArrowObject, nullptr))
        arrow->Dispose();
}

void AlienModel::onDispose()
{
    // Goes through setFocused, so a model without focus skips the work, and an arrow still on its
    // way finds the flag false.
    setFocused(false);
    CharacterModel::onDispose();
}

void MercenaryModel::MercenaryInfoWindowPosition::describe(Fields& fields)
{
    fields("transform", transform)("isSyncScale", isSyncScale)("isSyncPosition", isSyncPosition);
}

void MercenaryModel::describe(Fields& fields)
{
    CharacterModel::describe(fields);
    fields("m_mercenaryInfoWindowPosition", m_mercenaryInfoWindowPosition)("m_maskName", m_maskName);
    fields("m_destroyedMaterial", m_destroyedMaterial)("m_groundMark", m_groundMark);
    fields("m_mercenaryBattlePosition", m_mercenaryBattlePosition);
}

void MercenaryModel::onCreate()
{
    CharacterModel::onCreate();
    // The mask renderers are picked once, by exact node name, and setGrade relies on this list.
    for (const Ref<Renderer>& renderer : materialDamageEffecter().renderers()) {
        if (renderer->node().name() == m_maskName)
            m_maskRenderers.push_back(renderer);
    }
}

void MercenaryModel::onDispose()
{
    setDestroyed(false);
    setActiveGroundMark(false);
    CharacterModel::onDispose();
}

void MercenaryModel::setGrade(eGrade grade)
{
    // The colour goes to the material that is on the mesh at this moment, so the grade belongs on
    // before setDestroyed(true) swaps it.
    const Color color = GameSettings::instance()->common.gradeColor.getColor(grade);
    for (const Ref<Renderer>& renderer : m_maskRenderers)
        renderer->material()->setColor("_Color", color);
}

void MercenaryModel::setDestroyed(bool isDead)
{
    const std::vector<Ref<Renderer>>& renderers = materialDamageEffecter().renderers();
    // Restoring comes first even when isDead is true. Otherwise a second setDestroyed(true) would
    // record the destroyed material as the original. Originals are matched to renderers by index,
    // so the renderer list must keep its order while the look is on.
    for (std::size_t index = 0; index < m_originalMaterials.size(); ++index)
        renderers[index]->setMaterial(m_originalMaterials[index]);
    m_originalMaterials.clear();
    if (!isDead || !m_destroyedMaterial)
        return;
    for (const Ref<Renderer>& renderer : renderers) {
        m_originalMaterials.push_back(renderer->material());
        renderer->setMaterial(m_destroyedMaterial);
    }
}

void MercenaryModel::setActiveGroundMark(bool isActive)
{
    // False hides the mark whatever its state, which is why cleanup can pass it freely; true acts
    // as a switch.
    m_groundMark->setActive(isActive && !m_groundMark->isActiveSelf());
}

CharacterModel::Gauges MercenaryModel::getSkillCoolTimeGauges(Uuid localUuid) const
{
    Gauges gauges = CharacterModel::getSkillCoolTimeGauges(localUuid);
    // The gauge in the battle UI is added to the base class's own, so one cooldown drives both.
    // With no such scene, or no gauge for this mercenary, the base list is returned as it is.
    if (const auto ui = UIScene::instance<UINormalPlanetScene>()) {
        if (const Ref<UIGauge> barGauge = ui->getMercenarySkillCooltimeGauge(localUuid))
            gauges.push_back(barGauge);
    }
    return gauges;
}

// An attack speed of 0.5 gives a rate of 2, and one of 2 gives 0.5. At 0 or below nothing is set
// here, which also keeps the division off zero.
void MercenaryModel::setAnimatorParameters(eMotion motion)
{
    CharacterModel::setAnimatorParameters(motion);
    // The parameter is a rate, and the attack speed a factor of the period.
    if (motion == eMotion::Attack && attackSpeed() > 0)
        setAnimatorParameter("attackspeed", 1 / attackSpeed());
}

void TurretModel::describe(Fields& fields)
{
    CharacterModel::describe(fields);
    fields("m_targetRotator", m_targetRotator);
}

void TurretModel::initialize(int id, Ref<Entity> entity)
{
    CharacterModel::initialize(id, entity);
    // A pooled turret may come back with its gun still turned. Without a separate rotator this
    // resets the model's own node.
    rotator().setLocalRotation(noRotation);
}

void TurretBaseSpot::describe(Fields& fields)
{
    PoolObject::describe(fields);
    fields("m_animator", m_animator)("m_slotNum", m_slotNum);
}

void TurretBaseSpot::initialize(int slotIndex)
{
    m_propId = slotIndex;
    // The slot index counts from 0 and the label from 1: slot 0 reads "1", while propId() stays 0.
    m_slotNum->setText(std::to_string(slotIndex + 1));
    setMotion(eMotion::Idle);
}

// Here eMotion is the pad's own enum, not the one for entities, so its numbers must suit the pad's
// animator. A pad without an animator ignores the call.
void TurretBaseSpot::setMotion(eMotion motion)
{
    if (m_animator)
        m_animator->setInt("motion", toInt(motion));
}

} // namespace orefall
