/*
 * Answers what the invasion windows ask about a hub: its running alarm, its printed place, and
 * whether its colony is the one on screen. Nothing is kept here: the alarm is requested anew at
 * each call, and the colony is looked up in the hub's table row.
 */
#include "ui/battle/invasion/Invasions.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "model/battle/Invasion.h"
#include "server/Requests.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "ui/common/GameUIHelper.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

namespace {

int colonyOf(int transportHubId)
{
    return getRow<TransportHubRow>(transportHubId)->m_colonyId;
}

} // namespace

std::optional<std::int64_t> Invasions::alarmOf(int transportHubId)
{
    // The answer carries one invasion, so its hub must be compared too: with an alarm at hub 7,
    // asking for hub 5 gives none, as does a failed request.
    const auto res = tryRequest(Req_GetInvasion{});
    if (!res || res->status != eTransportHubStatus::ReadyForInvasion
        || res->invasion->transportHubId() != transportHubId)
        return std::nullopt;
    return res->invasion->alarmCoolTime();
}

void Invasions::openDefenseWindow(int transportHubId)
{
    if (const auto coolTime = alarmOf(transportHubId))
        gameUI().openDefenseWindow(transportHubId, *coolTime);
}

std::string Invasions::describePlace(std::string_view stringCode, int transportHubId)
{
    return StringHelper::get(stringCode, StringHelper::getCorePlanetName(colonyOf(transportHubId)),
                             StringHelper::getNormalPlanetName(transportHubId));
}

bool Invasions::isInShownColony(int transportHubId)
{
    return colonyOf(transportHubId) == ColonyManager::instance()->colonyId();
}

void Invasions::enterColonyOf(int transportHubId, const Ptr<BattleResult>& battleResult)
{
    // The scene is loaded only once the request to enter has succeeded; on failure the player
    // stays put.
    if (!tryRequest(Req_EnterColony{.colonyId = colonyOf(transportHubId)}))
        return;
    LoadColonySceneData arrival;
    arrival.battleResult = battleResult;
    arrival.snapTransportHubId = transportHubId;
    GameSceneHelper::instance()->loadColonyScene(arrival);
}

} // namespace orefall
