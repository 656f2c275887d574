/*
 * Creates a colony's hubs from the transport hub table, moves each through its statuses, and keeps
 * the dock under it in step. A hub passes its build and repair times on to its dock, which holds
 * them as end ticks along with the ships. Status changes go through setStatus, where the dock's
 * timers and the quest are brought in line with the new status. After a load, checkValid settles
 * whatever ran out or was cut short in the meantime.
 */
#include "model/colony/TransportHubs.h"

#include "data/tables/ColonyTables.h"
#include "data/tables/SystemTables.h"
#include "framework/core/Logx.h"
#include "framework/time/TimeHelper.h"
#include "model/GameHelper.h"
#include "model/records/ProgressRecords.h"

namespace orefall {

namespace {

// Reports one built dock; whether the quest moved on comes back in isUpdate and is dropped here.
void checkBuildDockQuest(int transportHubId)
{
    bool isUpdate = false;
    recordOf<LocalQuestData>()->quest()->check(eQuest::BuildDock, transportHubId, 1, isUpdate);
}

} // namespace

void LocalDock::describe(Fields& fields)
{
    fields("m_transportHubId", m_transportHubId)("m_normalPlanetId", m_normalPlanetId)("m_level", m_level);
    fields("m_lastDockAbilities", m_lastDockAbilities)("m_transportShips", m_transportShips);
    fields("m_buildCoolTime", m_buildCoolTime)("m_recoveryCoolTime", m_recoveryCoolTime);
    fields("m_storedMineral", m_storedMineral);
}

void LocalDock::initialize(int transportHubId, int normalPlanetId, const Ptr<LocalLaboratory>& laboratory)
{
    m_transportHubId = transportHubId;
    m_normalPlanetId = normalPlanetId;
    // Runs after the ids are stored, since the ships' abilities are worked out with
    // m_transportHubId and would otherwise get 0.
    upgrade(1, laboratory);
}

void LocalDock::upgrade(int level, const Ptr<LocalLaboratory>& laboratory)
{
    // The new level travels as an argument because m_level still holds the old one here. Calling
    // updateLastAbilities by itself therefore refreshes the abilities without changing the dock's
    // level.
    updateLastAbilities(level, laboratory);
    m_level = level;
}

void LocalDock::updateLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory)
{
    updateLastTransportShipAbilities(level, laboratory);
    updateLastDockAbilties();
}

void LocalDock::updateLastTransportShipAbilities(int level, const Ptr<LocalLaboratory>& laboratory)
{
    m_transportShips->updateLastAbilities(level, laboratory, m_transportHubId);
}

void LocalDock::updateLastDockAbilties()
{
    m_lastDockAbilities = LocalAbilities(eAbilityOwner::TransportShip);
}

void LocalDock::build()
{
    m_buildCoolTime =
        TimeHelper::getCoolTime(getTable<GameSettingTable>().getValueInt(GameSettingRow::eType::DockBuildTime));
}

bool LocalDock::isBuildCoolTime() const
{
    return TimeHelper::isCoolTime(m_buildCoolTime);
}

void LocalDock::setRecovery()
{
    // The repair time comes from the hub's own table row, so the dock must have been initialized
    // with a valid hub id.
    m_recoveryCoolTime = TimeHelper::getCoolTime(getRow<TransportHubRow>(m_transportHubId)->m_recoveryTime);
}

void LocalTransportHub::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_dock", m_dock)("m_status", m_status)("m_normalPlanetId", m_normalPlanetId)("m_isActivate", m_isActivate);
}

void LocalTransportHub::initialize(int transportHubId, int normalPlanetId, eTransportHubStatus status,
                                   const Ptr<LocalLaboratory>& laboratory)
{
    LocalMember::initialize(transportHubId);
    m_normalPlanetId = normalPlanetId;
    m_dock->initialize(transportHubId, normalPlanetId, laboratory);
    // Comes last because setStatus uses the id for the log and the quest, and for Repair the dock
    // looks up its row by the hub id it was just given.
    setStatus(status);
}

void LocalTransportHub::checkValid()
{
    using enum eTransportHubStatus;
    // A hub still within its build time falls through to the second test, which returns Building
    // unchanged and so does nothing. Comparing with the present status matters: setting Repair
    // again would restart the repair time, and setting BuildCompleted again would report to the
    // quest twice.
    if (m_status == Building && !isBuildCoolTime())
        setStatus(BuildCompleted);
    else if (const eTransportHubStatus after = statusAfterUnfinishedBattle(m_status); after != m_status)
        setStatus(after);
}

eTransportHubStatus LocalTransportHub::statusAfterUnfinishedBattle(eTransportHubStatus status)
{
    using enum eTransportHubStatus;
    if (status == FirstOccupationBattle)
        return ReadyForFirstOccupation;
    // The hub was already held once in both cases, so it goes to the reoccupation path and not
    // back to the first occupation.
    if (status == DefenseBattle || status == ReoccupationBattle)
        return ReadyForReoccupation;
    return status;
}

void LocalTransportHub::setStatus(eTransportHubStatus status)
{
    Logx::trace("set TransportHub Status, transport hub id {0}, status {1}", id(), enumName(status));
    m_status = status;
    if (status == eTransportHubStatus::Repair) {
        m_dock->setRecovery();
    } else if (status == eTransportHubStatus::BuildCompleted) {
        // Drops an end tick that may still lie ahead when the status is set before the time is up;
        // otherwise isBuildCoolTime would go on reporting a running build.
        m_dock->setBuildCompleted();
        checkBuildDockQuest(id());
    }
}

void LocalTransportHub::build()
{
    setStatus(eTransportHubStatus::Building);
    m_dock->build();
}

bool LocalTransportHub::isOccupied() const
{
    return GameHelper::isOccupied(m_status);
}

bool LocalTransportHub::isReoccupationBattle() const
{
    // Covers both the wait for the battle and the battle itself.
    return m_status == eTransportHubStatus::ReadyForReoccupation || m_status == eTransportHubStatus::ReoccupationBattle;
}

void LocalTransportHubs::initialize(int colonyId, const Ptr<LocalLaboratory>& laboratory)
{
    const auto& table = getTable<TransportHubTable>();
    // The row is used without a test, so the colony must have at least one hub in the table.
    const auto first = table.findFirstRowByColony(colonyId);
    addTransportHub(colonyId, first->m_id, first->m_normalPlanetId, eTransportHubStatus::MineralSupply, laboratory)
        ->openTransportHub();
    GameRecords::openWormHole(first->m_id);
    // setStatus reports to the quest on BuildCompleted, a status this hub skips by starting at
    // MineralSupply, so its dock is reported here.
    checkBuildDockQuest(first->m_id);

    for (const auto& row : table.findRowsByColony(colonyId)) {
        // The first hub was added above with its own status; adding it again would give the colony
        // two members with one id.
        if (row != first)
            addTransportHub(colonyId, row->m_id, row->m_normalPlanetId, eTransportHubStatus::NotBuild, laboratory);
    }
    // Looked up after the loop, when the remaining hubs exist. If the next id belongs to no hub of
    // this colony, nothing more is opened.
    if (const auto second = findMember(first->m_nextId))
        second->openTransportHub();
}

Ptr<LocalTransportHub> LocalTransportHubs::addTransportHub(int colonyId, int transportHubId, int normalPlanetId,
                                                           eTransportHubStatus status,
                                                           const Ptr<LocalLaboratory>& laboratory)
{
    const auto hub = makeMember<LocalTransportHub>(transportHubId, normalPlanetId, status, laboratory);
    addMember(hub);
    // Every hub brings its normal planet into the records, so the two are created together.
    GameRecords::addNormalPlanet(colonyId, transportHubId, normalPlanetId, laboratory);
    return hub;
}

void LocalTransportHubs::checkValid()
{
    // Must precede the loop. A first hub saved as Building with its time run out becomes
    // MineralSupply here, and its own check then leaves it alone; in the other order it would pass
    // through BuildCompleted and report to the quest on the way.
    checkTutorialEndStatus();
    for (const auto& hub : members())
        hub->checkValid();
}

// Finishes a colony that was saved while the tutorial held its first hub.
void LocalTransportHubs::checkTutorialEndStatus()
{
    const auto first = getMember(0);
    const auto second = getMember(1);
    // A missing second hub is tested first, so a colony with fewer than two hubs returns before
    // first is touched. An active second hub means this step is already done, which makes repeated
    // calls harmless.
    if (!second || second->isActivate() || first->status() == eTransportHubStatus::MineralSupply)
        return;
    first->setStatus(eTransportHubStatus::MineralSupply);
    second->openTransportHub();
}

std::vector<int> LocalTransportHubs::getMineralSupplyTransportHubIds() const
{
    std::vector<int> ids;
    for (const auto& hub : members()) {
        if (hub->status() == eTransportHubStatus::MineralSupply)
            ids.push_back(hub->id());
    }
    return ids;
}

int LocalTransportHubs::getMineralSupplyStatusCount() const
{
    return static_cast<int>(getMineralSupplyTransportHubIds().size());
}

std::vector<int> LocalTransportHubs::getBuildedTransportHubIds() const
{
    std::vector<int> ids;
    for (const auto& hub : members()) {
        // Whatever is past Building counts, so hubs waiting for their first occupation or for
        // reoccupation are listed too.
        if (hub->isBuilded())
            ids.push_back(hub->id());
    }
    return ids;
}

int LocalTransportHubs::getLastTransportHubId() const
{
    const auto last = getLastMember();
    return last ? last->id() : 0;
}

BigInteger LocalTransportHubs::getSimulationTransportShipTotalLoadingMineralValue(double simulationTime) const
{
    BigInteger total;
    for (const auto& hub : members()) {
        // Goes by occupation and not by MineralSupply, so the hubs summed here need not be those
        // of getMineralSupplyTransportHubIds.
        if (hub->isOccupied())
            total +=
                GameHelper::getSimulationMineral(hub->dock()->transportShips()->simulationBatchData(), simulationTime);
    }
    return total;
}

} // namespace orefall
