/*
 * Ties the game's records to an optional GameSimulator and turns successful answers into quest
 * notices. Calls meant for the simulator do nothing when none was set.
 */
#include "server/LocalGameServer.h"

#include "server/GameSimulator.h"

namespace orefall {

REGISTER_COMPONENT(LocalGameServer);

void LocalGameServer::describe(Fields& fields)
{
    GameRecords::describe(fields);
    fields.optional("m_simulator", m_simulator);
}

void LocalGameServer::initialize(const Crypto& crypto)
{
    GameRecords::initialize(crypto);
    // Records first: the simulator expects them to exist when it starts.
    if (m_simulator)
        m_simulator->initialize();
}

void LocalGameServer::refreshSimulationGolds()
{
    if (m_simulator)
        m_simulator->refreshSimulationGolds();
}

void LocalGameServer::refreshPlayingColonySimulationGolds()
{
    if (m_simulator)
        m_simulator->refreshPlayingColonySimulationGolds();
}

void LocalGameServer::onAnswered(const Res_LocalData& res)
{
    // Answers of other types give null here and raise no quest notice.
    const auto* gameAnswer = dynamic_cast<const Res_GameData*>(&res);
    if (gameAnswer && gameAnswer->isSuccess() && gameAnswer->isUpdateQuest)
        onQuestUpdated();
}

} // namespace orefall
