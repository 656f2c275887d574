/*
 * Answers questions about the research tree and carries out its upgrades. An upgrade runs through
 * the whole file: it checks the node's level and the nodes before it, takes the DNA, raises the
 * node, carries the new values into the entities they apply to, and then opens the nodes that
 * follow. The laboratory is the shared state, and the helpers read it again at each step, so it
 * must hold the new level before they run. The other handlers change nothing.
 */
#include "server/handlers/LaboratoryHandlers.h"

#include "data/tables/ResearchTables.h"

namespace orefall {

namespace {

using ChangeResource = Res_UpgradeLaboratoryAbility::ChangeResource;

/// The nodes before `row` that are locked or below their highest level.
std::vector<int> getUnlockConditionIds(const LocalLaboratory& laboratory, const LaboratoryRow& row)
{
    std::vector<int> ids;
    // A node that the laboratory does not hold counts as unfinished, just like one below its
    // highest level. With previous nodes 3 and 4, where 3 is at its highest level and 4 is not,
    // the result is {4}.
    for (const int prevId : row.m_prevIds) {
        const auto node = laboratory.findMember(prevId);
        if (!node || !node->isMaxLevel())
            ids.push_back(prevId);
    }
    return ids;
}

// A row without previous nodes yields an empty list and therefore passes, which gives the tree its
// starting points.
bool isEnoughUnlockCondition(const LocalLaboratory& laboratory, const LaboratoryRow& row)
{
    return getUnlockConditionIds(laboratory, row).empty();
}

// Serves nodes that apply to no kind of entity, so their value is kept on the laboratory itself.
// At most one value is stored, with the purification bonus looked for first; a node with neither
// changes nothing.
void updateGameWideValues(LocalLaboratory& laboratory, const LocalLaboratoryAbility& node)
{
    if (const auto bonus = node.getLocalValue(eLaboratoryAbility::IncPurification))
        laboratory.setIncPurificationValue(bonus->toFloat());
    else if (const auto multiple = node.getLocalValue(eLaboratoryAbility::IncMainBoostMultiple))
        laboratory.setIncMainBoostMultiple(multiple->toFloat());
}

/// Carries the node's new values into everything of that kind, in every colony.
void updateAbilities(const Ptr<LocalLaboratory>& laboratory, const LocalLaboratoryAbility& node,
                     eLabAppliedEntityType appliedEntityType)
{
    // Apart from None, the cases pass on the laboratory and not the node, so the upgrade must
    // already be stored there or the entities would be refreshed with the old values.
    switch (appliedEntityType) {
    case eLabAppliedEntityType::TransportShip:
        return GameLocalProtocol::forEachAllTransportHubs([&](const Ptr<LocalTransportHub>& hub) {
            hub->dock()->transportShips()->updateLastAbilities(hub->dock()->level(), laboratory, hub->id());
        });
    case eLabAppliedEntityType::Shaft:
        return GameLocalProtocol::forEachAllStations([&](int colonyId, const Ptr<LocalStation>& station) {
            station->shaft()->updateLastAbilities(colonyId, station->level(), laboratory);
        });
    case eLabAppliedEntityType::CargoShip:
        return GameLocalProtocol::forEachAllCannons([&](int colonyId, const Ptr<LocalCannon>& cannon) {
            cannon->cargoShips()->updateLastAbilities(colonyId, cannon->level(), laboratory);
        });
    case eLabAppliedEntityType::Turret:
        return GameLocalProtocol::forEachAllNormalPlanet(
            [&](const Ptr<LocalNormalPlanet>& planet) { planet->updateTurretLastAbilities(laboratory); });
    case eLabAppliedEntityType::Drone:
        // Drones are refreshed with the upgrade row of their planet's storage facility, so that
        // row is looked up for each planet.
        return GameLocalProtocol::forEachAllNormalPlanet([&](const Ptr<LocalNormalPlanet>& planet) {
            planet->updateLastDroneAbilities(tables().findStorageFacilityUpgradeRow(planet->storageFacility()->id()),
                                             laboratory);
        });
    case eLabAppliedEntityType::StorageFacility:
        return GameLocalProtocol::forEachAllNormalPlanet([&](const Ptr<LocalNormalPlanet>& planet) {
            planet->storageFacility()->updateLastAbilities(planet->level(), laboratory);
        });
    case eLabAppliedEntityType::Mercenary:
        for (const auto& mercenary : GameLocalProtocol::getBarracks()->getMercenaries())
            mercenary->updateLastAbilities(laboratory);
        return;
    case eLabAppliedEntityType::None: return updateGameWideValues(*laboratory, node);
    }
}

// Gives nullopt for a node without such an ability. Here valuePerLevel is an id and not an amount:
// a CargoShip row with the value 7 makes 7 the cargo ship id in the game data and returns
// {CargoShip, 7}. For kinds other than the two ships the change is returned but not stored.
std::optional<ChangeResource> changeResource(const LaboratoryRow& row)
{
    const auto change = row.findChangeResourceAbility();
    if (!change)
        return std::nullopt;
    if (row.m_appliedEntityType == eLabAppliedEntityType::CargoShip)
        GameLocalProtocol::getGameData()->setCargoShipId(change->valuePerLevel);
    else if (row.m_appliedEntityType == eLabAppliedEntityType::TransportShip)
        GameLocalProtocol::getGameData()->setTransportShipId(change->valuePerLevel);
    return ChangeResource{row.m_appliedEntityType, change->valuePerLevel};
}

/// Opens the nodes after this one that wait for nothing else, and returns them.
std::vector<Ptr<LocalLaboratoryAbility>> setUnlockAbilities(LocalLaboratory& laboratory, int laboratoryId)
{
    std::vector<Ptr<LocalLaboratoryAbility>> unlocked;
    // A next node passes when the last of its previous nodes reaches its highest level. Since a
    // finished node cannot be upgraded again, that moment comes once for each next node.
    for (const auto& next : getTable<LaboratoryTable>().findRowsWithPrevId(laboratoryId)) {
        if (isEnoughUnlockCondition(laboratory, *next))
            unlocked.push_back(laboratory.createAbility(next->m_id));
    }
    return unlocked;
}

} // namespace

Res_GetLaboratory LocalProtocolGetLaboratory::answer(const Req_GetLaboratory&)
{
    Res_GetLaboratory res;
    res.laboratory = getLaboratory();
    res.DNA = getCurrency(eCurrency::DNA);
    return res;
}

Res_GetLaboratoryAbility LocalProtocolGetLaboratoryAbility::answer(const Req_GetLaboratoryAbility& req)
{
    Res_GetLaboratoryAbility res;
    res.laboratoryAbility = getLaboratory()->findMember(req.laboratoryId);
    res.DNA = getCurrency(eCurrency::DNA);
    return res;
}

Res_GetLaboratoryAbilityValues
LocalProtocolGetLaboratoryAbilityValues::answer(const Req_GetLaboratoryAbilityValues& req)
{
    Res_GetLaboratoryAbilityValues res;
    res.abilityValues = getLaboratory()->findAbilityValues(req.appliedEntityType);
    return res;
}

Res_UpgradeLaboratoryAbility LocalProtocolUpgradeLaboratoryAbility::answer(const Req_UpgradeLaboratoryAbility& req)
{
    const auto row = tryGetRow<LaboratoryRow>(req.laboratoryId);
    if (!row)
        return refuse(eLocalProtocolError::FailedFindRow);
    const Ptr<LocalLaboratory> laboratory = getLaboratory();
    const auto openNode = laboratory->findMember(row->m_id);
    // A node the laboratory does not hold yet counts as level 0, so its first upgrade costs the
    // price of level 1, and a node at level 3 pays the price of level 4.
    const int level = openNode ? openNode->level() : 0;
    if (row->isMaxLevel(level))
        return refuse(eLocalProtocolError::MaxUpgradeLevel);
    if (!isEnoughUnlockCondition(*laboratory, *row))
        return refuse(eLocalProtocolError::NotEnoughUnlockCondition);
    // Payment comes after the other checks, so a request refused by one of them costs no DNA.
    const auto dna = tryUseCurrency(eCurrency::DNA, row->getUpgradeCurrency(level + 1));
    if (!dna)
        return refuse(eLocalProtocolError::NotEnoughDNA);

    // The level must be raised first: the abilities, the quest progress and the unlocking below
    // all read the laboratory as it stands after the upgrade.
    laboratory->upgrade(row->m_id);
    // Looked up again because openNode may be null.
    const auto node = laboratory->findMember(row->m_id);
    updateAbilities(laboratory, *node, row->m_appliedEntityType);

    Res_UpgradeLaboratoryAbility res;
    res.changeResource = changeResource(*row);
    res.isUpdateQuest |= checkQuest(eQuest::UnlockLaboratorySkill, row->m_id, 1);
    res.isUpdateQuest |= checkQuest(eQuest::UpgradeLaboratorySkill, row->m_id, node->level());
    res.laboratoryAbility = node;
    res.unlockLaboratoryAbilities = setUnlockAbilities(*laboratory, row->m_id);
    res.DNA = dna;
    return res;
}

Res_GetLaboratoryUnlockConditions
LocalProtocolGetLaboratoryUnlockConditions::answer(const Req_GetLaboratoryUnlockConditions& req)
{
    const auto row = tryGetRow<LaboratoryRow>(req.laboratoryId);
    if (!row)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_GetLaboratoryUnlockConditions res;
    // The same list decides whether an upgrade is allowed, so an empty answer here means that the
    // upgrade will not be refused with NotEnoughUnlockCondition.
    res.unlockConditionIds = getUnlockConditionIds(*getLaboratory(), *row);
    return res;
}

} // namespace orefall
