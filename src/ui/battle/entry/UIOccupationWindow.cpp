/*
 * Sets up the hub battle window for an occupation and shows the clearing button only for a
 * reoccupation. The alien panel's total power feeds both the comparison with the squad and the
 * check before the battle starts.
 */
#include "ui/battle/entry/UIOccupationWindow.h"

#include "data/tables/ColonyTables.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "ui/battle/BattleWindowData.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/entry/UIMercenaryDeployPanel.h"

namespace orefall {

REGISTER_COMPONENT(UIOccupationWindow);

void UIOccupationWindow::describe(Fields& fields)
{
    UIHubBattleWindow::describe(fields);
    fields("m_clearingBtn", m_clearingBtn);
}

void UIOccupationWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIHubBattleWindow::initialize(data);
    showHub(dataAs<UIOccupationWindowData>()->transportHubId, "occupation_battle_title");
    m_space->initForOccupation(m_transportHubId);
    m_clearingBtn->setActive(isReoccupation());
}

void UIOccupationWindow::refreshDeployState()
{
    compareSquadWith(m_alien->totalBattlePowerValue());
}

bool UIOccupationWindow::isReoccupation() const
{
    // Hubs are requested by colony, so the hub's table row supplies the colony id and the hub is
    // then picked from the answer.
    const auto res =
        tryRequest(Req_GetTransportHubs{.colonyId = getRow<TransportHubRow>(m_transportHubId)->m_colonyId});
    const auto hub = res ? res->transportHubs->findMember(m_transportHubId) : nullptr;
    // A failed request or a hub absent from the answer counts as no reoccupation, which hides the
    // button.
    return hub && hub->isReoccupationBattle();
}

void UIOccupationWindow::onBattle()
{
    warnOrEnterBattle(eNormalPlanetMode::Occupation, m_transportHubId, m_alien->totalBattlePowerValue());
}

} // namespace orefall
