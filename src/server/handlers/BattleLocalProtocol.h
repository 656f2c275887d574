#pragma once

#include "server/GameLocalProtocol.h"

namespace orefall {

/// Choosing and deciding invasions, and what else the handlers of battles and absences share.
class BattleLocalProtocol : public GameLocalProtocol {
public:
    static void clearInvasion() { getInvasion()->clear(); }
    /// The target of the pending invasion, if there is one.
    static Ptr<LocalTransportHub> getInvadedTransportHub();
    /// The target has not been entered for its defense yet. Its alarm may have run out.
    static bool isWaitingForDefense();

    /// Whether that many hubs supply, over all colonies.
    static bool isEnoughTotalNeedAvailableDockCount(int needCount);
    /// One with a supplying hub, or 0.
    static int selectInvasionColony();
    /// That colony, and the planet of one of its supplying hubs, drawn by their weights.
    static std::pair<int, Ptr<LocalNormalPlanet>> selectInvasionNormalPlanet();

    /// Whether the planet is stronger than the aliens without any mercenary.
    static bool isSuccessDefense(int transportHubId, const AlienSpawnDatas& alienSpawnDatas);
    /// Decides the pending invasion without a fight, lists the result and clears it. Returns whether it was won.
    static bool simulateDefense(bool isForceFail);

    /// What taking the planet of that hub pays.
    static const std::vector<IdCount>& getOccupationRewards(int transportHubId);

    // What a defense leaves of a hub and its planet, fought or not.
    static void setDefenseVictory(int transportHubId);
    static void setDefenseDefeat(int transportHubId);
};

} // namespace orefall
