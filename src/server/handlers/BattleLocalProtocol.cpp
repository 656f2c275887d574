/*
 * Picks the target of an invasion and settles defenses, working on the tables and game records
 * without state of its own. A target is drawn in two stages, first a colony with a supplying hub
 * and then one of its hubs by weight. A simulated defense compares battle power and then applies
 * the same victory or defeat changes as a fought one, so both leave the hub in the same status.
 */
#include "server/handlers/BattleLocalProtocol.h"

#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "framework/numbers/ProbabilityHelper.h"

namespace orefall {

Ptr<LocalTransportHub> BattleLocalProtocol::getInvadedTransportHub()
{
    return findTransportHub(getInvasion()->transportHubId());
}

bool BattleLocalProtocol::isWaitingForDefense()
{
    const Ptr<LocalTransportHub> hub = getInvadedTransportHub();
    return hub && hub->isInvasion();
}

bool BattleLocalProtocol::isEnoughTotalNeedAvailableDockCount(int needCount)
{
    // Colonies are walked in sorted order, and the first one without hubs ends the search. With 3
    // needed and colonies supplying 2, 0 and 1, the count reaches 3 at the third.
    int count = 0;
    for (const int colonyId : getTable<ColonyTable>().getSortIds()) {
        const Ptr<LocalTransportHubs> hubs = getTransportHubs(colonyId);
        if (!hubs)
            break;
        count += hubs->getMineralSupplyStatusCount();
        if (count >= needCount)
            return true;
    }
    return false;
}

int BattleLocalProtocol::selectInvasionColony()
{
    std::vector<int> colonyIds;
    for (const int colonyId : getTable<ColonyTable>().getIds()) {
        const Ptr<LocalTransportHubs> hubs = getTransportHubs(colonyId);
        if (!hubs || !getColony(colonyId))
            break;
        if (hubs->getMineralSupplyStatusCount() > 0)
            colonyIds.push_back(colonyId);
    }
    if (colonyIds.empty())
        return 0;
    // With colonies 1, 2 and 3 gathered in that order, isLastCorePlanet picks 3; otherwise one of
    // the three is drawn at random.
    return getRow<InvasionRow>(1)->isLastCorePlanet() ? colonyIds.back() : ProbabilityHelper::getRand(colonyIds);
}

std::pair<int, Ptr<LocalNormalPlanet>> BattleLocalProtocol::selectInvasionNormalPlanet()
{
    const int colonyId = selectInvasionColony();
    if (colonyId == 0)
        return {};
    // The chosen colony has at least one supplying hub, so the selector has something to draw
    // from.
    ProbabilityHelper::Selector selector;
    for (const int hubId : getTransportHubs(colonyId)->getMineralSupplyTransportHubIds())
        selector.add(hubId, getRow<TransportHubRow>(hubId)->m_defenseBattleOccurrenceWeight);
    return {colonyId, getNormalPlanetByTransportHubId(selector.selectId())};
}

bool BattleLocalProtocol::isSuccessDefense(int transportHubId, const AlienSpawnDatas& alienSpawnDatas)
{
    // A tie is lost: a planet at 500 falls to aliens at 500 and holds against 499.
    return alienSpawnDatas.recommendedBattlePower < getNormalPlanetByTransportHubId(transportHubId)->getBattlePower(0);
}

bool BattleLocalProtocol::simulateDefense(bool isForceFail)
{
    const Ptr<LocalInvasion> invasion = getInvasion();
    const int hubId = invasion->transportHubId();
    const bool isVictory = !isForceFail && isSuccessDefense(hubId, *invasion->alienSpawnDatas());
    if (isVictory)
        setDefenseVictory(hubId);
    else
        setDefenseDefeat(hubId);
    // The result is made from the invasion, so it has to be added before the invasion is cleared.
    getDefenseBattleResults()->addResult(invasion, isVictory);
    invasion->clear();
    return isVictory;
}

const std::vector<IdCount>& BattleLocalProtocol::getOccupationRewards(int transportHubId)
{
    const auto hubRow = getRow<TransportHubRow>(transportHubId);
    const auto battleRow = getTable<OccupationTable>().findRowByPlanetIds(hubRow->m_colonyId, hubRow->m_normalPlanetId);
    return battleRow->m_occupationVictoryRewardItems;
}

void BattleLocalProtocol::setDefenseVictory(int transportHubId)
{
    const Ptr<LocalNormalPlanet> planet = getNormalPlanetByTransportHubId(transportHubId);
    planet->setEndBattle(eMineralStatus::Mining);
    planet->addDefenseSuccessCnt();
    findTransportHub(transportHubId)->setStatus(eTransportHubStatus::MineralSupply);
}

// Leaves the transport ships alone; the handler of a fought defeat deals with them before calling
// this.
void BattleLocalProtocol::setDefenseDefeat(int transportHubId)
{
    getNormalPlanetByTransportHubId(transportHubId)->addDefenseFailedCnt(getBarracks());
    findTransportHub(transportHubId)->setStatus(eTransportHubStatus::ReadyForReoccupation);
}

} // namespace orefall
