#pragma once

#include "data/tables/UnregisteredTables.h"
#include "server/GameLocalProtocol.h"
#include "server/protocols/UpgradeProtocols.h"

namespace orefall {

/// The steps that the upgrades share.
class LocalProtocolUpgrade : public GameLocalProtocol {
public:
    /// Grants the item that is due for every so many levels.
    static ObjectUpgradeReward receiveObjectUpgradeReward(eObjectUpgradeType type, int curLevel, int upgradeLevel);
    /// Grants the gems and models of the level bands that an upgrade completes.
    template <class R>
    static std::optional<UpgradeRewardResult>
    receiveRewards(int colonyId, int ownerId, const UpgradeRewardTable<R>& table, int level, int upgradeLevel)
    {
        std::optional<UpgradeRewardResult> rewards = table.findRewards(ownerId, level, upgradeLevel);
        if (rewards)
            grantRewards(colonyId, *rewards);
        return rewards;
    }
    static void updateTransportShipCatalog(int id);

protected:
    /// Levels of a carrier that have been paid for, or the reason why not.
    struct Purchase {
        eLocalProtocolError error = eLocalProtocolError::None;
        int level = 0;
        ObjectUpgradeReward reward;
    };
    /// Pays and rewards the levels up to `upgradeLevel` or the last one. The caller then applies the level.
    static Purchase buyLevels(eObjectUpgradeType type, int ownerId, int curLevel, int upgradeLevel);

private:
    static void grantRewards(int colonyId, UpgradeRewardResult& rewards);
};

struct LocalProtocolUpgradeTransportShip : LocalProtocolUpgrade {
    Res_UpgradeTransportShip answer(const Req_UpgradeTransportShip& req);
};
struct LocalProtocolUpgradeShaft : LocalProtocolUpgrade {
    Res_UpgradeShaft answer(const Req_UpgradeShaft& req);
};
struct LocalProtocolUpgradeCargoShip : LocalProtocolUpgrade {
    Res_UpgradeCargoShip answer(const Req_UpgradeCargoShip& req);
};
struct LocalProtocolUpgradeNormalPlanet : LocalProtocolUpgrade {
    Res_UpgradeNormalPlanet answer(const Req_UpgradeNormalPlanet& req);
};
struct LocalProtocolBuyTurret : GameLocalProtocol {
    Res_BuyTurret answer(const Req_BuyTurret& req);
};
struct LocalProtocolUpgradeTurret : GameLocalProtocol {
    Res_UpgradeTurret answer(const Req_UpgradeTurret& req);
};
struct LocalProtocolGetTurret : GameLocalProtocol {
    Res_GetTurret answer(const Req_GetTurret& req);
};

} // namespace orefall
