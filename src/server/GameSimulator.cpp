/*
 * Pays idle gold on a timer and notes when the player goes away and returns. The routine sends the
 * loaded rates to the server every five seconds and hands the new balance to LocalGameServer,
 * which started it. A pause in a colony or planet scene sends the offline stamp and opens an
 * absence; while one is open the ticks leave that stamp alone, until closeAbsence lets them move
 * it again. The rates are empty until the first refresh, and till then no tick pays.
 */
#include "server/GameSimulator.h"

#include "engine/scene/Scenes.h"
#include "server/LocalGameServer.h"

namespace orefall {

REGISTER_COMPONENT(GameSimulator);

namespace {

/// There the playing colony's gold arrives with its cargo ships.
bool isColonyScene()
{
    return Scenes::current() == "Colony";
}

} // namespace

void GameSimulator::initialize()
{
    m_isInitialized = true;
    m_isNotShowOfflineGold = false;
    m_isAbsenceOpen = true;
    startRoutine(coRunColonyMinerSimulation());
}

Routine GameSimulator::coRunColonyMinerSimulation()
{
    Req_SetSimulationGolds req{.simulationTime = m_updateTime};
    while (true) {
        co_await seconds(m_updateTime);
        if (!m_isAbsenceOpen)
            requestSetOfflineTime();
        if (!m_simulationGolds)
            continue;
        req.simulationGolds = *m_simulationGolds;
        req.isExecptPlayingColony = isColonyScene();
        if (const auto res = tryRequest(req))
            LocalGameServer::instance()->onIdleGold(res->gold);
    }
}

void GameSimulator::refreshSimulationGolds()
{
    m_simulationGolds = request(Req_GetSimulationGolds{})->simulationGolds;
}

void GameSimulator::refreshPlayingColonySimulationGolds()
{
    // One entry needs a map to go into, so the full set is loaded first; afterwards only the
    // playing colony's entry is replaced.
    if (!m_simulationGolds)
        refreshSimulationGolds();
    const auto res = request(Req_GetPlayingColonySimulationGolds{});
    (*m_simulationGolds)[res->playingColonyId] = res->simulationGold;
}

void GameSimulator::requestSetOfflineTime()
{
    request(Req_SetOfflineTime{});
}

void GameSimulator::requestCalcOfflineGold()
{
    LocalGameServer::instance()->onReturnFromAbsence();
}

bool GameSimulator::isEnableCalcOfflineGoldScene()
{
    return isColonyScene() || Scenes::current() == "NormalPlanet";
}

void GameSimulator::onAppPause(bool isPaused)
{
    Logx::trace("GameSimulator pause {0}", isPaused);
    if (!isEnableCalcOfflineGoldScene())
        return;
    if (isPaused) {
        requestSetOfflineTime();
        m_isAbsenceOpen = true;
    } else if (std::exchange(m_isNotShowOfflineGold, false)) {
        // The exchange has cleared the flag, so one advert or purchase skips one offer and the
        // next return offers gold again.
        closeAbsence();
    } else {
        requestCalcOfflineGold();
    }
}

void GameSimulator::onAppQuit()
{
    Logx::trace("GameSimulator quit");
    // Before initialize the records may not exist yet.
    if (m_isInitialized)
        requestSetOfflineTime();
}

} // namespace orefall
