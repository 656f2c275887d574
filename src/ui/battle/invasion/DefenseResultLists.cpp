/*
 * Lists past defenses by outcome, with one kind of row for defeats and one for victories. Data
 * flows from a server answer through initItems(), which picks the results of the list's outcome
 * and hands one to each row; the subclasses then update their own buttons and totals. A settled
 * battle triggers a new request, while a claimed reward refills the list from the claim's own
 * answer. A reward that runs out travels the other way: its row flags itself and later asks the
 * list to remove it.
 */
#include "ui/battle/invasion/DefenseResultLists.h"

#include "app/services/GameResourceHelper.h"
#include "data/enums/UIMessage.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/battle/Invasion.h"
#include "server/Requests.h"
#include "server/protocols/DefenseResultProtocols.h"
#include "ui/battle/clearing/Tickets.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/invasion/Invasions.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUINotificationHelper.h"

namespace orefall {

namespace {

// Keeps order and duplicates: two rewards of the same item stay two entries.
std::vector<IdCount> toIdCounts(const std::vector<LocalDefenseBattleResult::Reward>& rewards)
{
    std::vector<IdCount> idCounts;
    for (const auto& reward : rewards)
        idCounts.push_back({reward.itemId, reward.itemCount});
    return idCounts;
}

// Called after a claim or an expiry, since either can change what the two notifications report.
void refreshBadges()
{
    GameUINotificationHelper::instance()->refresh(eNotification::DefenseBattleResult);
    GameUINotificationHelper::instance()->refresh(eNotification::DefenseBattleResultReward);
}

} // namespace

/// One past defense: where, and against whom.
class UIDefenseBattleResultWindowScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        Ptr<LocalDefenseBattleResult> result;
    };

    void describe(Fields& fields) override
    {
        fields("m_boss", m_boss)("m_battleReport", m_battleReport);
        fields("m_invasionLevel", m_invasionLevel)("m_battlePower", m_battlePower);
    }

    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        // The base call comes first, because result() reads the data it is given here.
        UIScrollItem::initialize(scrollView, data, index);
        GameResourceHelper::instance()->setSprite(m_boss, getRow<AlienRow>(result()->bossId())->m_spriteId);
        m_battleReport.setText(Invasions::describePlace("battle_report", result()->transportHubId()));
        m_invasionLevel.setText(StringHelper::get("invasion_level_value", result()->invasionLevel()));
        m_battlePower.setText(StringHelper::get("alien_total_battle_power") + " : "
                              + std::to_string(result()->battlePower()));
    }

protected:
    Ptr<LocalDefenseBattleResult> result() const { return dataAs<Data>()->result; }

private:
    Ref<Image> m_boss;
    TextSelector m_battleReport, m_invasionLevel, m_battlePower;
};

/// A lost planet, which a ticket wins back.
class UIDefenseBattleResultWindowScrollItemDefeat : public UIDefenseBattleResultWindowScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIDefenseBattleResultWindowScrollItem::describe(fields);
        fields("m_clearingBtnText", m_clearingBtnText);
    }

    void expose(Methods& methods) override
    {
        using Self = UIDefenseBattleResultWindowScrollItemDefeat;
        methods("onClearing", &Self::onClearing)("onMove", &Self::onMove);
    }

protected:
    void onCreate() override
    {
        // The label depends on the ticket count alone and not on result(), so it is set at
        // creation and again when the tickets change.
        refresh();
        registMessage(eUIMessage::UpdateClearingTicket, [this] { refresh(); });
    }

    void refresh() override
    {
        // One ticket is enough: a count of 1 gives the "clearing_battle" label, 0 gives
        // "do_clearing_battle".
        m_isEnoughTicketCount = Tickets::requestGetTicketItem(eTicket::Clearing) > 0;
        m_clearingBtnText.setText(StringHelper::get(m_isEnoughTicketCount ? "clearing_battle" : "do_clearing_battle"));
    }

private:
    // The planet is already lost, so the ticket is spent on an occupation battle, not on a
    // defense.
    void onClearing() { Tickets::clearOrOfferShop(eNormalPlanetMode::Occupation, result()->transportHubId()); }
    void onMove() { sendMessage(eUIMessage::MoveToDefenseBattleDock, result()->transportHubId()); }

    TextSelector m_clearingBtnText;
    bool m_isEnoughTicketCount = false;
};
REGISTER_COMPONENT(UIDefenseBattleResultWindowScrollItemDefeat);

/// A victory, whose reward waits for a time.
class UIDefenseBattleResultWindowScrollItemReward : public UIDefenseBattleResultWindowScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIDefenseBattleResultWindowScrollItem::describe(fields);
        fields("m_rewards", m_rewards)("m_rewardCoolTime", m_rewardCoolTime);
    }

    void expose(Methods& methods) override
    {
        methods("onReceiveReward", &UIDefenseBattleResultWindowScrollItemReward::onReceiveReward);
    }

    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        UIDefenseBattleResultWindowScrollItem::initialize(scrollView, data, index);
        m_rewards->setAmounts(toIdCounts(result()->rewards()));
        // Reset before the countdown starts. A reward that is already over may call back from
        // within start(), and a later reset would wipe out that expiry.
        m_isExpired = false;
        m_rewardCoolTime->start(result()->rewardCoolTime(), bound([this] { m_isExpired = true; }));
    }

protected:
    // Not in the countdown's callback, which may run while the list is being filled.
    void onUpdate() override
    {
        // The exchange lowers the flag before the removal, so one expiry asks for one removal.
        if (std::exchange(m_isExpired, false))
            list()->removeExpired(this);
    }

private:
    Ref<UIDefenseBattleResultWindowRewardScrollView> list() const
    {
        // The row relies on being placed in the reward list, as it calls methods that only this
        // type of scroll view has.
        return scrollView().cast<UIDefenseBattleResultWindowRewardScrollView>();
    }

    void onReceiveReward()
    {
        // The battle's time tells the server which result is claimed. Without an answer the row
        // stays and can be claimed again.
        if (const auto res = tryRequest(Req_ReceiveDefenseBattleReward{.battleTime = result()->battleTime()}))
            list()->showReceived(*res->defenseBattleResults, res->currencies, &node());
    }

    Ref<UIBattleWindowReward> m_rewards;
    Ref<UICoolTime> m_rewardCoolTime;
    bool m_isExpired = false;
};
REGISTER_COMPONENT(UIDefenseBattleResultWindowScrollItemReward);

REGISTER_COMPONENT(UIDefenseBattleResultWindowDefeatScrollView);
REGISTER_COMPONENT(UIDefenseBattleResultWindowRewardScrollView);

// The base list: subclasses choose the outcome through the constructor and extend initItems() for
// their own controls.
void UIDefenseBattleResultWindowScrollView::describe(Fields& fields)
{
    UIScrollView::describe(fields);
    fields("m_battleEmptyIcon", m_battleEmptyIcon);
}

void UIDefenseBattleResultWindowScrollView::onCreate()
{
    UIScrollView::onCreate();
    // Registered in the base class, so the defeats and the victories both reload when a battle is
    // settled.
    registMessage(eUIMessage::SetDefenseSimulationBattleResult, [this] { refresh(); });
}

void UIDefenseBattleResultWindowScrollView::refresh()
{
    // On failure the rows already shown are kept.
    if (const auto res = tryRequest(Req_GetDefenseBattleResults{}))
        initItems(*res->results);
}

void UIDefenseBattleResultWindowScrollView::initItems(const LocalDefenseBattleResults& results)
{
    const auto listed = results.getVictoryResults(m_isVictory);
    // The row count must match the results before the loop, which indexes `listed` by itemCount().
    // With three results, rows 0 to 2 are filled.
    resizeItem(static_cast<int>(listed.size()));
    for (int index = 0; index < itemCount(); ++index) {
        const auto data = makePtr<UIDefenseBattleResultWindowScrollItem::Data>();
        data->result = listed[index];
        getItem(index)->initialize(this, data, index);
    }
    // Set on each fill, also when there are no rows, so the icon goes away again once a result
    // arrives.
    m_battleEmptyIcon->setActive(isEmpty());
}

void UIDefenseBattleResultWindowDefeatScrollView::describe(Fields& fields)
{
    UIDefenseBattleResultWindowScrollView::describe(fields);
    fields("m_recoveryAllButton", m_recoveryAllButton);
}

void UIDefenseBattleResultWindowDefeatScrollView::initItems(const LocalDefenseBattleResults& results)
{
    // The rows are filled first, since isEmpty() has to speak of the new list.
    UIDefenseBattleResultWindowScrollView::initItems(results);
    m_recoveryAllButton->setInteractable(!isEmpty());
}

void UIDefenseBattleResultWindowRewardScrollView::describe(Fields& fields)
{
    UIDefenseBattleResultWindowScrollView::describe(fields);
    fields("m_totalReward", m_totalReward)("m_getRewardBtn", m_getRewardBtn)("m_empty", m_empty);
}

void UIDefenseBattleResultWindowRewardScrollView::initItems(const LocalDefenseBattleResults& results)
{
    UIDefenseBattleResultWindowScrollView::initItems(results);
    // The total is taken from the same results as the rows, so both show one state of the server.
    setTotalReward(results);
}

void UIDefenseBattleResultWindowRewardScrollView::setTotalReward(const LocalDefenseBattleResults& results)
{
    // An empty total shows the m_empty node and disables the claim button; one entry is enough to
    // reverse both.
    const std::vector<IdCount> total = toIdCounts(results.getTotalVictoryRewards());
    m_totalReward->setAmounts(total);
    m_empty->setActive(total.empty());
    m_getRewardBtn->setInteractable(!total.empty());
}

void UIDefenseBattleResultWindowRewardScrollView::showReceived(const LocalDefenseBattleResults& results,
                                                               const std::vector<Ptr<LocalBigMoneyItem>>& currencies,
                                                               Ref<Node> source)
{
    // Posted before the refill, because `source` is the node of a row that initItems() may refill
    // or drop.
    for (const Ptr<LocalBigMoneyItem>& currency : currencies)
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::Main, currency, source);
    // The claim's answer already holds the remaining results, so no second request is needed.
    initItems(results);
    refreshBadges();
}

void UIDefenseBattleResultWindowRewardScrollView::removeExpired(Ref<UIScrollItem> item)
{
    // Only this row is taken out. A call of initItems() would initialize the other rows again and
    // restart their countdowns.
    disposeItem(item);
    // initItems() is bypassed here, so the icon must be updated by hand for the case that the last
    // row has gone.
    m_battleEmptyIcon->setActive(isEmpty());
    // The total has to be asked for again, since the expired reward no longer belongs to it. If
    // the request fails, the former total stays.
    if (const auto res = tryRequest(Req_GetDefenseBattleResults{}))
        setTotalReward(*res->results);
    refreshBadges();
}

} // namespace orefall
