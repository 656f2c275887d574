/*
 * Turns an upgrade level into the working state of the shaft, the cargo ships and the transport
 * ships. Abilities are read from an upgrade table with the owner's multipliers and the laboratory,
 * the simulation batch is computed from them, and the two ship lists grow to the number the
 * abilities ask for. Each step reads what an earlier one stored, so the order inside the update
 * methods matters. Loads and stored mineral are separate values that no update here assigns.
 */
#include "model/colony/Carriers.h"

#include "data/tables/CarrierTables.h"
#include "model/GameHelper.h"
#include "model/research/Laboratory.h"

namespace orefall {

namespace {

// `level` picks the row, while `ownerId`, a colony or a transport hub, picks the multipliers. The
// row is used unchecked, so the level must exist in the table.
template <class UpgradeTable>
LocalAbilities abilitiesAt(int level, int ownerId, const Ptr<LocalLaboratory>& laboratory)
{
    const auto& table = getTable<UpgradeTable>();
    return table.getRow(level)->getAbilities(table.getAbilityMultipliers(ownerId), laboratory.get(),
                                             table.labAppliedEntityType());
}

} // namespace

void LocalShaft::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_lastAbilities", m_lastAbilities)("m_simulationBatchData", m_simulationBatchData);
    fields("m_storedMineral", m_storedMineral)("m_dockCount", m_dockCount);
}

void LocalShaft::updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory)
{
    m_lastAbilities = abilitiesAt<ShaftUpgradeTable>(level, colonyId, laboratory);
    // The batch depends on the dock count too, so after `setDockCount` it can be recomputed alone
    // when the level is unchanged.
    updateSimulationBatchData();
}

void LocalShaft::updateSimulationBatchData()
{
    m_simulationBatchData = GameHelper::getShaftSimulationBatchData(m_lastAbilities, m_dockCount);
}

void LocalCargoShip::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_loadMineral", m_loadMineral);
}

void LocalCargoShips::describe(Fields& fields)
{
    LocalMembers::describe(fields);
    fields("m_lastAbilities", m_lastAbilities)("m_simulationBatchData", m_simulationBatchData);
}

void LocalCargoShips::updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory)
{
    m_lastAbilities = abilitiesAt<CargoShipUpgradeTable>(level, colonyId, laboratory);
    updateCargoShipCount();
    updateSimulationBatchData();
    // Comes last because it takes both the abilities and the batch just stored.
    getRow<CargoShipUpgradeRow>(level)->setTotalPayLoad(m_lastAbilities, m_simulationBatchData);
}

void LocalCargoShips::updateCargoShipCount()
{
    const int wanted = m_lastAbilities.getIntValue(eAbility::CargoShipCount);
    // Ids go on from the current count: with 2 ships and 4 wanted, ships 2 and 3 are added. With
    // fewer wanted than present, the loop does not run.
    for (int id = memberCount(); id < wanted; ++id)
        addCargoShip(id);
}

void LocalCargoShips::updateSimulationBatchData()
{
    m_simulationBatchData = GameHelper::getCargoShipSimulationBatchData(m_lastAbilities);
}

void LocalCargoShips::addCargoShip(int id)
{
    addMember(makeMember<LocalCargoShip>(id));
}

void LocalTransportShip::describe(Fields& fields)
{
    LocalEntityMember::describe(fields);
    fields("m_loadMineral", m_loadMineral);
}

void LocalTransportShips::describe(Fields& fields)
{
    LocalMembers::describe(fields);
    fields("m_lastAbilities", m_lastAbilities)("m_simulationBatchData", m_simulationBatchData);
}

void LocalTransportShips::updateLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory, int transportHubId)
{
    m_lastAbilities = abilitiesAt<TransportShipUpgradeTable>(level, transportHubId, laboratory);
    // Runs before the count is raised, so ships added by this update do not pass through
    // `recovery` until the next call.
    initHealth();
    updateTransportShipCount();
    updateSimulationBatchData();
    getRow<TransportShipUpgradeRow>(level)->setTotalPayLoad(m_lastAbilities, m_simulationBatchData);
}

void LocalTransportShips::updateTransportShipCount()
{
    const int wanted = m_lastAbilities.getIntValue(eAbility::TransportShipCount);
    for (int id = memberCount(); id < wanted; ++id)
        addTransportShip(id);
}

void LocalTransportShips::updateSimulationBatchData()
{
    m_simulationBatchData = GameHelper::getTransportShipSimulationBatchData(m_lastAbilities);
}

void LocalTransportShips::addTransportShip(int id)
{
    const auto ship = makePtr<LocalTransportShip>();
    // Also marks the ship as a `TransportShip` entity, which `makePtr` alone does not do.
    ship->setId(id);
    addMember(ship);
}

int LocalTransportShips::maxHealth() const
{
    return m_lastAbilities.getIntValue(eAbility::Health);
}

void LocalTransportShips::initHealth()
{
    for (const auto& ship : members())
        ship->recovery(maxHealth());
}

void LocalTransportShips::setEntityDead()
{
    for (const auto& ship : members())
        ship->setEntityDead();
}

int LocalTransportShips::getTotalLastHealth() const
{
    // With a maximum of 10 and ships at 10, 4 and 0, the sum is 0 + 6 + 10 = 16.
    int missing = 0;
    for (const auto& ship : members())
        missing += maxHealth() - ship->health();
    return missing;
}

Ptr<LocalTransportShips> LocalTransportShips::getRecoveryTransportShips() const
{
    // The new list has blank abilities of its own, so `maxHealth` and `recovery` called on it do
    // not see the ones stored here.
    const auto dead = makePtr<LocalTransportShips>();
    for (const auto& ship : findDead(members()))
        dead->addMember(ship);
    return dead->memberCount() > 0 ? dead : nullptr;
}

BigMoney LocalTransportShips::getTotalLoadMineral() const
{
    BigMoney total;
    for (const auto& ship : members())
        total += ship->loadMineral();
    return total;
}

} // namespace orefall
