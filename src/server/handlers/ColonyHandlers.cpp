/*
 * Keeps track of the colony being played and the furthest one reached, and hands out colony data.
 * Entering a colony changes only the first of these marks. Moving on also marks the colony left
 * behind as clear and adds the next one if there is no record of it yet.
 */
#include "server/handlers/ColonyHandlers.h"

#include "data/tables/ColonyTables.h"

namespace orefall {

Res_EnterColony LocalProtocolEnterColony::answer(const Req_EnterColony& req)
{
    const Ptr<LocalColony> colony = getColony(req.colonyId);
    if (!colony)
        return refuse(eLocalProtocolError::FailedFindColony);

    getGameData()->setColonyId(colony->id());

    Res_EnterColony res;
    res.colony = colony;
    return res;
}

Res_MoveNextColony LocalProtocolMoveNextColony::answer(const Req_MoveNextColony&)
{
    const int colonyId = getPlayingColonyId();
    const int nextId = getRow<ColonyRow>(colonyId)->m_nextId;
    // The chain ends at a next id of 0 or at a colony that TransportHubTable does not know. The
    // refusal comes before setClear, so a colony with no successor is not marked as clear.
    if (nextId == 0 || !getTable<TransportHubTable>().isExistColony(nextId))
        return refuse(eLocalProtocolError::LastColony);

    getColony(colonyId)->setClear(true);
    if (!getColony(nextId))
        addColony(nextId);
    // Going from 2 to 3 with 5 as the last colony keeps 5, while going from 5 to 6 stores 6. This
    // relies on later colonies having larger ids.
    getGameData()->setColonyId(nextId);
    // Moving on from a colony that was revisited must not lose the ones beyond it.
    getGameData()->setLastColonyId(std::max(nextId, getLastColonyId()));

    Res_MoveNextColony res;
    res.colonyId = nextId;
    return res;
}

Res_GetPlayingColony LocalProtocolGetPlayingColony::answer(const Req_GetPlayingColony&)
{
    Res_GetPlayingColony res;
    res.playingColonyId = getPlayingColonyId();
    return res;
}

Res_GetLastColony LocalProtocolGetLastColony::answer(const Req_GetLastColony&)
{
    Res_GetLastColony res;
    res.lastColonyId = getLastColonyId();
    return res;
}

Res_GetColony LocalProtocolGetColony::answer(const Req_GetColony& req)
{
    Res_GetColony res;
    res.colony = getColony(req.colonyId);
    res.gold = getCurrency(eCurrency::Gold);
    if (!req.isMinimumData) {
        res.normalPlanets = getNormalPlanets(req.colonyId);
        res.transportShipId = getGameData()->transportShipId();
    }
    return res;
}

Res_GetColonies LocalProtocolGetColonies::answer(const Req_GetColonies&)
{
    Res_GetColonies res;
    // Colonies without a record are left out, and the others keep the sorted order of the table.
    for (const int colonyId : getTable<ColonyTable>().getSortIds()) {
        if (const Ptr<LocalColony> colony = getColony(colonyId))
            res.colonies.push_back(colony);
    }
    res.gold = getCurrency(eCurrency::Gold);
    return res;
}

} // namespace orefall
