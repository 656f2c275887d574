/*
 * Shows two gift calendars, one by login day and one by time played, and takes the gift that is
 * due. `UIGiftWindow` holds the shared flow: `initialize` calls the subclass's `refresh`, which
 * asks for the current state, fills the slots and sets the single button; pressing it either calls
 * `receive` or closes the window. A successful `receive` passes the reward to `announce`, shows a
 * toast and closes. The day or count stored by `refresh` tells `receive` which slot the reward
 * came from.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/ItemTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "model/GrantResults.h"
#include "model/progress/Progress.h"
#include "model/units/Barracks.h"
#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/common/Cards.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUINotificationHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/common/UIGameWindow.h"
#include "ui/shop/ShopOffer.h"

namespace orefall {

/// One gift of a calendar.
class UIGiftSlot : public Disposable {
public:
    using eStatus = LocalLoginGift::eDayStatus;

    void describe(Fields& fields) override
    {
        fields("m_rewardIcon", m_rewardIcon)("m_rewardCount", m_rewardCount);
        fields("m_boostMultiple", m_boostMultiple)("m_received", m_received)("m_canReceive", m_canReceive);
    }

    // A template, since the login and play time rows are different types; it needs only the three
    // reward fields read below.
    template <class GiftRow>
    void initialize(eStatus status, const GiftRow& row)
    {
        // The two marks exclude each other, and a gift that is not yet due shows neither.
        m_received->setActive(status == eStatus::Received);
        m_canReceive->setActive(status == eStatus::CanReceive);
        setRewardData(row.m_rewardType, row.m_rewardId, row.m_rewardCount);
    }

    // Serves both as the origin of a received reward in `announce` and as the node handed over
    // when a mercenary card is popped.
    Ref<Node> rewardIcon() const { return &m_rewardIcon->node(); }

protected:
    void onDispose() override
    {
        // The member is emptied before the card is disposed of, so a second disposal finds nothing
        // to do.
        if (const Ref<UIMercenaryItem> card = std::exchange(m_mercenaryItem, nullptr))
            card->Dispose();
    }

private:
    /// A held mercenary card is shown again rather than popped anew.
    void setRewardData(eAttendanceRewardType rewardType, int rewardId, int rewardCount)
    {
        m_rewardCount.setText(StringHelper::toX(rewardCount));
        // Hidden first for every reward, because a slot is filled again on each refresh. Only
        // `showItem` turns it back on, and only for boosts.
        m_boostMultiple.setActive(false);
        rewardType == eAttendanceRewardType::Mercenary ? showMercenary(rewardId) : showItem(rewardId);
    }

    void showItem(int itemId)
    {
        const auto item = getRow<ItemRow>(itemId);
        GameResourceHelper::instance()->setSprite(m_rewardIcon, item->bigSpriteId());
        // A boost has a second row under the same id, which holds its multiplier.
        if (item->isType(eItem::Boost)) {
            m_boostMultiple.setActive(true);
            m_boostMultiple.setText(StringHelper::toMultiple(getRow<BoostRow>(itemId)->m_multiple));
        }
    }

    void showMercenary(int mercenaryId)
    {
        // Only the image is switched off, as the card takes its place; its node is still needed to
        // pop the card.
        m_rewardIcon->setEnabled(false);
        const Ptr<LocalMercenary> mercenary = LocalMercenary::empty(nullptr, mercenaryId);
        // Keeps the card and hides its level. A new card and a reused one both go through here, so
        // that neither shows a level.
        const auto hold = [this](Ref<UIMercenaryItem> card) {
            m_mercenaryItem = card;
            card->setActiveLevel(false);
        };
        if (m_mercenaryItem) {
            m_mercenaryItem->initialize(mercenary);
            hold(m_mercenaryItem);
        } else {
            // The new card arrives through the callback, so `m_mercenaryItem` stays empty until
            // that has run.
            UIMercenaryItem::popSmall(rewardIcon(), mercenary, bound(hold));
        }
    }

    TextSelector m_rewardCount, m_boostMultiple;
    Ref<Image> m_rewardIcon;
    Ref<Node> m_received, m_canReceive;
    Ref<UIMercenaryItem> m_mercenaryItem;
};

/// The gift of one login day.
class UILoginGiftWindowDay : public UIGiftSlot {
public:
    void describe(Fields& fields) override
    {
        UIGiftSlot::describe(fields);
        fields("m_day", m_day);
    }

    // This hides the base `initialize` rather than overriding it, so it has to be called through
    // this type for the day label to be set.
    void initialize(int day, eStatus status, const LoginGiftRow& row)
    {
        m_day.setText(StringHelper::get("login_gift_day", day));
        UIGiftSlot::initialize(status, row);
    }

private:
    TextSelector m_day;
};

/// The gift after one more time of play.
class UIPlayTimeGiftWindowCnt : public UIGiftSlot {
public:
    void describe(Fields& fields) override
    {
        UIGiftSlot::describe(fields);
        fields("m_giftCnt", m_giftCnt);
    }

    // `giftId` is used for the label alone and counts from 1; the caller has already found the
    // row.
    void initialize(int giftId, eStatus status, const PlayTimeGiftRow& row)
    {
        m_giftCnt.setText(StringHelper::get("play_gift_time", giftId));
        UIGiftSlot::initialize(status, row);
    }

private:
    TextSelector m_giftCnt;
};

/// A calendar of gifts, with one button that takes the gift that is due or else closes it.
class UIGiftWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_okText", m_okText)("m_okImage", m_okImage);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onOk", &UIGiftWindow::onOk);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // Resolves to the subclass, which sends its own request. If that fails on opening,
        // `m_isCanReceive` is still false and the button just closes the window.
        refresh();
    }

protected:
    virtual void receive() = 0;
    /// In the order of the table's rows.
    virtual std::vector<Ref<UIGiftSlot>> slots() const = 0;

    void onDispose() override
    {
        // The slots are disposed of explicitly, ahead of the base class, so that each can let go
        // of its mercenary card.
        for (const Ref<UIGiftSlot>& slot : slots())
            slot->Dispose();
        UIGameWindow::onDispose();
    }

    void setOkButtonStatus(bool isCanReceive, eResource closeSprite)
    {
        // The flag is stored along with the caption so that the button does what it says:
        // "get_reward" leads to `receive`, "close" to `onClose`.
        m_isCanReceive = isCanReceive;
        m_okText.setText(StringHelper::get(isCanReceive ? "get_reward" : "close"));
        GameResourceHelper::instance()->setSprite(m_okImage, isCanReceive ? eResource::Btn_Mini_Yellow : closeSprite);
    }

    /// Lets the other screens know of the gift of that slot.
    template <class Answer>
    void announce(const Answer& res, int slotIndex) const
    {
        // A mercenary updates the synthesis count and its notification; any other reward is sent
        // as a currency message with the slot's icon as origin. Only that second path uses
        // `slotIndex`, which counts from 0 and is range-checked by `at`.
        if (res.rewardType == eAttendanceRewardType::Mercenary) {
            sendMessage(eUIMessage::SetEnableSynthesisMercenaryCount, res.enableSynthesisMercenaryCount);
            GameUINotificationHelper::instance()->refresh(eNotification::SynthesisMercenary);
            return;
        }
        postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, res.addResult.template cast<LocalAddItemResult>(),
                                             slots().at(slotIndex)->rewardIcon());
    }

private:
    void onOk() { m_isCanReceive ? receive() : onClose(); }

    TextSelector m_okText;
    Ref<Image> m_okImage;
    bool m_isCanReceive = false;
};

/// A gift for each day on which the game is started.
class UILoginGiftWindow : public UIGiftWindow {
public:
    void describe(Fields& fields) override
    {
        UIGiftWindow::describe(fields);
        fields("m_days", m_days);
    }

    void refresh() override
    {
        const auto res = tryRequest(Req_GetLoginGift{});
        if (!res)
            return;
        m_currentDay = res->loginGift->currentDay();
        setOkButtonStatus(res->loginGift->isCanReceive(), eResource::Btn_Mini_Red);
        // Days count from 1 and slots from 0, so day 1 fills `m_days[0]`. Each day up to the
        // number of slots needs a row in the table, as the result of `findRow` is used unchecked.
        for (int day = 1; day <= std::ssize(m_days); ++day)
            m_days[day - 1]->initialize(day, res->loginGift->getDayStatus(day),
                                        *getTable<LoginGiftTable>().findRow(day));
    }

private:
    void receive() override
    {
        // On failure the window stays open with its button unchanged, so the player can press
        // again.
        const auto res = tryRequest(Req_ReceiveLoginGift{});
        if (!res)
            return;
        // Day 3 is slot 2. The slot's icon is used here, so this comes before the window closes.
        announce(*res, m_currentDay - 1);
        UIGameToastMsg::create("", StringHelper::get("login_gift_result", m_currentDay), obtainedToastTime);
        onClose();
    }

    // Builds a new vector on each call, turning the day slots into references to their base type.
    std::vector<Ref<UIGiftSlot>> slots() const override { return {m_days.begin(), m_days.end()}; }

    std::vector<Ref<UILoginGiftWindowDay>> m_days;
    int m_currentDay = 0;
};

/// A series of gifts, each after a time of play.
class UIPlayTimeGiftWindow : public UIGiftWindow {
public:
    void describe(Fields& fields) override
    {
        UIGiftWindow::describe(fields);
        fields("m_counts", m_counts)("m_coolTime", m_coolTime)("m_recieveInfo", m_recieveInfo);
    }

    void refresh() override
    {
        const auto res = tryRequest(Req_GetPlayTimeGift{});
        if (!res)
            return;
        m_currentCount = res->GetPlayTimeRewardCount;
        setOkButtonStatus(res->isCanRecieve, eResource::Btn_Mini_darkgray);
        // The table is searched from 0 here while the label counts from 1: slot 0 takes row 0 and
        // is labelled 1. Each slot needs its row.
        for (int i = 0; i < std::ssize(m_counts); ++i)
            m_counts[i]->initialize(i + 1, statusOf(i), *getTable<PlayTimeGiftTable>().findRow(i));
        showWait(*res);
    }

private:
    // Goes by position alone: with two gifts taken, slots 0 and 1 are `Received`, slot 2 is
    // `CanReceive` and the rest are `NotYet`. Whether the time for slot 2 is up is told by the
    // button and the countdown.
    UIGiftSlot::eStatus statusOf(int slotIndex) const
    {
        using enum UIGiftSlot::eStatus;
        return slotIndex < m_currentCount ? Received : slotIndex == m_currentCount ? CanReceive : NotYet;
    }

    void showWait(const Res_GetPlayTimeGift& res)
    {
        m_recieveInfo.setText(StringHelper::get(res.isCanRecieve ? "play_gift_can_receive" : "play_gift_rest_time"));
        // Cleared before it is shown: showing a countdown that is over would call its end action again.
        m_coolTime->start(0);
        m_coolTime->node().setActive(!res.isCanRecieve);
        // Nothing is counted down when a gift is already due or none is left. When the time runs
        // out, `refresh` asks for the state again, sets the button and comes back here.
        if (!res.isCanRecieve && !res.isAllRecieveRewards)
            m_coolTime->start(res.coolTime, bound([this] { refresh(); }), StringHelper::getMsCoolTime);
    }

    void receive() override
    {
        const auto res = tryRequest(Req_ReceivePlayTimeGift{});
        if (!res)
            return;
        // Needs the count from before this gift, since that is the index of its slot; `refresh`
        // below replaces it.
        announce(*res, m_currentCount);
        if (res->rewardType == eAttendanceRewardType::Mercenary)
            GameSoundHelper::instance()->playShare(eSfx::get_currency);
        refresh();
        // The count has been read again by now: taking the gift of slot 2 moves it from 2 to 3,
        // which is also the number on that slot's label.
        UIGameToastMsg::create("", StringHelper::get("play_gift_result", m_currentCount), obtainedToastTime);
        onClose();
    }

    std::vector<Ref<UIGiftSlot>> slots() const override { return {m_counts.begin(), m_counts.end()}; }

    std::vector<Ref<UIPlayTimeGiftWindowCnt>> m_counts;
    Ref<UICoolTime> m_coolTime;
    TextSelector m_recieveInfo;
    /// The gifts taken so far.
    int m_currentCount = 0;
};

// `UIGiftWindow` is abstract and is not registered; the two calendars derived from it are.
REGISTER_COMPONENT(UIGiftSlot);
REGISTER_COMPONENT(UILoginGiftWindowDay);
REGISTER_COMPONENT(UIPlayTimeGiftWindowCnt);
REGISTER_COMPONENT(UILoginGiftWindow);
REGISTER_COMPONENT(UIPlayTimeGiftWindow);

} // namespace orefall
