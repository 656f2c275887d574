#include "ui/colony/UIColonyTransportHubRecovery.h"

#include "app/services/device/GameAdHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"
#include "server/protocols/RepairProtocols.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/common/UIGameWindow.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

REGISTER_COMPONENT(UIColonyTransportHubRecovery);

void UIColonyTransportHubRecovery::describe(Fields& fields)
{
    fields("m_coolTime", m_coolTime);
}

void UIColonyTransportHubRecovery::setStatus(int colonyId, int transportHubId)
{
    m_coolTime->start(0); // once shown, it would report the end of the last repair again
    node().setActive(true);
    m_transportHubId = transportHubId;
    if (const auto res = tryRequest(Req_GetRecoveryCoolTime{.colonyId = colonyId, .transportHubId = transportHubId}))
        m_coolTime->start(res->coolTime, bound([this] { startRoutine(coRecoverNextFrame()); }));
}

// A repair may be over while its row is still being made, before the world has the hub.
Routine UIColonyTransportHubRecovery::coRecoverNextFrame()
{
    co_await nextFrame();
    requestRecoveryDock();
}

void UIColonyTransportHubRecovery::onClick()
{
    GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
        if (isSuccess)
            requestRecoveryDock();
    }));
}

void UIColonyTransportHubRecovery::requestRecoveryDock()
{
    // The countdown may have ended during the advert.
    const auto res = m_transportHubId != 0 ? tryRequest(Req_RecoveryDock{.transportHubId = m_transportHubId}) : nullptr;
    if (!res)
        return;
    const auto row = getRow<TransportHubRow>(std::exchange(m_transportHubId, 0));
    const std::string colonyName = StringHelper::getCorePlanetName(row->m_colonyId);
    UIGameToastMsg::create("", StringHelper::get("recovery_completed", colonyName, row->getNormalPlanetName()), 3.0f);
    sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
    sendMessage(eUIMessage::RestoreNormalPlanet, res->transportHub);
    ColonyManager::instance()->restoreDock(res->transportHub);
}

} // namespace orefall
