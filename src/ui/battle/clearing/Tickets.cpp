/*
 * Reads the player's ticket counts, turns them into texts and colors for buttons and counters, and
 * decides whether a clearing button opens the clearing window or the shop offer. The counts come
 * from `requestGetTicketItem`, which asks for the items anew on each call, so nothing here caches
 * a number. The two components at the end draw a counter when they are created and again whenever
 * their update message arrives.
 */
#include "ui/battle/clearing/Tickets.h"

#include "data/tables/BattleTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/TextSelector.h"
#include "server/Requests.h"
#include "server/protocols/CurrencyProtocols.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

namespace {

constexpr auto keepBelow = GameUIHelper::eInactiveCurrent::None;

// Zero tickets give the `Disable` color, and so does a failed request, because that counts as
// zero.
Color colorOfStock(eTicket ticket)
{
    return StringHelper::getStringColor(Tickets::requestGetTicketItem(ticket) > 0 ? eColor::None : eColor::Disable);
}

} // namespace

eTicket Tickets::ofMode(eNormalPlanetMode mode)
{
    // Every mode but `WormHole` falls to the clearing ticket, `Mining` included.
    return mode == eNormalPlanetMode::WormHole ? eTicket::WormHole : eTicket::Clearing;
}

int Tickets::itemId(eTicket ticket)
{
    // The row is dereferenced unchecked, so each ticket kind passed in needs an item row under
    // `eItem::Ticket`.
    return tables().getItemRow(eItem::Ticket, toInt(ticket))->m_id;
}

std::int64_t Tickets::requestGetTicketItem(eTicket ticket)
{
    const auto res = tryRequest(Req_GetAllItems{});
    return res ? res->items->getCount(itemId(ticket)) : 0;
}

std::string Tickets::wormHoleRatio()
{
    // With 3 tickets held and a daily charge of 5, the two numbers passed are 3 and 5.
    return StringHelper::toRatio(requestGetTicketItem(eTicket::WormHole),
                                 getRow<WormHoleSettingRow>(1)->m_dailyChargeTicketCnt);
}

std::string Tickets::clearingButtonText()
{
    return StringHelper::get(requestGetTicketItem(eTicket::Clearing) > 0 ? "clearing_battle" : "charge_ticket");
}

void Tickets::offerShop(eTicket ticket)
{
    const auto data = GameUIHelper::makeWindowData<UIGoToTicketShopData>(eResource::UIGotoTicketShopWindow, keepBelow);
    data->ticketType = ticket;
    gameUI().openGameWindow(data);
}

void Tickets::clearOrOfferShop(eNormalPlanetMode mode, int id)
{
    // The stock is read again at the press, since it may have changed after the button's text was
    // set.
    if (requestGetTicketItem(ofMode(mode)) <= 0)
        return offerShop(ofMode(mode));
    const auto data =
        GameUIHelper::makeWindowData<UIBattleClearingWindowData>(eResource::UIBattleClearingWindow, keepBelow);
    data->battlePlanetId = id;
    data->useTicketCount = perBattle;
    data->battleMode = mode;
    gameUI().openGameWindow(data);
}

/// Counts the clearing tickets, and leads to their offers in the shop.
class UIClearingTicketComponent : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_ticketRatio", m_ticketRatio)("m_isLockGoToShopBtn", m_isLockGoToShopBtn);
    }
    void expose(Methods& methods) override
    {
        methods("onOpenShopWindow", &UIClearingTicketComponent::onOpenShopWindow);
    }

protected:
    void onCreate() override
    {
        // The message reports later changes only, so the first count has to be drawn here.
        refresh();
        registMessage(eUIMessage::UpdateClearingTicket, &UIClearingTicketComponent::refresh);
    }

private:
    void refresh()
    {
        m_ticketRatio.setText(std::to_string(Tickets::requestGetTicketItem(eTicket::Clearing)));
        m_ticketRatio.setColor(colorOfStock(eTicket::Clearing));
    }

    void onOpenShopWindow()
    {
        // The flag is not assigned in this class outside `describe`; while it is true, a press
        // does nothing.
        if (!m_isLockGoToShopBtn)
            gameUI().openShopWindow(eShopTab::Currency, eShopRewardType::ClearingTicket);
    }

    TextSelector m_ticketRatio;
    bool m_isLockGoToShopBtn = false;
};
REGISTER_COMPONENT(UIClearingTicketComponent);

/// Counts the wormhole tickets.
class UIEnterWormHoleTicketComponent : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_ticketRatio", m_ticketRatio); }

protected:
    void onCreate() override
    {
        refresh();
        registMessage(eUIMessage::UpdateDungeonTicket, &UIEnterWormHoleTicketComponent::refresh);
    }

private:
    void refresh()
    {
        m_ticketRatio.setText(Tickets::wormHoleRatio());
        // The color follows the held count alone: 1 ticket against a daily 5 still counts as in
        // stock.
        m_ticketRatio.setColor(colorOfStock(eTicket::WormHole));
    }

    TextSelector m_ticketRatio;
};
REGISTER_COMPONENT(UIEnterWormHoleTicketComponent);

} // namespace orefall
