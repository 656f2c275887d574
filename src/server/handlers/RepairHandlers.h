#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/RepairProtocols.h"

namespace orefall {

/// Finds what is dead at a hub and on its planet.
struct GameLocalProtocolRepair : GameLocalProtocol {
    /// Gives the dead their full health; the wounded stay as they are. The player must have reached the hub.
    static void recoverAllEntities(int transportHubId);

protected:
    struct DeadEntity {
        Ptr<LocalEntityMember> entity;
        int maxHealth = 0;
    };

    /// Storage facility, miners, turrets, transport ships and drones.
    static std::vector<DeadEntity> getDeadEntities(int transportHubId);
};

struct LocalProtocolGetAllEntitiesRepairCost : GameLocalProtocolRepair {
    Res_GetAllEntitiesRepairCost answer(const Req_GetAllEntitiesRepairCost& req);
};
struct LocalProtocolGetAllMercenariesRecoveryCost : GameLocalProtocol {
    Res_GetAllMercenairesRecoveryCost answer(const Req_GetAllMercenairesRecoveryCost& req);
};
struct LocalProtocolGetMercenaryRepairCost : GameLocalProtocol {
    Res_GetMercenaryRepairCost answer(const Req_GetMercenaryRepairCost& req);
};
struct LocalProtocolRecoveryAllMercenaries : GameLocalProtocol {
    Res_RecoveryAllMercenaries answer(const Req_RecoveryAllMercenaries& req);
};
struct LocalProtocolRecoveryMercenary : GameLocalProtocol {
    Res_RecoveryMercenary answer(const Req_RecoveryMercenary& req);
};
struct LocalProtocolRecoveryDock : GameLocalProtocolRepair {
    Res_RecoveryDock answer(const Req_RecoveryDock& req);
};
struct LocalProtocolGetRecoveryCoolTime : GameLocalProtocol {
    Res_GetRecoveryCoolTime answer(const Req_GetRecoveryCoolTime& req);
};

} // namespace orefall
