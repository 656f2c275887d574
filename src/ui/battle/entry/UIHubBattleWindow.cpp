/*
 * Fills and runs the part that windows for a hub's battle share: title, aliens, rewards, squad and
 * the clearing button. A derived window fixes the mode in the constructor and calls `showHub`,
 * which stores the hub that the clearing button later uses. The button's text is renewed whenever
 * the ticket message arrives.
 */
#include "ui/battle/entry/UIHubBattleWindow.h"

#include "data/GameTexts.h"
#include "ui/battle/clearing/Tickets.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/entry/UIMercenaryDeployPanel.h"

namespace orefall {

void UIHubBattleWindow::describe(Fields& fields)
{
    UIBattleWindow::describe(fields);
    fields("m_title", m_title)("m_alien", m_alien)("m_space", m_space)("m_reward", m_reward);
    fields("m_clearingBtnText", m_clearingBtnText);
}

void UIHubBattleWindow::expose(Methods& methods)
{
    UIBattleWindow::expose(methods);
    methods("onOpenClearingBattleWindow", &UIHubBattleWindow::onOpenClearingBattleWindow);
}

void UIHubBattleWindow::initMessage()
{
    UIBattleWindow::initMessage();
    registMessage(eUIMessage::UpdateClearingTicket, &UIHubBattleWindow::refreshTickets);
}

void UIHubBattleWindow::showHub(int transportHubId, std::string_view titleCode)
{
    m_transportHubId = transportHubId;
    m_title.setText(StringHelper::get(titleCode, StringHelper::getNormalPlanetName(transportHubId)));
    m_alien->initialize(transportHubId, m_mode);
    // `add` appends to what the strip holds, so a second call of `showHub` would list the rewards
    // twice.
    m_reward->add(BattleRewards::of(m_mode, transportHubId));
    m_mercenaryDeployPanel->initialize(transportHubId, 0);
    sendMessage(eUIMessage::HideWorldMapCorePlanetWindowCorePlanetModel);
    refreshTickets();
}

void UIHubBattleWindow::onClose()
{
    // The slots are emptied while the panel is still in use, before the base closes the window.
    m_mercenaryDeployPanel->onUndeployAll();
    UIBattleWindow::onClose();
}

void UIHubBattleWindow::refreshTickets()
{
    m_clearingBtnText.setText(Tickets::clearingButtonText());
}

void UIHubBattleWindow::onOpenClearingBattleWindow()
{
    // Without a ticket this leads to the shop, matching the text that `refreshTickets` sets.
    Tickets::clearOrOfferShop(m_mode, m_transportHubId);
}

} // namespace orefall
