/*
 * Sets up a colony, its station and its cannon, and measures how far the core planet is purified.
 * Station and cannon hold a level of their own but pass ability updates on to the shaft or the
 * cargo ships, whose batches then feed the simulated yields. Purification keeps a running total of
 * mineral and the last step fired, and works out progress on request against the table's
 * thresholds. The fired step and the last-step flag are set separately by callers and must agree.
 */
#include "model/colony/Colony.h"

#include "data/tables/ColonyTables.h"
#include "framework/core/Logx.h"
#include "framework/numbers/MathHelper.h"
#include "model/GameHelper.h"

namespace orefall {

void LocalColony::describe(Fields& fields)
{
    fields("m_id", m_id)("m_corePlanet", m_corePlanet)("m_isClear", m_isClear)("m_isOpen", m_isOpen);
}

void LocalColony::initialize(int colonyId)
{
    Logx::trace("initialize colony id {0}", colonyId);
    m_corePlanet->initialize(getRow<ColonyRow>(colonyId)->m_corePlanetId);
    m_id = colonyId;
    m_isOpen = true;
}

void LocalStation::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_level", m_level)("m_storedMineral", m_storedMineral)("m_shaft", m_shaft);
}

void LocalStation::initialize(int colonyId, int stationId, int shaftId, const Ptr<LocalLaboratory>& laboratory)
{
    Logx::trace("initialize station id {0}, shaftId id {1}", stationId, shaftId);
    LocalMember::initialize(stationId);
    m_shaft->initialize(shaftId);
    // Fills the shaft's abilities and batch for level 1; a simulated yield asked for earlier would
    // rest on blank data.
    upgrade(colonyId, 1, laboratory);
}

void LocalStation::upgrade(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory)
{
    // Leaves `m_level` alone, so a caller that only refreshes the abilities, say after a change in
    // the laboratory, has to pass the current level itself.
    updateLastAbilities(colonyId, level, laboratory);
    m_level = level;
}

void LocalStation::updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory)
{
    m_shaft->updateLastAbilities(colonyId, level, laboratory);
}

BigInteger LocalStation::getSimulationShaftMoveGoldValue(double simulationTime) const
{
    return GameHelper::getSimulationMineral(m_shaft->simulationBatchData(), simulationTime);
}

void LocalCannon::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_level", m_level)("m_cargoShips", m_cargoShips);
}

void LocalCannon::initialize(int colonyId, int cannonId, const Ptr<LocalLaboratory>& laboratory)
{
    LocalMember::initialize(cannonId);
    upgrade(colonyId, 1, laboratory);
}

void LocalCannon::upgrade(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory)
{
    updateLastAbilities(colonyId, level, laboratory);
    m_level = level;
}

void LocalCannon::updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory)
{
    m_cargoShips->updateLastAbilities(colonyId, level, laboratory);
}

BigInteger LocalCannon::getSimulationCargoShipMoveGoldValue(double simulationTime) const
{
    return GameHelper::getSimulationMineral(m_cargoShips->simulationBatchData(), simulationTime);
}

void LocalPurification::describe(Fields& fields)
{
    fields("m_purificationMineral", m_purificationMineral)("m_receivedRewardSteps", m_receivedRewardSteps);
    fields("m_firePurificationStep", m_firePurificationStep)("m_isLastPurificationStep", m_isLastPurificationStep);
}

bool LocalPurification::isReceivedReward(int purificationStep) const
{
    return std::ranges::count(m_receivedRewardSteps, purificationStep) > 0;
}

void LocalPurification::addReceivedRewardStep(int purificationStep)
{
    // Keeps each step in the list once. `isAllReceivedReward` compares the bare size of the list
    // with the table's reward count, so a duplicate would upset it.
    if (!isReceivedReward(purificationStep))
        m_receivedRewardSteps.push_back(purificationStep);
}

bool LocalPurification::isAllReceivedReward(int colonyId) const
{
    return receivedRewardCount() == getTable<PurificationTable>().getRewardCount(colonyId);
}

int LocalPurification::getFirePurificationPercent(int colonyId) const
{
    // Mineral delivered beyond the fired step does not move this figure; only raising the step
    // does.
    return getTable<PurificationTable>().purificationStepToPercent(colonyId, m_firePurificationStep);
}

float LocalPurification::getCurrentPurificationStepPercent(int colonyId, BigMoney& needMineral) const
{
    // The flag must be set once the final step has fired, because the code below uses the row of
    // the next step unchecked.
    if (m_isLastPurificationStep) {
        needMineral = BigMoney();
        return 1;
    }
    // Thresholds count from the start, so the fired one is taken off both sides. With thresholds
    // of 100 and 300 and 150 delivered, `have` is 50, `needMineral` is 200 and the result is 0.25.
    const BigMoney fired = getFiredStepNeedMineral(colonyId);
    const BigMoney have = m_purificationMineral - fired;
    needMineral = getTable<PurificationTable>().findRow(colonyId, m_firePurificationStep + 1)->m_needMineral - fired;
    // Caps the result at 1 when more has been delivered than the next step needs, and skips the
    // division then.
    return have.value() >= needMineral.value()
             ? 1.0f
             : static_cast<float>(MathHelper::divide(have.value(), needMineral.value()));
}

std::string LocalPurification::getCurrentPurificationMineralValue(int colonyId) const
{
    return (m_purificationMineral - getFiredStepNeedMineral(colonyId)).toString();
}

BigMoney LocalPurification::getFiredStepNeedMineral(int colonyId) const
{
    // At step 0 nothing has fired and no row is looked up, so all mineral delivered counts toward
    // step 1.
    if (m_firePurificationStep == 0)
        return {};
    return getTable<PurificationTable>().findRow(colonyId, m_firePurificationStep)->m_needMineral;
}

} // namespace orefall
