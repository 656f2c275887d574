// The boost that an advert starts, and the boosters that the player owns.

#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "data/save/LocalItem.h"
#include "data/settings/GameSettings.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UIGauge.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "model/research/Laboratory.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "ui/colony/AskAgain.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

namespace {

// Both the colony button's multiplier and the fallback advert length are read from this one row,
// so the two stay consistent when the table changes.
Ptr<const BoostRow> mainBoostRow()
{
    return getTable<BoostTable>().getMainBoostRow();
}

/// Seconds that the next advert adds to the main boost: the laboratory's time with the boost's own.
int getAdvertDuration()
{
    // The table's duration stands only if the callback does not run. The lambda writes into this
    // local by reference and the value is returned right after, so the code relies on the callback
    // running before requestGetLaboratory returns.
    int duration = mainBoostRow()->m_duration;
    GameLocalDataHelper::requestGetLaboratory(
        [&](const Ptr<LocalLaboratory>& laboratory, const auto&) { duration = laboratory->mainBoostDuration(); });
    return duration;
}

// The bonus is a fraction of the multiple that is added on top of it. A multiple of 2 with a bonus
// of 0.5 gives 2 * 0.5 + 2 = 3, and a bonus of 0 leaves the multiple as it is.
float withBonus(int multiple, float bonus)
{
    return static_cast<float>(multiple) * bonus + static_cast<float>(multiple);
}

/// Shows an advert, starts or extends the main boost for it, and tells the screens.
void activeMainBoostByAdvert(std::function<void()> done)
{
    // The callback is moved into the lambda because the advert ends after this function has
    // returned.
    GameAdHelper::instance()->showReward([done = std::move(done)](bool isSuccess) {
        // An advert that was not completed and a refused request both end up as null here, so
        // neither the messages nor the callback go out without a granted boost.
        const auto res = isSuccess ? tryRequest(Req_ActiveMainBoost{}) : nullptr;
        if (!res)
            return;
        // This message carries no data and makes the colony button ask for the boost again,
        // whereas the next one brings the new boost along, so the applied slots can draw it
        // directly.
        UIComponent::sendMessage(eUIMessage::UpdateMainBoost);
        UIComponent::sendMessage(eUIMessage::UpdateItemBoost, res->boost, res->laboratoryIncMultipleValue);
        done();
    });
}

} // namespace

/// The colony's button that starts the main boost, and counts it down.
class UIMainBoost : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_empty", m_empty)("m_active", m_active)("m_coolTime", m_coolTime);
        fields("m_boostMultipler", m_boostMultipler);
    }
    void expose(Methods& methods) override { methods("onClick", &UIMainBoost::onClick); }

private:
    // The first drawing and each later change take the same path through requestBoost, so nothing
    // else has to keep the button up to date.
    void onCreate() override { registMessage(eUIMessage::UpdateMainBoost, &UIMainBoost::requestBoost); }
    void onFirstFrame() override { requestBoost(); }

    void requestBoost()
    {
        // The end time and the bonus come from the same answer, so the countdown and the
        // multiplier belong together.
        GameLocalDataHelper::requestGetBoost([this](const Ptr<LocalBoost>& boost, float bonus) {
            setCoolTime(boost->mainBoost()->coolTime);
            setMultiplier(bonus);
        });
    }

    // The value is the moment at which the boost ends, not a length. A moment that has passed
    // shows the button as empty.
    void setCoolTime(std::int64_t coolTime)
    {
        const bool isRunning = TimeHelper::isCoolTime(coolTime);
        if (isRunning)
            m_coolTime->start(coolTime,
                              bound([this] { startRoutine(coAskAgain(GameLocalDataHelper::requestUpdateBoost)); }));
        // Just one of the two nodes is active after this. When the countdown ends, the callback
        // above starts a routine that asks for the boost again and does not switch the nodes
        // itself, so the look of the button is decided here alone.
        m_empty->setActive(!isRunning);
        m_active->setActive(isRunning);
    }

    void setMultiplier(float bonus)
    {
        // The multiple is taken from the table and not from the running boost, so the button can
        // also show what a boost would bring while none is running.
        m_boostMultipler.setText(StringHelper::toX(withBonus(mainBoostRow()->m_multiple, bonus)));
    }

    void onClick()
    {
        // A running boost needs no advert to look at it, so the window opens at once. Otherwise
        // the advert comes first, and the window opens only after the server has granted the
        // boost.
        if (m_coolTime->isCoolTime())
            openWindow();
        else
            activeMainBoostByAdvert(bound([] { openWindow(); }));
    }

    // Static, so that the callback after the advert can open the window without using the button.
    static void openWindow()
    {
        gameUI().openGameWindow(
            GameUIHelper::makeWindowData(eResource::UIMainBoostWindow, UIWindowData::eInactiveCurrent::None));
    }

    Ref<Node> m_empty, m_active;
    Ref<UICoolTime> m_coolTime;
    TextSelector m_boostMultipler;
};
REGISTER_COMPONENT(UIMainBoost);

/// The main boost's time left, and behind it how far the next advert would extend that.
class UIMainBoostRemainTimeGauge : public UIGauge {
public:
    void describe(Fields& fields) override
    {
        // An override replaces the list of the base class, so the gauge's own fields have to be
        // added by this call.
        UIGauge::describe(fields);
        fields("m_expandBar", m_expandBar);
    }

    void start(std::int64_t coolTime)
    {
        // An extended boost calls start again while the old countdown still runs. Without the
        // stop, two routines would write the same bars, each with its own end time.
        stopAllRoutines();
        // The full bar stands for the longest time that can be saved up, not for the length of one
        // boost. If that limit were 7200 seconds, 1800 seconds left would fill a quarter.
        setValue(0, static_cast<float>(GameSettings::instance()->booster.maxMainBoosterRemainTime));
        // The advert's length is read once, when the countdown starts, and not at each step. A
        // change to it shows after the next start.
        const auto step = [this, duration = getAdvertDuration()](bool, double secondsLeft) {
            setValue(static_cast<float>(secondsLeft));
            // Near the limit the sum goes past the full bar and is cut off. With a limit of 7200
            // seconds, 6000 left and 1800 from the advert make 7800, which would be about 1.08 and
            // becomes 1.
            m_expandBar->setFillAmount(std::min(1.0f, calcFillAmount(static_cast<float>(secondsLeft + duration))));
        };
        startRoutine(CoroutineHelper::coUpdateCoolTime(DateTime(coolTime), true, step));
    }

    void end()
    {
        // The routine has to stop first, or its next step would fill the bars again. The second
        // bar is not covered by setValue, so it is emptied on its own.
        stopAllRoutines();
        setValue(0, 0);
        m_expandBar->setFillAmount(0);
    }

private:
    Ref<UIGaugeImage> m_expandBar;
};
REGISTER_COMPONENT(UIMainBoostRemainTimeGauge);

/// Tells what the main boost does and how long it lasts, and extends it for an advert.
class UIMainBoostWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_mineralIncomeIncrease", m_mineralIncomeIncrease)("m_remainTimeCoolTime", m_remainTimeCoolTime);
        fields("m_addTime", m_addTime)("m_remainTimeGauge", m_remainTimeGauge)("m_multiple", m_multiple);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onShowAd", &UIMainBoostWindow::onShowAd);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_addTime.setText(StringHelper::get("add_time_to_watch_ad", getLargestUnit(getAdvertDuration())));
        // These are zeros in the layout of the running countdown, so the text keeps its form when
        // a countdown starts or ends. It is set before requestBoost, which may start one.
        m_remainTimeCoolTime->setDefaultText(getRemainTime(0, 0, 0, 0));
        requestBoost();
    }

    /// The gauge stops while the window is hidden.
    void resume(const Ptr<UIWindowData>& data) override
    {
        UIGameWindow::resume(data);
        // The boost may have been extended or have ended in the meantime, so it is asked for anew,
        // and that also restarts the gauge.
        requestBoost();
    }

private:
    // Smaller units are dropped, not rounded: 5400 seconds are 1 hour and 30 minutes, and only the
    // hour is named. A duration of 0 gives an empty text.
    static std::string getLargestUnit(int duration)
    {
        const TimeParts time = TimeHelper::secondToHourTime(duration);
        if (time.h > 0)
            return StringHelper::get("value_hours", time.h);
        if (time.m > 0)
            return StringHelper::get("minute_value", time.m);
        return time.s > 0 ? StringHelper::get("value_seconds", time.s) : "";
    }

    // The countdown calls this with its separate parts. Days are folded into the hours, so 1 day,
    // 2 hours, 5 minutes and 9 seconds read 26:05:09.
    static std::string getRemainTime(int d, int h, int m, int s)
    {
        return StringHelper::get("remain_time_value", formatText("{0:00}:{1:00}:{2:00}", d * 24 + h, m, s));
    }

    void requestBoost()
    {
        GameLocalDataHelper::requestGetBoost(
            [this](const Ptr<LocalBoost>& boost, float bonus) { setBoost(*boost->mainBoost(), bonus); });
    }

    void setBoost(const LocalBoost::MainBoost& boost, float bonus)
    {
        // A boost that has run out is drawn like no boost at all, so the lines below can count on
        // an end time in the future.
        if (!TimeHelper::isCoolTime(boost.coolTime))
            return setIdle();
        setMultiple(withBonus(boost.multiple, bonus));
        m_remainTimeGauge->start(boost.coolTime);
        // The gauge and this countdown run separately towards the same end time. Only this one
        // reports the end, and setIdle then resets both.
        m_remainTimeCoolTime->start(boost.coolTime, bound([this] { setIdle(); }), getRemainTime);
    }

    void setIdle()
    {
        m_mineralIncomeIncrease.setText(StringHelper::get("increase_your_mineral_increase_income"));
        // No end callback is passed here, because setIdle is itself the end callback of the
        // running countdown.
        m_remainTimeCoolTime->start(0);
        m_remainTimeGauge->end();
    }

    // The value is a float because the bonus can make it fractional: 2 with a bonus of 0.25 shows
    // as 2.5.
    void setMultiple(float multiple)
    {
        m_mineralIncomeIncrease.setText(StringHelper::get("mineral_income_increase", multiple));
        m_multiple.setText(formatText("X{0}", multiple));
    }

    void onShowAd()
    {
        // This class does not register for UpdateMainBoost, so the callback is what redraws the
        // window after the advert.
        activeMainBoostByAdvert(bound([this] { requestBoost(); }));
    }

    TextSelector m_mineralIncomeIncrease, m_addTime, m_multiple;
    Ref<UICoolTime> m_remainTimeCoolTime;
    Ref<UIMainBoostRemainTimeGauge> m_remainTimeGauge;
};
REGISTER_COMPONENT(UIMainBoostWindow);

/// One of the slots for a running booster.
class UIItemBoostAppliedItem : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_active", m_active); }

    /// None for an empty slot.
    void initialize(const Ptr<LocalBoost::ItemBoost>& boost)
    {
        // The pointer is tested before its time is read. A booster that has already ended counts
        // as an empty slot too.
        const bool isRunning = boost && TimeHelper::isCoolTime(boost->coolTime);
        m_active.gameObject->setActive(isRunning);
        if (!isRunning)
            return;
        m_active.icon->setSprite(GameResourceHelper::instance()->getItemSprite(boost->itemId));
        m_active.multiple.setText(StringHelper::toMultiple(boost->multiple));
        // No end callback is given, so the slot is switched off by the next initialize and not by
        // its own countdown.
        m_active.coolTime->start(boost->coolTime, {}, StringHelper::getItemBoostCoolTime);
    }

private:
    // Everything that an empty slot hides is grouped here, so one entry in describe covers it.
    struct Active {
        Ref<Node> gameObject;
        Ref<Image> icon;
        TextSelector multiple;
        Ref<UICoolTime> coolTime;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("icon", icon)("multiple", multiple)("coolTime", coolTime);
        }
    };

    Active m_active;
};
REGISTER_COMPONENT(UIItemBoostAppliedItem);

/// The running boosters, their sum, and the time until the first one ends.
class UIItemBoostAppliedItems : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_itemParent", m_itemParent)("m_multiple", m_multiple)("m_remainTime", m_remainTime);
    }

    void initialize()
    {
        // The slots are appended to m_items without clearing it, so initialize is to be called
        // once per instance. A second call would leave eight slots.
        constexpr int slotCount = 4;
        for (int slot = 0; slot < slotCount; ++slot) {
            m_items.push_back(GameResourceHelper::instance()->instantiate<UIItemBoostAppliedItem>(
                eResource::UIItemBoostAppliedItem, m_itemParent));
        }
        // The slots have to exist by now, because setBoost fills just those that it finds in
        // m_items.
        GameLocalDataHelper::requestGetBoost([this](const Ptr<LocalBoost>& boost, float) { setBoost(boost); });
    }

private:
    void onCreate() override { registMessage(eUIMessage::UpdateItemBoost, &UIItemBoostAppliedItems::setBoost); }

    void setBoost(const Ptr<LocalBoost>& boost)
    {
        // Each slot is redrawn, also those without a booster, so one that ended since the last
        // call disappears.
        for (int slot = 0; slot < std::ssize(m_items); ++slot)
            m_items[slot]->initialize(boost->getItemBoost(slot));
        setMultiple(*boost);
        setRemainTime(*boost);
    }

    void setMultiple(const LocalBoost& boost)
    {
        // Without a running booster the sum would be below 1, so the text is held at 1, which
        // stands for an unchanged income.
        m_multiple.setText(StringHelper::toX(std::max(boost.getItemBoostMultiple(), 1)));
    }

    void setRemainTime(const LocalBoost& boost)
    {
        // Null when no booster runs, and then the whole countdown is hidden. With boosters that
        // end in 300 and 900 seconds, it counts the 300.
        const auto firstToEnd = boost.getMinCoolTimeItemBoost();
        m_remainTime->node().setActive(firstToEnd != nullptr);
        if (firstToEnd)
            m_remainTime->start(firstToEnd->coolTime, {}, StringHelper::getItemBoostCoolTime);
    }

    Ref<Node> m_itemParent;
    TextSelector m_multiple;
    Ref<UICoolTime> m_remainTime;
    std::vector<Ref<UIItemBoostAppliedItem>> m_items;
};
REGISTER_COMPONENT(UIItemBoostAppliedItems);

/// The boosters in stock, strongest first.
class UIItemBoostOwnItemsScrollView : public UIScrollView {
public:
    void describe(Fields& fields) override
    {
        UIScrollView::describe(fields);
        fields("m_empty", m_empty);
    }
    void initialize(const Ptr<BaseData>&) override { requestGetAllItems(); }
    // The node that tells of the empty stock also serves as the state, so the answer means
    // something only after the list has been filled once.
    bool isStockEmpty() const { return m_empty->isActiveSelf(); }

    void removeUsed(Ref<UIScrollItem> item)
    {
        // The row has to go before isEmpty is asked, or using the last booster would not bring up
        // the empty notice.
        disposeItem(item);
        m_empty->setActive(isEmpty());
    }

private:
    void onCreate() override
    {
        UIScrollView::onCreate();
        // Boosters drawn while the list is open cause it to be built again from the server's
        // answer.
        registMessage(eUIMessage::DrawBooster, &UIItemBoostOwnItemsScrollView::requestGetAllItems);
    }

    // Defined further down, because it needs the data type of the row class, which is declared
    // after this one.
    void requestGetAllItems();

    Ref<Node> m_empty;
};
REGISTER_COMPONENT(UIItemBoostOwnItemsScrollView);

/// A booster in stock, with the button that uses it.
class UIItemBoostOwnItemsScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        Ptr<const BoostRow> boostRow;
    };

    void describe(Fields& fields) override
    {
        fields("m_icon", m_icon)("m_name", m_name)("m_multiple", m_multiple)("m_coolTime", m_coolTime);
    }
    void expose(Methods& methods) override { methods("onUse", &UIItemBoostOwnItemsScrollItem::onUse); }

    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        UIScrollItem::initialize(scrollView, data, index);
        const auto row = dataAs<Data>()->boostRow;
        const auto [d, h, m, s] = TimeHelper::secondToTime(row->m_duration);
        // A booster's row has the same id as its item, so this one id serves for the sprite, the
        // name and the request.
        m_itemId = row->m_id;
        m_icon->setSprite(GameResourceHelper::instance()->getItemSprite(m_itemId));
        m_name.setText(StringHelper::get(getRow<ItemRow>(m_itemId)->m_nameId));
        // A booster in stock does not run down yet, so its length is a fixed text. A running one
        // uses the same formatter through a countdown.
        m_coolTime.setText(StringHelper::getItemBoostCoolTime(d, h, m, s));
        m_multiple.setText(StringHelper::toMultiple(row->m_multiple));
    }

private:
    void onUse()
    {
        // The limit is checked against the current state before anything is sent, so with all
        // places taken the player gets a notice and no booster is used.
        GameLocalDataHelper::requestGetBoost([this](const Ptr<LocalBoost>& boost, float) {
            if (boost->isMaxActiveItemBoot())
                UIGameToastMsg::create("", StringHelper::get("max_active_item_boost"), 3.0f);
            else
                requestActiveItemBoost();
        });
    }

    void requestActiveItemBoost()
    {
        if (const auto res = tryRequest(Req_ActiveItemBoost{.itemId = m_itemId})) {
            // The answer already holds the new boost, so the applied slots are redrawn from it
            // without another request.
            sendMessage(eUIMessage::UpdateItemBoost, res->boost, res->laboratoryIncMultipleValue);
            // This disposes the very row that is running the code, so it has to stay the last
            // step, with no member used after it.
            scrollView().cast<UIItemBoostOwnItemsScrollView>()->removeUsed(this);
        }
    }

    Ref<Image> m_icon;
    TextSelector m_name, m_multiple, m_coolTime;
    int m_itemId = 0;
};
REGISTER_COMPONENT(UIItemBoostOwnItemsScrollItem);

void UIItemBoostOwnItemsScrollView::requestGetAllItems()
{
    // A failed request returns before the list is touched, so the old rows and the empty notice
    // remain.
    const auto res = tryRequest(Req_GetAllItems{});
    if (!res)
        return;
    std::vector<Ptr<const BoostRow>> rows;
    for (const Ptr<LocalItem>& item : *res->items) {
        // Items of other kinds have no place here, and an item can be listed with a count of 0,
        // which leaves nothing to use.
        if (item->type().main == toInt(eItem::Boost) && item->count() > 0)
            rows.push_back(getRow<BoostRow>(item->id()));
    }
    // Equal multiples keep the order in which the server sent them: 2, 5, 2 becomes 5, 2, 2, with
    // the two equal ones not swapped.
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row->m_multiple; });

    // The old rows are dropped first, since a repeated call would otherwise list the same boosters
    // twice.
    reset();
    for (const auto& row : rows) {
        const auto data = makePtr<UIItemBoostOwnItemsScrollItem::Data>();
        data->boostRow = row;
        addItem(data);
    }
    m_empty->setActive(isEmpty());
}

/// The running boosters above those in stock.
class UIItemBoostWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_appliedItems", m_appliedItems)("m_ownItemsScrollView", m_ownItemsScrollView);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onShop", &UIItemBoostWindow::onShop);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_appliedItems->initialize();
        m_ownItemsScrollView->initialize(nullptr);
    }

    bool isStockEmpty() const { return m_ownItemsScrollView->isStockEmpty(); }

private:
    void onShop() { gameUI().openShopWindow(eShopTab::Mercenary); }

    Ref<UIItemBoostAppliedItems> m_appliedItems;
    Ref<UIItemBoostOwnItemsScrollView> m_ownItemsScrollView;
};
REGISTER_COMPONENT(UIItemBoostWindow);

/// On the way to the shop, while there is no booster in stock to use; boosters drawn there fill the stock.
class UIBoosterShopQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override { setActive(isStockEmpty(), quest.questId()); }

    void onUpdate() override
    {
        // The stock can change while the quest stays the same, so it is compared at each update,
        // and the guide is checked again only when the answer differs from the last one.
        if (const bool isEmpty = isStockEmpty(); isEmpty != m_wasEmpty) {
            m_wasEmpty = isEmpty;
            checkActive();
        }
    }

    bool isStockEmpty() const
    {
        // The guide finds the window above it in the node tree. Outside of such a window the stock
        // counts as not empty, so the guide stays off.
        const auto window = node().findInParents<UIItemBoostWindow>();
        return window && window->isStockEmpty();
    }

    // Starts as false, so a stock that is empty from the beginning counts as a change and triggers
    // a check at the first update.
    bool m_wasEmpty = false;
};
REGISTER_COMPONENT(UIBoosterShopQuestGuide);

} // namespace orefall
