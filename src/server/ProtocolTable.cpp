#include "server/LocalGameServer.h"
#include "server/handlers/ColonyHandlers.h"

namespace orefall {

void LocalGameServer::initProtocols()
{
    // What a handler changes without saving is written at the next save.
    constexpr bool saves = true;
    constexpr bool noSave = false;

    GameRecords::initProtocols();

    // Colonies
    addProtocol<LocalProtocolEnterColony>(saves);
    addProtocol<LocalProtocolMoveNextColony>(saves);
    addProtocol<LocalProtocolGetPlayingColony>(noSave);
    addProtocol<LocalProtocolGetLastColony>(noSave);
    addProtocol<LocalProtocolGetColony>(noSave);
    addProtocol<LocalProtocolGetColonies>(noSave);

    // Shaft and station

    // Cargo ships and cannon

    // Transport ships, docks and hubs

    // Upgrades

    // Planets and wormholes

    // Battle results

    // Invasions

    // Defense results

    // Repair

    // Active skills

    // Login, idle and offline income

    // Currencies, items and tickets

    // Mercenaries

    // Shop and draws

    // Laboratory

    // Purification and quests

    // Exploration and boosts

    // Gifts, options and the player
}

} // namespace orefall
