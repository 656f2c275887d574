#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/LoginProtocols.h"

namespace orefall {

/// Brings the save up to date before the first colony is shown.
class ProtocolLogin : public GameLocalProtocol {
public:
    Res_Login answer(const Req_Login& req);

private:
    static void setDefaultMercenaries();
    static void checkValidDefaultColony();
    static void setDebugQuestSettings(int questId);
    static void setDebugLastColonyOpen(int lastOpenColonyId);
    /// Decides an invasion whose alarm ran out while the game was closed.
    static void checkValidInvasion();
    /// A hub that waits for an invasion which is no longer pending is lost.
    static void checkInvasionStatusOfTransportHubs();
    static void runOfflineBattle();
};

} // namespace orefall
