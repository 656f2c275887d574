/*
 * Builds the windows that confirm a draw from a shop chest, and the window that lists a chest's
 * odds. A draw window copies the chest id and draw count out of its opening data, then lets the
 * shared base class look up the chest row, ask for the player's gems and fill the price button.
 * Pressing draw sends the request with the values held by that button, and the window closes in
 * the callback. The odds window hands the chest's kind of reward to a scroll view, which adds one
 * item per grade or booster; each item looks up its own chance.
 */
#include "ui/shop/DrawWindows.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/settings/GameSettings.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "engine/ui/Image.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/common/GameLocalDataHelper.h"

namespace orefall {

std::string toBoostDuration(int seconds)
{
    // The seconds are split into days, hours, minutes and seconds before the text is built: 180
    // becomes 0, 0, 3 and 0.
    const TimeParts time = TimeHelper::secondToTime(seconds);
    return StringHelper::getItemBoostCoolTime(time.d, time.h, time.m, time.s);
}

void UIShopDrawButton::describe(Fields& fields)
{
    fields("m_title", m_title)("m_icon", m_icon)("m_value", m_value);
}

// The chest and the count fix the price, which is kept in `m_price` so that `checkEnoughCurrency`
// can be called again with a new balance and without the chest row.
void UIShopDrawButton::set(const ChestShopRow& chest, eShopDrawCount drawCount, const BigMoney& gems)
{
    m_shopDrawCountType = drawCount;
    m_price = chest.getPurchaseGem(drawCount);
    m_title.setText(StringHelper::get("draw_times", toInt(drawCount)));
    m_icon->setSprite(GameResourceHelper::instance()->getGemSprite());
    m_value.setText(StringHelper::toStr(m_price, true));
    // Comes after `m_price` is set, since the colour is chosen by comparing the balance with it.
    checkEnoughCurrency(gems);
}

void UIShopDrawButton::checkEnoughCurrency(const BigMoney& gems)
{
    // The normal colour is read from the widget once, before the first tint. Reading it on every
    // call would pick up the warning colour after a shortage, and the price could not go back to
    // normal.
    if (!m_oriValueColor)
        m_oriValueColor = m_value.color();
    // Only a balance below the price counts as short: with a price of 300, 299 gems give the
    // warning colour and 300 keep the normal one.
    m_value.setColor(gems < m_price ? GameSettings::instance()->ui.currency.notEnoughColor : *m_oriValueColor);
}

/// Shows a chest and the price of its draws, and starts them.
class UIDrawWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_title", m_title)("m_itemIcon", m_itemIcon)("m_drawCount", m_drawCount)("m_draw", m_draw);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onDraw", &UIDrawWindow::onDraw);
    }

    // A subclass has to store its shop id and draw count before it calls this, because `drawCount`
    // and `chestShopId` are read here to choose the texts, the row and the price.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_drawCount.setText(StringHelper::get("draw_times", toInt(drawCount())));
        // The balance comes from the answer, so when the request fails the window keeps its count
        // text but gets no chest title, icon or price.
        const auto res = tryRequest(Req_GetAllItems{});
        if (!res)
            return;
        const auto chest = getRow<ChestShopRow>(chestShopId());
        m_title.setText(StringHelper::get(chest->m_nameId));
        GameResourceHelper::instance()->setSprite(m_itemIcon, chest->m_iconId);
        m_draw->set(*chest, drawCount(), res->gem->count());
    }

protected:
    // Bound by name in `expose` of this base, so a subclass only overrides it and needs no binding
    // of its own.
    virtual void onDraw() = 0;
    virtual int chestShopId() const = 0;

    eShopDrawCount drawCount() const { return m_shopDrawCountType; }

    eShopDrawCount m_shopDrawCountType = eShopDrawCount::One;
    Ref<UIShopDrawButton> m_draw;

private:
    TextSelector m_title, m_drawCount;
    Ref<Image> m_itemIcon;
};

/// Confirms a draw of mercenaries, with a tip for ten.
class UIMercenaryDrawWindow : public UIDrawWindow {
public:
    void describe(Fields& fields) override
    {
        UIDrawWindow::describe(fields);
        fields("m_tip2", m_tip2);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        // When the cast gives nothing, the defaults stay in place: shop id 0 and a single draw.
        if (const auto drawData = data.as<UIMercenaryDrawWindowData>()) {
            m_mercenaryShopId = drawData->mercenaryShopId;
            m_shopDrawCountType = drawData->shopDrawCountType;
        }
        UIDrawWindow::initialize(data);
        setTip2(drawCount());
    }

private:
    int chestShopId() const override { return m_mercenaryShopId; }

    /// The tip of a ten-draw; its text names a grade without promising it.
    void setTip2(eShopDrawCount drawCount)
    {
        // The setting is a plain number, cast to `eGrade` to find the grade's name. The text is
        // filled in even while the tip is hidden.
        const int grade = tables().getGameSettingValueInt(GameSettingRow::eType::GuaranteedGradeInTenDraw);
        m_tip2.setActive(drawCount == eShopDrawCount::Ten);
        m_tip2.setText(
            StringHelper::get("guarangeed_acqusition_mercenary_grade", StringHelper::get(static_cast<eGrade>(grade))));
    }

    void onDraw() override
    {
        // The callback runs on the answer, not on the press. After closing, it also tells the
        // barracks screens to update, which the booster window does not do.
        GameLocalDataHelper::requestDrawMercenaryShopItem(m_mercenaryShopId, m_draw->purchaseItemId(),
                                                          m_draw->shopDrawCountType(), [this](const auto&) {
                                                              onClose();
                                                              sendMessage(eUIMessage::UpdateBarracksInfo);
                                                          });
    }

    TextSelector m_tip2;
    int m_mercenaryShopId = 0;
};

/// Confirms a draw of boosters.
class UIBoosterDrawWindow : public UIDrawWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        // Both members are filled before the base call below, which prices the chest by them.
        if (const auto drawData = data.as<UIBoosterDrawWindowData>()) {
            m_boosterShopId = drawData->boosterShopId;
            m_shopDrawCountType = drawData->shopDrawCountType;
        }
        UIDrawWindow::initialize(data);
    }

private:
    int chestShopId() const override { return m_boosterShopId; }

    void onDraw() override
    {
        GameLocalDataHelper::requestDrawBoosterShopItem(
            m_boosterShopId, m_draw->purchaseItemId(), m_draw->shopDrawCountType(), [this](const auto&) { onClose(); });
    }

    int m_boosterShopId = 0;
};

/// One outcome of a chest, with its chance.
class UIShopProbabiltyScrollItem : public UIScrollItem {
public:
    void describe(Fields& fields) override { fields("m_probability", m_probability); }

protected:
    // Takes a fraction of one, so 0.25 stands for 25 percent.
    void setProbability(const Decimal& probability)
    {
        const Decimal percent = probability * 100;
        // An outcome that cannot happen hides its whole row, so callers may add it without
        // checking its chance first.
        node().setActive(probability > 0);
        // From one percent up the decimals are cut off, not rounded: 0.129 gives 12.9 and shows
        // 12. Below that two decimals are kept, so 0.005 shows 0.50% rather than 0.
        m_probability.setText(percent >= 1 ? StringHelper::toPercent(static_cast<int>(percent.toDouble()))
                                           : formatText("{0:0.00}%", percent));
    }

private:
    TextSelector m_probability;
};

/// The chance of a grade.
class UIShopProbabiltyMercenaryScrollItem : public UIShopProbabiltyScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIShopProbabiltyScrollItem::describe(fields);
        fields("m_bg", m_bg)("m_grade", m_grade);
    }

    void setGrade(eGrade grade)
    {
        // Every chest draws from the first row.
        setProbability(getRow<MercenaryShopProbabilityRow>(1)->getProbability(grade));
        m_grade->setSprite(GameResourceHelper::instance()->getSprite(grade));
        m_bg->setSprite(GameResourceHelper::instance()->getChestGradeBg(grade));
    }

private:
    Ref<Image> m_bg, m_grade;
};

/// The chance of a booster.
class UIShopProbabiltyBoostScrollItem : public UIShopProbabiltyScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIShopProbabiltyScrollItem::describe(fields);
        fields("m_itemIcon", m_itemIcon)("m_duration", m_duration)("m_multiple", m_multiple);
    }

    // The id names a row of the probability table, not an item. That row leads to the item id, and
    // the item id to the `BoostRow` with the multiplier and duration; the chance is then looked up
    // by the first id again. Both rows are used unchecked, so they have to exist.
    void setBoost(int probabilityId)
    {
        const auto& table = getTable<BoosterProbabilityTable>();
        const auto boost = getRow<BoostRow>(table.getRow(probabilityId)->m_itemId);
        m_itemIcon->setSprite(GameResourceHelper::instance()->getItemSprite(boost->m_itemId));
        m_multiple.setText(StringHelper::toMultiple(boost->m_multiple));
        setDuration(boost->m_duration);
        setProbability(table.getProbability(probabilityId));
    }

private:
    void setDuration(int seconds) { m_duration.setText(toBoostDuration(seconds)); }

    Ref<Image> m_itemIcon;
    TextSelector m_duration, m_multiple;
};

/// The outcomes of one kind of chest: grades of mercenaries, or boosters.
class UIShopProbabiltyScrollView : public UIScrollView {
public:
    // The values are used as `itemTemplateIndex`, so their order has to match the item templates
    // set up on the scroll view.
    NESTED_ENUM(ePrefabIndex, Mercenary, Boost);

    struct Data : UIScrollViewData {
        eDrawItemType drawItemType = eDrawItemType::None;
    };

    void initialize(const Ptr<BaseData>& data) override
    {
        UIScrollView::initialize(data);
        const auto odds = data.as<Data>();
        // Missing data, `None` or another kind leaves the list without items.
        if (odds && odds->drawItemType == eDrawItemType::Mercenary)
            initMercenaryItems();
        else if (odds && odds->drawItemType == eDrawItemType::Booster)
            initBoosterItems();
    }

private:
    void initMercenaryItems()
    {
        // `None` is skipped because it is not a grade to draw. A grade without a chance is still
        // added, and hides itself in `setProbability`.
        for (const eGrade grade : enumValues<eGrade>()) {
            if (grade != eGrade::None)
                addItem<UIShopProbabiltyMercenaryScrollItem>(itemData(ePrefabIndex::Mercenary))->setGrade(grade);
        }
    }

    void initBoosterItems()
    {
        for (const int id : getTable<BoosterProbabilityTable>().getSortIds())
            addItem<UIShopProbabiltyBoostScrollItem>(itemData(ePrefabIndex::Boost))->setBoost(id);
    }

    static Ptr<UIScrollItemData> itemData(ePrefabIndex prefabIndex)
    {
        // A new object on each call, so that no two items share their data.
        const auto data = makePtr<UIScrollItemData>();
        data->itemTemplateIndex = toInt(prefabIndex);
        return data;
    }
};

/// Lists the chance of every outcome of a chest.
class UIShopProbabilityWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_shopIcon", m_shopIcon)("m_shopName", m_shopName)("m_scrollView", m_scrollView);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // The data and the row are used unchecked, so the window has to be opened with
        // `UIShopProbabilityWindowData` and the id of an existing chest.
        const auto chest = getRow<ChestShopRow>(dataAs<UIShopProbabilityWindowData>()->chestShopId);
        GameResourceHelper::instance()->setSprite(m_shopIcon, chest->m_iconId);
        m_shopName.setText(StringHelper::get(chest->m_nameId));
        initScrollView(chest->m_drawItemType);
    }

private:
    void initScrollView(eDrawItemType drawItemType)
    {
        // The list is initialized here because the kind of reward is known only once the chest row
        // has been read.
        const auto data = makePtr<UIShopProbabiltyScrollView::Data>();
        data->drawItemType = drawItemType;
        m_scrollView->initialize(data);
    }

    Ref<Image> m_shopIcon;
    TextSelector m_shopName;
    Ref<UIShopProbabiltyScrollView> m_scrollView;
};

// `UIDrawWindow` and `UIShopProbabiltyScrollItem` are not registered: the first is abstract, and
// the second is only the shared base of the two kinds of outcome.
REGISTER_COMPONENT(UIShopDrawButton);
REGISTER_COMPONENT(UIMercenaryDrawWindow);
REGISTER_COMPONENT(UIBoosterDrawWindow);
REGISTER_COMPONENT(UIShopProbabiltyMercenaryScrollItem);
REGISTER_COMPONENT(UIShopProbabiltyBoostScrollItem);
REGISTER_COMPONENT(UIShopProbabiltyScrollView);
REGISTER_COMPONENT(UIShopProbabilityWindow);

} // namespace orefall
