// What `NormalPlanetEntityManager` does for the player: labels, taps, the camera's target and the active skills.

#include "data/enums/UIMessage.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/UnitTables.h"
#include "framework/text/StringHelper.h"
#include "server/Requests.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "world/combat/Damage.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/camera/NormalPlanetCamera.h"
#include "world/planet/entities/FighterModels.h"
#include "world/planet/entities/Fighters.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

namespace {

/// From the middle of the line outward.
constexpr std::array followedSlots{2, 3, 1, 0, 4};

/// Empty for a kind without a name.
std::string getName(eEntity type, int id)
{
    // The kind is compared as a whole, so a mask that joins several kinds yields an empty name, as
    // does a mercenary or a drone.
    if (type == eEntity::StorageFacility)
        return StringHelper::get(getRow<StorageFacilityRow>(id)->m_nameId);
    if (type == eEntity::Turret)
        return StringHelper::get(getRow<TurretRow>(id)->m_nameId);
    return {};
}

} // namespace

void NormalPlanetEntityManager::setLevelHud(eEntity type)
{
    // Each character is labelled with its own level, while the overload below puts one given level
    // on all of them.
    for (const Ref<Character>& character : getAllEntities<Character>(type))
        showLevelHud(*character, character->level());
}

void NormalPlanetEntityManager::setLevelHud(eEntity type, int level)
{
    for (const Ref<Character>& character : getAllEntities<Character>(type))
        showLevelHud(*character, level);
}

void NormalPlanetEntityManager::setLevelHudTurret(eEntity type, int level, int slotIndex)
{
    // The slot index picks out the turret, since one level applies to a single slot here and not
    // to the whole kind.
    for (const Ref<Turret>& turret : getAllEntities<Turret>(type)) {
        if (turret->turretIndex() == slotIndex)
            showLevelHud(*turret, level);
    }
}

void NormalPlanetEntityManager::showLevelHud(Character& character, int level) const
{
    // Outside Mining this leaves the labels as they are, so the loading callbacks for turrets and
    // drones can call it without checking the mode.
    if (m_normalPlanetMode != eNormalPlanetMode::Mining)
        return;
    character.setLevelHud(level);
    character.setNameHud(getName(character.type(), character.id()));
    character.fadeOutHud();
}

// A slot whose pad has not arrived or has been disposed of is null and is skipped, so an index
// into the result is not a slot index. With pads left in slots 0 and 2 there are two labels, and
// the second belongs to slot 2.
std::vector<Ref<Label>> NormalPlanetEntityManager::turretPadNumbers() const
{
    std::vector<Ref<Label>> numbers;
    for (const Ref<TurretBaseSpot>& pad : m_turretBaseModel) {
        if (pad && pad->number())
            numbers.push_back(pad->number());
    }
    return numbers;
}

void NormalPlanetEntityManager::setActiveMercenaryGroundMark(Uuid mercenaryLocalUuid)
{
    // The loop writes to every mercenary, which clears the former mark in the same pass. An id
    // that matches none of them clears all the marks.
    for (const Ref<Mercenary>& mercenary : getAllEntities<Mercenary>(eEntity::Mercenary))
        mercenary->setActiveGroundMark(mercenary->localUuid() == mercenaryLocalUuid);
}

void NormalPlanetEntityManager::fadeOutHuds()
{
    for (const auto& [uuid, entity] : m_entities)
        entity->fadeOutHud();
}

// Tries the living mercenaries in the order of followedSlots, then the storage facility's marker,
// then the camera itself. With slots 2 and 3 dead and slots 0 and 1 alive, slot 1 wins because it
// is listed before slot 0.
Vec3 NormalPlanetEntityManager::findFollowCamMercenaryPosition()
{
    const auto mercenaries = getAllEntities<Mercenary>(eEntity::Mercenary);
    for (const int slot : followedSlots) {
        for (const Ref<Mercenary>& mercenary : mercenaries) {
            if (mercenary->deplotSlotNum() == slot && !mercenary->isDead())
                return mercenary->position3();
        }
    }
    if (!isAllyAllDead())
        return getStorageSpawnPosition()->position();

    // This last case also has a side effect: it turns panning and zooming on. It returns the
    // position of the camera's own offset node, not that of an entity.
    const Ref<NormalPlanetScene> scene = NormalPlanetScene::instance();
    scene->panningZoomingCamera().setEnable(true);
    return scene->normalPlanetCameraController()->normalPlanetCamera()->mainOffset()->position();
}

void NormalPlanetEntityManager::attackToFocusTarget(Uuid targetUuid)
{
    const Ref<Character> target = getEntity<Character>(targetUuid);
    // A dead or unknown target changes nothing, so the former focus stays in place.
    if (!Character::isAlive(target))
        return;
    for (const Ref<Character>& defender : getAllEntities<Character>(defenders))
        defender->attackToFocusTarget(targetUuid);
    // The old focus has to go before the new one is set. The other way round, this call would
    // clear the new id and send the message that ends the focus.
    inactiveFocusedEntity();
    setFocusedEntity(target);
}

// The target is used without a null check, so a caller must have one in hand, as
// attackToFocusTarget does after its test.
void NormalPlanetEntityManager::setFocusedEntity(Ref<Character> target)
{
    m_focusedUuid = target->uuid();
    target->model()->setFocused(true);
    gameUI().sendMessage(eUIMessage::AttackToFocusTarget, target, true);
}

void NormalPlanetEntityManager::inactiveFocusedEntity()
{
    // The exchange empties the stored id before the lookup, so the focus is dropped even if its
    // character is dead or gone. Only a living one has a model to unmark, but the message below
    // goes out either way.
    if (const auto focused = getEntity<Character>(std::exchange(m_focusedUuid, {})); Character::isAlive(focused))
        focused->model()->setFocused(false);
    gameUI().sendMessage(eUIMessage::AttackToFocusTarget, nullptr, false);
}

void NormalPlanetEntityManager::selectToBuffTarget(Uuid targetUuid)
{
    const Ref<Character> ally = getEntity<Character>(targetUuid);
    // Any other kind, and a dead or missing character, sends no message, so the interface hears
    // only of allies that it can offer a buff.
    if (Character::isAlive(ally)
        && hasAny(ally->type(), eEntity::Turret | eEntity::Mercenary | eEntity::StorageFacility))
        gameUI().sendMessage(eUIMessage::GoBuffToSelectedAlly, ally, true);
}

void NormalPlanetEntityManager::pickToObject(Uuid targetUuid, int transportHubId)
{
    // The lookup is limited to storage facilities, so the id of any other entity opens nothing.
    if (Character::isAlive(findEntity<Character>(eEntity::StorageFacility, targetUuid)))
        pickStorage(transportHubId);
}

void NormalPlanetEntityManager::pickStorage(int transportHubId)
{
    const auto data = GameUIHelper::makeWindowData<UIStorageUpgradeWindowData>(
        eResource::UIStorageUpgradeWindow, UIWindowData::eInactiveCurrent::None, eUINormalPlanetLayer::Medium);
    data->transportHubId = transportHubId;
    gameUI().openGameWindow(data);
}

void NormalPlanetEntityManager::stageActiveSkill(eActiveSkill skill, Vec3 target)
{
    NormalPlanetScene::instance()->stageActiveSkill(skill, target);
}

int NormalPlanetEntityManager::wormHoleStageId() const
{
    // 0 stands for every mode other than WormHole.
    return m_normalPlanetMode == eNormalPlanetMode::WormHole ? NormalPlanetScene::instance()->stageId() : 0;
}

void NormalPlanetEntityManager::doNuclearBomb(Vec3 target)
{
    activeSkillCircleAreaToEntity(target, eTeam::_2, aliens, eActiveSkill::Nuclear);
}

void NormalPlanetEntityManager::doQuantumBomb(Vec3 target)
{
    activeSkillCircleAreaToEntity(target, eTeam::_2, aliens, eActiveSkill::QuantumBomb);
}

// The position is not used: the skill goes to all entities of these kinds, wherever they are.
// Miners and the storage facility are added here, while the energy shield goes to the defenders
// alone.
void NormalPlanetEntityManager::doRecoverSkill(Vec3)
{
    activeSkillBuffToEntity(defenders | eEntity::Miner | eEntity::StorageFacility, eActiveSkill::Restore);
}

void NormalPlanetEntityManager::doExpandEnergyShield(Vec3)
{
    activeSkillBuffToEntity(defenders, eActiveSkill::EnergyShield);
}

float NormalPlanetEntityManager::getSkillAbilityValue(eActiveSkill skill, eActiveSkillAbility ability)
{
    // An ability without a row counts as 0, so a bomb without a Power row carries 0 damage.
    const auto row = getTable<ActiveSkillTable>().findAbilityRow(skill, ability);
    if (!row)
        return 0;
    // The skill's level is requested at each call. If the request is refused, level 1 is used.
    const auto res = tryRequest(Req_GetActiveSkills{});
    return row->getAbilityValue(res ? res->activeSkills->findLocalActiveSkill(skill)->getdAbilityLevel(ability) : 1);
}

Damage NormalPlanetEntityManager::getSkillValue(eActiveSkill skill)
{
    const float power = getSkillAbilityValue(skill, eActiveSkillAbility::Power);
    // The same power fills both amounts. setDamage receives the whole object, but setRecovery only
    // its value field.
    return {power, power, true};
}

float NormalPlanetEntityManager::getSkillRadius(eActiveSkill skill)
{
    return getSkillAbilityValue(skill, eActiveSkillAbility::Range);
}

void NormalPlanetEntityManager::activeSkillCircleAreaToEntity(Vec3 target, eTeam team, eEntity kinds,
                                                              eActiveSkill skill)
{
    // The value is worked out once before the loop, so all targets take the same amount. The
    // search is flat: a target at (3, 5, 7) searches around (3, 7) and ignores the height.
    const Damage value = getSkillValue(skill);
    for (const Uuid uuid :
         TerrainManager::instance()->findEntities(team, kinds, {target.x, target.z}, getSkillRadius(skill)))
        applySkillToEntity(uuid, value, skill);
}

void NormalPlanetEntityManager::activeSkillBuffToEntity(eEntity kinds, eActiveSkill skill)
{
    const Damage value = getSkillValue(skill);
    for (const Uuid uuid : uuidsOf(kinds))
        applySkillToEntity(uuid, value, skill);
}

void NormalPlanetEntityManager::applySkillToEntity(Uuid uuid, const Damage& value, eActiveSkill skill)
{
    // The callers pass ids, not references, so one that no longer leads to a character is skipped
    // here.
    const Ref<Character> character = getEntity<Character>(uuid);
    if (!character)
        return;
    switch (skill) {
    case eActiveSkill::QuantumBomb:
    case eActiveSkill::Nuclear: return character->setDamage(value);
    case eActiveSkill::Restore: return character->setRecovery(value.value);
    // The shield takes the skill itself, so the amount that the caller worked out plays no part in
    // this case.
    case eActiveSkill::EnergyShield: return character->setEnergyShield(skill);
    case eActiveSkill::None: return;
    }
}

} // namespace orefall
