#include "ui/battle/entry/UIOccupationWindow.h"

#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/Requests.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/entry/UIMercenaryDeployPanel.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIOccupationWindow);

void UIOccupationWindow::describe(Fields& fields)
{
    UIBattleWindow::describe(fields);
    fields("m_title", m_title)("m_alien", m_alien)("m_space", m_space)("m_reward", m_reward);
    fields("m_mercenaryDeployPanel", m_mercenaryDeployPanel)("m_battle", m_battle);
    fields("m_enermyStrongIcon", m_enermyStrongIcon)("m_allyStrongIcon", m_allyStrongIcon);
    fields("m_clearingBtn", m_clearingBtn)("m_clearingBtnText", m_clearingBtnText);
}

void UIOccupationWindow::expose(Methods& methods)
{
    UIBattleWindow::expose(methods);
    methods("onBattle", &UIOccupationWindow::onBattle);
    methods("onOpenClearingBattleWindow", &UIOccupationWindow::onOpenClearingBattleWindow);
}

void UIOccupationWindow::initMessage()
{
    registMessage(eUIMessage::ModifiedDeployedMercenary, &UIOccupationWindow::refreshDeployState);
    registMessage(eUIMessage::UpdateClearingTicket, &UIOccupationWindow::refreshTickets);
}

void UIOccupationWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIBattleWindow::initialize(data);
    m_transportHubId = dataAs<UIOccupationWindowData>()->transportHubId;
    m_title.setText(StringHelper::get("occupation_battle_title", StringHelper::getNormalPlanetName(m_transportHubId)));
    m_space->initForOccupation(m_transportHubId);
    m_alien->initialize(m_transportHubId, eNormalPlanetMode::Occupation);
    m_reward->initForOccupation(m_transportHubId);
    m_mercenaryDeployPanel->initialize(m_transportHubId, 0);

    sendMessage(eUIMessage::HideWorldMapCorePlanetWindowCorePlanetModel);
    refreshTickets();
    m_clearingBtn->setActive(isReoccupation());
}

void UIOccupationWindow::onClose()
{
    m_mercenaryDeployPanel->onUndeployAll();
    UIBattleWindow::onClose();
}

bool UIOccupationWindow::isDeployed() const
{
    return m_mercenaryDeployPanel->isDeployed();
}

void UIOccupationWindow::refreshDeployState()
{
    m_battle->setInteractable(m_mercenaryDeployPanel->getAliveDeployedMercenaryCount() > 0);
    const bool isWeak =
        isLackAllyBattlePower(m_mercenaryDeployPanel->totalBattlePower(), m_alien->totalBattlePowerValue());
    m_mercenaryDeployPanel->setCompareTotalBattlePower(isWeak);
    m_enermyStrongIcon->setActive(isWeak);
    m_allyStrongIcon->setActive(!isWeak);
}

void UIOccupationWindow::refreshTickets()
{
    if (const auto res = tryRequest(Req_GetAllItems{})) {
        m_clearingTicketCount =
            res->items->getCount(tables().getItemRow(eItem::Ticket, toInt(eTicket::Clearing))->m_id);
        m_clearingBtnText.setText(StringHelper::get(m_clearingTicketCount > 0 ? "clearing_battle" : "charge_ticket"));
    }
}

bool UIOccupationWindow::isReoccupation() const
{
    const auto res =
        tryRequest(Req_GetTransportHubs{.colonyId = getRow<TransportHubRow>(m_transportHubId)->m_colonyId});
    const auto hub = res ? res->transportHubs->findMember(m_transportHubId) : nullptr;
    return hub && hub->isReoccupationBattle();
}

void UIOccupationWindow::onBattle()
{
    warnOrEnterBattle(eNormalPlanetMode::Occupation, m_transportHubId, m_mercenaryDeployPanel->totalBattlePower(),
                      m_alien->totalBattlePowerValue());
}

void UIOccupationWindow::onOpenClearingBattleWindow()
{
    constexpr auto keepBelow = GameUIHelper::eInactiveCurrent::None;
    if (m_clearingTicketCount <= 0) {
        const auto shop =
            GameUIHelper::makeWindowData<UIGoToTicketShopData>(eResource::UIGotoTicketShopWindow, keepBelow);
        shop->ticketType = eTicket::Clearing;
        gameUI().openGameWindow(shop);
        return;
    }
    const auto sweep =
        GameUIHelper::makeWindowData<UIBattleClearingWindowData>(eResource::UIBattleClearingWindow, keepBelow);
    sweep->battlePlanetId = m_transportHubId;
    sweep->useTicketCount = 1;
    sweep->battleMode = eNormalPlanetMode::Occupation;
    gameUI().openGameWindow(sweep);
}

} // namespace orefall
