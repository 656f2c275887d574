/*
 * Sets up the planet behind a transport hub, raises its level and settles the outcome of its
 * battles. The planet's level drives the storage facility and the drones, which draw their
 * abilities from the same upgrade row, while each turret keeps its own level and the miners have a
 * fixed health. Abilities are refreshed before health is restored, since the maximum comes from
 * them. A defeat stops the mining and kills the deployed mercenaries; a lost defense also kills
 * the facility, miners, turrets and drones.
 */
#include "model/colony/NormalPlanet.h"

#include "data/tables/PlanetTables.h"
#include "data/tables/SystemTables.h"
#include "data/tables/UpgradeTables.h"
#include "model/Battlefield.h"
#include "model/GameHelper.h"
#include "model/research/Laboratory.h"
#include "model/units/Barracks.h"
#include "model/units/DeployedMercenaryHelper.h"

namespace orefall {

namespace {

constexpr int storageFacilityId = 1;

} // namespace

void LocalMiners::describe(Fields& fields)
{
    fields("m_lastAbilities", m_lastAbilities)("m_miners", m_miners);
}

// Appends without looking for miners already there, so it is meant to run once per planet, unlike
// `LocalDrones::initialize`, which returns early when it finds drones.
void LocalMiners::initMiners()
{
    const int minerCount = getTable<GameSettingTable>().getValueInt(GameSettingRow::eType::MinerCount);
    for (int id = 0; id < minerCount; ++id)
        m_miners.addMember(makeMember<LocalMiner>(id));
    // Miners have no upgrade row: this one entry is what `maxHealth` reads. The miners themselves
    // are brought to it by the `setAllRecovery` in the planet's `upgrade`.
    m_lastAbilities.addAbility(eAbility::Health, "1");
}

int LocalMiners::maxHealth() const
{
    return m_lastAbilities.getIntValue(eAbility::Health);
}

void LocalMiners::setAllRecovery()
{
    for (const auto& miner : m_miners)
        miner->recovery(maxHealth());
}

void LocalMiners::setAllDead()
{
    for (const auto& miner : m_miners)
        miner->setEntityDead();
}

void LocalDrone::describe(Fields& fields)
{
    LocalEntityMember::describe(fields);
    fields("m_level", m_level)("m_layoutIndex", m_layoutIndex);
}

void LocalDrone::initialize(int id, int layoutIndex)
{
    LocalEntityMember::initialize(id, eEntity::Drone);
    m_layoutIndex = layoutIndex;
}

void LocalDrones::describe(Fields& fields)
{
    fields("m_lastAbilities", m_lastAbilities)("m_drones", m_drones);
}

void LocalDrones::initialize()
{
    if (!m_drones.empty())
        return;
    // `count()` is both the next free slot and the loop's progress, as each added drone raises it.
    // If slots 0 and 1 are default, drones go there, slot 2 is asked about and the loop ends. A
    // default slot after a gap would not be reached.
    while (getTable<NormalPlanetDroneSlotTable>().isDefaultDrones(count()))
        addDrone(count(), 1);
}

// All drones share `DRONE_ID` and differ by `layoutIndex`. `getDrone` looks up by position in the
// list, so drones must be added in slot order for the two to match.
Ptr<LocalDrone> LocalDrones::addDrone(int layoutIndex, int level)
{
    const auto drone = makeMember<LocalDrone>(Define::DRONE_ID, layoutIndex);
    drone->upgradeLevel(level);
    m_drones.push_back(drone);
    return drone;
}

void LocalDrones::updateLastAbilities(int planetLevel, const Ptr<const StorageFacilityUpgradeRow>& upgradeRow,
                                      const Ptr<LocalLaboratory>& laboratory)
{
    m_lastAbilities =
        upgradeRow->getAbilities(planetLevel, eAbilityOwner::Drone, laboratory.get(), eLabAppliedEntityType::Drone);
    // Overwrites whatever level `addDrone` was given, so all drones follow the planet. Health is
    // not touched here; the planet's `upgrade` restores it afterwards.
    for (const auto& drone : m_drones)
        drone->upgradeLevel(planetLevel);
}

int LocalDrones::maxHealth() const
{
    return m_lastAbilities.getIntValue(eAbility::Health);
}

void LocalDrones::setAllRecovery()
{
    for (const auto& drone : m_drones)
        drone->recovery(maxHealth());
}

void LocalDrones::setAllDead()
{
    for (const auto& drone : m_drones)
        drone->setEntityDead();
}

std::int64_t LocalDrones::getTotalBattlePower() const
{
    // The drones share one set of abilities, so one drone's power is multiplied: 3 drones of 120
    // give 360.
    return count() * GameHelper::getBattlePower(m_lastAbilities);
}

void LocalTurret::describe(Fields& fields)
{
    LocalAbilityEntityMember::describe(fields);
    fields("m_level", m_level)("m_slotIndex", m_slotIndex);
}

void LocalTurret::initialize(int id, int slotIndex, const Ptr<LocalLaboratory>& laboratory)
{
    // The id must be set before `setLevelUp`, which finds the upgrade row by it.
    LocalEntityMember::initialize(id, eEntity::Turret);
    m_slotIndex = slotIndex;
    setLevelUp(1, laboratory);
}

void LocalTurret::setLevelUp(int level, const Ptr<LocalLaboratory>& laboratory)
{
    // The level is stored first because `updateLastAbilities` reads it from the member, and health
    // comes last so that it follows the new abilities.
    m_level = level;
    updateLastAbilities(laboratory);
    initHealth();
}

void LocalTurret::updateLastAbilities(const Ptr<LocalLaboratory>& laboratory)
{
    // The table has one row for each kind of turret, and the level is applied inside
    // `getAbilities`. The carriers' tables differ: there the level picks the row.
    const auto row = getTable<TurretUpgradeTable>().findRow(id());
    setLastAbilities(
        row->getAbilities(m_level, eAbilityOwner::Turret, laboratory.get(), eLabAppliedEntityType::Turret));
}

void LocalTurrets::describe(Fields& fields)
{
    fields("m_turrets", m_turrets);
}

Ptr<LocalTurret> LocalTurrets::addTurret(int turretId, int turretSlotIndex, const Ptr<LocalLaboratory>& laboratory)
{
    // The slot is not checked for a turret already in it, so the caller must pass a free one;
    // `findTurret` gives back a single turret for a slot.
    return m_turrets.emplace_back(makeMember<LocalTurret>(turretId, turretSlotIndex, laboratory));
}

void LocalTurrets::updateLastAbilities(const Ptr<LocalLaboratory>& laboratory)
{
    for (const auto& turret : m_turrets)
        turret->updateLastAbilities(laboratory);
}

void LocalTurrets::setAllRecovery()
{
    for (const auto& turret : m_turrets)
        turret->recovery();
}

void LocalTurrets::setAllDead()
{
    for (const auto& turret : m_turrets)
        turret->setEntityDead();
}

std::int64_t LocalTurrets::getTotalBattlePower() const
{
    std::int64_t total = 0;
    for (const auto& turret : m_turrets)
        total += turret->getBattlePower();
    return total;
}

Ptr<LocalTurret> LocalTurrets::findTurret(int turretSlotIndex) const
{
    return findFirst(m_turrets, [=](const auto& turret) { return turret->slotIndex() == turretSlotIndex; });
}

Ptr<LocalTurret> LocalTurrets::findSpecificTurret(int turretId) const
{
    // Several turrets may share a kind, so this suits asking whether one exists; use the slot
    // index to reach a particular turret.
    return findFirst(m_turrets, [=](const auto& turret) { return turret->id() == turretId; });
}

int LocalTurrets::getTurretMaxLevel() const
{
    // A turret added through `addTurret` starts at level 1, so 0 can only mean that there are
    // none.
    int highest = 0;
    for (const auto& turret : m_turrets)
        highest = std::max(highest, turret->level());
    return highest;
}

int LocalTurrets::getSpecificTurretMaxLevel(int targetId) const
{
    int highest = 0;
    for (const auto& turret : m_turrets) {
        // If kind 7 has turrets at levels 3 and 5 and kind 2 has one at level 9, asking for kind 7
        // gives 5.
        if (turret->id() == targetId)
            highest = std::max(highest, turret->level());
    }
    return highest;
}

void LocalStorageFacility::describe(Fields& fields)
{
    LocalAbilityEntityMember::describe(fields);
    fields("m_level", m_level);
}

void LocalStorageFacility::updateLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory)
{
    // Unlike a turret, the facility is handed its level with each refresh and has its health
    // restored even if only the laboratory changed. Its id must be set already, as the row is
    // found by it.
    m_level = level;
    const auto row = getTable<StorageFacilityUpgradeTable>().findRowByStorageFacilityId(id());
    setLastAbilities(row->getAbilities(level, eAbilityOwner::StorageFacility, laboratory.get(),
                                       eLabAppliedEntityType::StorageFacility));
    restoreHealth();
}

void LocalNormalPlanet::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_miners", m_miners)("m_drones", m_drones)("m_turrets", m_turrets);
    fields("m_level", m_level)("m_transportHubId", m_transportHubId);
    fields("m_lastNormalPlanetAbilities", m_lastNormalPlanetAbilities)("m_abilityStatusEffect", m_abilityStatusEffect);
    fields("m_minerals", m_minerals)("m_storageFacility", m_storageFacility)("m_mineralStatus", m_mineralStatus);
    fields("m_defenseSuccessCnt", m_defenseSuccessCnt)("m_defenseFailCnt", m_defenseFailCnt);
}

void LocalNormalPlanet::initialize(int transportHubId, int normalPlanetId, const Ptr<LocalLaboratory>& laboratory)
{
    m_transportHubId = transportHubId;
    m_drones->initialize();
    // The facility's id, the drones and the miners all have to be in place before `upgrade` below:
    // it looks up the row by that id and restores the health of the units it finds.
    m_storageFacility->initialize(storageFacilityId);
    LocalMember::initialize(normalPlanetId);
    m_miners->initMiners();
    initMinerals();
    upgrade(Define::START_NORMAL_PLANET_LEVEL, laboratory);
    m_storageFacility->initHealth();
}

void LocalNormalPlanet::initMinerals()
{
    // Cleared first, so that a repeated call still leaves exactly `PLANET_MINE_COUNT` slots.
    m_minerals.clear();
    for (int slot = 0; slot < Define::PLANET_MINE_COUNT; ++slot)
        m_minerals.push_back(makePtr<LocalMineral>());
}

void LocalNormalPlanet::upgrade(int level, const Ptr<LocalLaboratory>& laboratory)
{
    // Stored first because the facility and drone updates below read `m_level` instead of taking
    // the level as an argument.
    m_level = level;
    updateLastStorageFacilityAbilities(laboratory);
    updateLastDroneAbilities(
        getTable<StorageFacilityUpgradeTable>().findRowByStorageFacilityId(m_storageFacility->id()), laboratory);
    updateLastNormalPlanetAbilities();
    // Must follow the drone update, or the drones would be restored to the maximum of the level
    // before.
    m_miners->setAllRecovery();
    m_drones->setAllRecovery();
    Battlefield::current().setLevelHud(eEntity::StorageFacility, level);
    Battlefield::current().setLevelHud(eEntity::Drone, level);
}

void LocalNormalPlanet::updateLastStorageFacilityAbilities(const Ptr<LocalLaboratory>& laboratory)
{
    m_storageFacility->updateLastAbilities(m_level, laboratory);
}

void LocalNormalPlanet::updateLastDroneAbilities(const Ptr<const StorageFacilityUpgradeRow>& upgradeRow,
                                                 const Ptr<LocalLaboratory>& laboratory)
{
    m_drones->updateLastAbilities(m_level, upgradeRow, laboratory);
}

void LocalNormalPlanet::updateTurretLastAbilities(const Ptr<LocalLaboratory>& laboratory)
{
    m_turrets->updateLastAbilities(laboratory);
}

void LocalNormalPlanet::updateLastNormalPlanetAbilities()
{
    // Replaces the set with a fresh one that has no owner; neither the level nor the laboratory
    // plays a part.
    m_lastNormalPlanetAbilities = LocalAbilities(eAbilityOwner::None);
}

std::int64_t LocalNormalPlanet::getBattlePower(std::int64_t deployedMercenaryBattlePower) const
{
    // Miners add nothing to the sum.
    return deployedMercenaryBattlePower + m_storageFacility->getBattlePower() + m_drones->getTotalBattlePower()
         + m_turrets->getTotalBattlePower();
}

int LocalNormalPlanet::getDefenseLevel(int maxLevel) const
{
    // With 7 won and 2 lost the lead is 5, or 4 if `maxLevel` is 4. With 1 won and 3 lost it is
    // -2, which gives level 1. `maxLevel` itself should be at least 1.
    const int lead = m_defenseSuccessCnt - m_defenseFailCnt;
    return lead < 1 ? 1 : std::min(lead, maxLevel);
}

void LocalNormalPlanet::setStartBattle(eNormalPlanetMode mode)
{
    // A defense begins with the mineral status as it was; the status changes to a stop only if the
    // defense is lost, through `setDefeatBattle`.
    if (mode == eNormalPlanetMode::Occupation)
        m_mineralStatus = eMineralStatus::EmergencyStop;
}

int LocalNormalPlanet::addDefenseFailedCnt(const Ptr<LocalBarracks>& barracks)
{
    setDefeatBattle(eNormalPlanetMode::Defense, barracks);
    // The raised count also lowers the lead that `getDefenseLevel` works from, so a loss can make
    // the next defense level one lower.
    return ++m_defenseFailCnt;
}

void LocalNormalPlanet::addOccupyFailedCnt(const Ptr<LocalBarracks>& barracks)
{
    setDefeatBattle(eNormalPlanetMode::Occupation, barracks);
}

void LocalNormalPlanet::setDefeatBattle(eNormalPlanetMode mode, const Ptr<LocalBarracks>& barracks)
{
    m_mineralStatus = eMineralStatus::EmergencyStop;
    setDefeatResult(mode, barracks);
}

void LocalNormalPlanet::setDefeatResult(eNormalPlanetMode mode, const Ptr<LocalBarracks>& barracks)
{
    // After a lost occupation the planet's own units keep their state, and only the mercenaries
    // sent there die.
    if (mode == eNormalPlanetMode::Defense) {
        m_storageFacility->setEntityDead();
        m_miners->setAllDead();
        m_turrets->setAllDead();
        m_drones->setAllDead();
    }
    setDeployedMercenairesDead(barracks);
}

void LocalNormalPlanet::setDeployedMercenairesDead(const Ptr<LocalBarracks>& barracks)
{
    for (const Uuid uuid : DeployedMercenaryHelper::e_uuids()) {
        // A deployed uuid that the barracks do not hold is skipped, and the rest are still marked
        // dead.
        if (const auto mercenary = barracks->findMember(uuid))
            mercenary->setEntityDead();
    }
}

} // namespace orefall
