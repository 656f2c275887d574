#include "app/services/scenes/GameSceneHelper.h"
#include "data/Define.h"
#include "data/tables/CarrierTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/UpgradeTables.h"
#include "model/battle/Invasion.h"
#include "model/colony/Colony.h"
#include "model/colony/NormalPlanet.h"
#include "model/progress/Progress.h"
#include "model/records/RewardRecords.h"
#include "model/units/Barracks.h"
#include "server/Requests.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/DefenseResultProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/common/UIGameNotification.h"

namespace orefall {

namespace {

using Verdict = UIGameNotification::Verdict;

/// What `test` says of the answer; none when the request fails.
template <class Req, class Test>
Verdict ask(const Req& req, Test test)
{
    const auto res = tryRequest(req);
    return res ? Verdict(test(*res)) : std::nullopt;
}

/// Asks the second question only after a plain no.
Verdict orElse(Verdict first, Verdict (*second)())
{
    return first == false ? second() : first;
}

Verdict canSynthesize()
{
    return ask(Req_IsEnableSynthesisMercenary{}, [](const auto& res) { return res.isEnableSynthesis; });
}

bool hasPurificationNews(const Res_GetPurification& res)
{
    for (int step = 1; step <= res.purification->firePurificationStep(); ++step) {
        if (!res.purification->isReceivedReward(step))
            return true;
    }
    return getRow<ColonyRow>(res.colonyId)->m_nextId != 0 && res.purification->isAllReceivedReward(res.colonyId);
}

int playingColonyId()
{
    return request(Req_GetCurrency{})->colonyId;
}

/// None once the next scene is loading, behind whose screen the planet lives on.
Verdict askShownPlanet(bool (*test)(const Res_GetNormalPlanet&))
{
    const auto loadData = SceneHelper::instance()->sceneLoadData().as<NormalPlanetSceneLoadData>();
    if (!loadData)
        return {};
    return ask(Req_GetNormalPlanet{.transportHubId = loadData->transportHubId, .isMinimumData = true}, test);
}

bool canUpgradeStorage(const Res_GetNormalPlanet& res)
{
    const int maxLevel = tables().getGameSettingValueInt(GameSettingRow::eType::MaxNormalPlanetLevel);
    return getRow<StorageFacilityUpgradeRow>(res.normalPlanet->storageFacility()->id())
        ->isEnableUpgrade(res.normalPlanet->level() + 1, maxLevel, res.energyCore->count());
}

bool canBuildOrUpgradeTurret(const Res_GetNormalPlanet& res)
{
    const auto& table = getTable<TurretUpgradeTable>();
    const int maxLevel = tables().getGameSettingValueInt(GameSettingRow::eType::MaxTurretLevel);
    const BigMoney& owned = res.energyCore->count();
    for (int slot = 0; slot < Define::MAX_DEPLOY_TURRET_COUNT; ++slot) {
        const Ptr<LocalTurret> turret = res.normalPlanet->turrets()->findTurret(slot);
        if (turret ? table.findRow(turret->id())->isEnableUpgrade(turret->level() + 1, maxLevel, owned)
                   : table.minOpenCurrency() <= owned.value())
            return true;
    }
    return false;
}

} // namespace

/// A synthesis is possible.
class UIBarracksSynthesisNotification : public UIGameNotification {
    Verdict decide() override { return canSynthesize(); }
};
REGISTER_COMPONENT(UIBarracksSynthesisNotification);

/// A mercenary is dead, or a synthesis is possible.
class UIColonyBarracksNotification : public UIGameNotification {
    Verdict decide() override
    {
        const auto hasDead = [](const auto& res) { return res.barracks->isExistDeadMercenary(); };
        return orElse(ask(Req_GetBarracks{}, hasDead), canSynthesize);
    }
};
REGISTER_COMPONENT(UIColonyBarracksNotification);

/// Any of the three below.
class UIColonyStationBaseNotification : public UIStationBaseNotification {
    Verdict decide() override
    {
        return orElse(orElse(checkLaboratoryActive(), checkActiveSkillActive), checkWormHoleActive);
    }
};
REGISTER_COMPONENT(UIColonyStationBaseNotification);

/// A research is affordable.
class UIStationBaseLaboratoryNotification : public UIStationBaseNotification {
    Verdict decide() override { return checkLaboratoryActive(); }
};
REGISTER_COMPONENT(UIStationBaseLaboratoryNotification);

/// A skill's upgrade is affordable, or its item is ready.
class UIStationBaseActiveSkillNotification : public UIStationBaseNotification {
    Verdict decide() override { return checkActiveSkillActive(); }
};
REGISTER_COMPONENT(UIStationBaseActiveSkillNotification);

/// The player holds a ticket for the wormhole.
class UIStationBaseWormHoleNotification : public UIStationBaseNotification {
    Verdict decide() override { return checkWormHoleActive(); }
};
REGISTER_COMPONENT(UIStationBaseWormHoleNotification);

/// The quest is cleared.
class UIQuestNotification : public UIGameNotification {
    Verdict decide() override
    {
        return ask(Req_GetQuest{}, [](const auto& res) { return res.quest && res.quest->isClear(); });
    }
};
REGISTER_COMPONENT(UIQuestNotification);

/// The badges of the defense results, which may also tell of a pending invasion.
class UIDefenseBattleResultBaseNotification : public UIGameNotification {
protected:
    /// What `test` says of the results.
    template <class Test>
    static Verdict requestGetDefenseBattleResults(Test test)
    {
        return ask(Req_GetDefenseBattleResults{}, [&](const auto& res) { return test(*res.results); });
    }

    /// Whether an invasion is pending.
    static Verdict requestGetInvasion()
    {
        return ask(Req_GetInvasion{},
                   [](const auto& res) { return res.invasion && res.invasion->transportHubId() > 0; });
    }
};

/// There is a defense result, or an invasion.
class UIDefenseBattleResultNotification : public UIDefenseBattleResultBaseNotification {
    Verdict decide() override
    {
        const auto hasAny = [](const LocalDefenseBattleResults& results) { return results.resultCount() > 0; };
        return orElse(requestGetDefenseBattleResults(hasAny), requestGetInvasion);
    }
};
REGISTER_COMPONENT(UIDefenseBattleResultNotification);

/// There is a lost defense, or an invasion.
class UIDefenseBattleResultFailNotification : public UIDefenseBattleResultBaseNotification {
    Verdict decide() override
    {
        const auto hasDefeat = [](const LocalDefenseBattleResults& results) { return results.isResult(false); };
        return orElse(requestGetDefenseBattleResults(hasDefeat), requestGetInvasion);
    }
};
REGISTER_COMPONENT(UIDefenseBattleResultFailNotification);

/// A won defense has its reward waiting.
class UIDefenseBattleResultRewardNotification : public UIDefenseBattleResultBaseNotification {
    Verdict decide() override
    {
        return requestGetDefenseBattleResults(
            [](const LocalDefenseBattleResults& results) { return results.isResult(true); });
    }
};
REGISTER_COMPONENT(UIDefenseBattleResultRewardNotification);

/// A purification reward is waiting, or the next colony can be opened.
class UIPurificationNotification : public UIGameNotification {
    Verdict decide() override
    {
        const auto last = tryRequest(Req_GetLastColony{});
        return last ? ask(Req_GetPurification{.colonyId = last->lastColonyId}, hasPurificationNews) : std::nullopt;
    }
};
REGISTER_COMPONENT(UIPurificationNotification);

/// One of the shop's adverts has cooled down.
class UIColonyShopNotification : public UIPollingNotification {
public:
    UIColonyShopNotification() : UIPollingNotification(2) {}

private:
    Verdict decide() override
    {
        return ask(Req_GetLocalAd{}, [](const auto& res) { return res.adData->isAvailableAdReward(); });
    }
};
REGISTER_COMPONENT(UIColonyShopNotification);

/// The shown planet's next level is affordable.
class UIStorageFacilityNotification : public UIPollingNotification {
public:
    UIStorageFacilityNotification() : UIPollingNotification(2) {}

private:
    Verdict decide() override { return askShownPlanet(canUpgradeStorage); }
};
REGISTER_COMPONENT(UIStorageFacilityNotification);

/// A turret of the shown planet can be built or upgraded.
class UITurretNotification : public UIPollingNotification {
public:
    UITurretNotification() : UIPollingNotification(2) {}

private:
    Verdict decide() override { return askShownPlanet(canBuildOrUpgradeTurret); }
};
REGISTER_COMPONENT(UITurretNotification);

/// The next level of the cargo ships of the colony that was playing as the polling started is affordable.
class UICannonNotification : public UIPollingNotification {
public:
    UICannonNotification() : UIPollingNotification(1) {}

private:
    void buildRequest() override { m_request = {.colonyId = playingColonyId(), .isMinimumData = true}; }

    Verdict decide() override
    {
        return ask(m_request, [this](const auto& res) {
            return getTable<CargoShipUpgradeTable>().isEnableUpgrade(m_request.colonyId, res.cannon->level(),
                                                                     res.gold->count());
        });
    }

    Req_GetCannon m_request;
};
REGISTER_COMPONENT(UICannonNotification);

/// The next level of the shaft of the colony that was playing as the polling started is affordable.
class UIStationNotification : public UIPollingNotification {
public:
    UIStationNotification() : UIPollingNotification(1) {}

private:
    void buildRequest() override { m_request = {.colonyId = playingColonyId()}; }

    Verdict decide() override
    {
        return ask(m_request, [this](const auto& res) {
            return getTable<ShaftUpgradeTable>().isEnableUpgrade(m_request.colonyId, res.station->level(),
                                                                 res.gold->count());
        });
    }

    Req_GetStation m_request;
};
REGISTER_COMPONENT(UIStationNotification);

} // namespace orefall
