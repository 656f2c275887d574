/*
 * Fills the shop list's chest and package rows and turns their buttons into draws and purchases. A
 * chest row takes one of two faces when initialized: an advert button with a countdown, or the gem
 * prices of one and ten draws, which follow the gem count. Its subclasses decide which draw window
 * opens and which request an advert pays for. A package row goes to the store first, then asks for
 * the grant, shows the result and reads its remaining purchases again. When a limited package runs
 * out, its message makes the list drop the row.
 */
#include "ui/shop/ShopRows.h"

#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "app/services/device/GameInAppHelper.h"
#include "data/tables/ItemTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/common/Buttons.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/shop/DrawWindows.h"
#include "ui/shop/ShopOffer.h"

namespace orefall {

void UIShopWindowScrollItem::describe(Fields& fields)
{
    fields("m_name", m_name)("m_desc", m_desc)("m_icon", m_icon);
}

void UIShopWindowScrollItem::setTexts(int nameId, int iconId, int descId, int descValue)
{
    m_name.setText(StringHelper::get(nameId));
    GameResourceHelper::instance()->setSprite(m_icon, iconId);
    // An id of 0 or less means that there is no description: the text is switched off and no
    // string is looked up, so `descValue` has no effect then.
    m_desc.setActive(descId > 0);
    if (descId > 0)
        m_desc.setText(StringHelper::get(descId, descValue));
}

/// A chest, which is opened either for gems or for an advert.
class UIShopWindowDrawItemScrollItem : public UIShopWindowScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIShopWindowScrollItem::describe(fields);
        fields("m_currency", m_currency)("m_oneDraw", m_oneDraw)("m_tenDraw", m_tenDraw)("m_adButton", m_adButton);
    }

    void expose(Methods& methods) override
    {
        using Self = UIShopWindowDrawItemScrollItem;
        methods("onAd", &Self::onAd)("onOneDraw", &Self::onOneDraw)("onTenDraw", &Self::onTenDraw);
        methods("onInfo", &Self::onInfo);
    }

    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        UIShopWindowScrollItem::initialize(scrollView, data, index);
        // Set before the branches below, since `setGem` and later the draw handlers find the chest
        // through this member and not through an argument.
        m_drawShopId = rowId();
        const auto chest = getRow<ChestShopRow>(m_drawShopId);
        node().setName(formatText("Chest{0}", m_drawShopId));
        setTexts(chest->m_nameId, chest->m_iconId, chest->m_descId);
        // An advert chest asks for no gem count and does not register for currency changes. A gem
        // chest needs the present count first, as its buttons are set against it.
        if (chest->isAd())
            setAdCoolTime(chest->m_adCoolTimeId, false);
        else if (const auto res = tryRequest(Req_GetShop{}))
            setGem(res->gem->count());
    }

protected:
    /// In place of a paying item.
    static constexpr int paidByAd = 0;

    // Both draw buttons end here and differ only in `drawCount`.
    virtual void openDrawWindow(eShopDrawCount drawCount) = 0;
    // Called once an advert was reported as watched. The override has to hand the answer's
    // `adCoolTime` to `setAdCoolTime`, or the button would keep its old cool time after the draw.
    virtual void requestAdDraw() = 0;

    /// An advert chest shows only its advert button, which counts down that cool time.
    void setAdCoolTime(int adCoolTimeId, bool isOverLimit)
    {
        m_currency->setActive(false);
        m_adButton->node().setActive(true);
        m_adButton->setCoolTime(adCoolTimeId, isOverLimit);
    }
    /// `coolTime` is the tick at which the next advert draw may start.
    void setAdCoolTime(std::int64_t coolTime) { m_adButton->setCoolTime(coolTime); }

    int m_drawShopId = 0;

private:
    /// A chest paid with gems shows the prices of one and of ten draws.
    void setGem(const BigMoney& gems)
    {
        m_currency->setActive(true);
        m_adButton->node().setActive(false);
        m_oneDraw->set(*getRow<ChestShopRow>(m_drawShopId), eShopDrawCount::One, gems);
        m_tenDraw->set(*getRow<ChestShopRow>(m_drawShopId), eShopDrawCount::Ten, gems);
        // The buttons were set against the gems held at this moment. The registration lets them be
        // checked again when the count changes while the shop is open.
        registMessage(eUIMessage::UpdateCurrency, &UIShopWindowDrawItemScrollItem::updateCurrencyCallback);
    }

    void updateCurrencyCallback(eCurrency currency, const Ptr<LocalBigMoneyItem>& item)
    {
        // For another currency `item` holds, say, a gold count, which must not be compared with a
        // price in gems.
        if (currency != eCurrency::Gem)
            return;
        m_oneDraw->checkEnoughCurrency(item->count());
        m_tenDraw->checkEnoughCurrency(item->count());
    }

    void onAd()
    {
        // Tested before the advert starts, so that nobody watches one for a draw that is not due
        // yet.
        if (m_adButton->isCoolTime())
            return;
        // The draw is requested inside the callback because the outcome is known only there. An
        // advert that did not succeed leads to no draw and leaves the cool time as it was.
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            if (isSuccess)
                requestAdDraw();
        }));
    }

    void onOneDraw() { openDrawWindow(eShopDrawCount::One); }
    void onTenDraw() { openDrawWindow(eShopDrawCount::Ten); }

    void onInfo() { openShopProbabilityWindow(m_drawShopId); }

    void openShopProbabilityWindow(int chestShopId)
    {
        const auto data = GameUIHelper::makeWindowData<UIShopProbabilityWindowData>(
            eResource::UIShopProbabilityWindow, UIWindowData::eInactiveCurrent::None, eUIColonyLayer::OverCurrency);
        data->chestShopId = chestShopId;
        gameUI().openGameWindow(data);
    }

    Ref<Node> m_currency;
    Ref<UIShopDrawButton> m_oneDraw, m_tenDraw;
    Ref<AdButton> m_adButton;
};

/// A chest of mercenaries.
class UIShopWindowMercenaryScrollItem : public UIShopWindowDrawItemScrollItem {
    void openDrawWindow(eShopDrawCount drawCount) override
    {
        // No price is checked and no draw is requested at this point; the window is told the chest
        // and the number of draws.
        const auto data = GameUIHelper::makeWindowData<UIMercenaryDrawWindowData>(eResource::UIMercenaryDrawWindow,
                                                                                  UIWindowData::eInactiveCurrent::None);
        data->shopDrawCountType = drawCount;
        data->mercenaryShopId = m_drawShopId;
        gameUI().openGameWindow(data);
    }

    void requestAdDraw() override
    {
        // `paidByAd`, which is 0, goes where the paying item would stand, and the count is fixed
        // at one: an advert does not pay for ten draws. The answer brings the tick from which the
        // button counts down anew.
        GameLocalDataHelper::requestDrawMercenaryShopItem(m_drawShopId, paidByAd, eShopDrawCount::One,
                                                          [this](const auto& res) {
                                                              setAdCoolTime(res.adCoolTime);
                                                              sendMessage(eUIMessage::UpdateBarracksInfo);
                                                          });
    }
};

/// A chest of boosters.
class UIShopWindowBoosterScrollItem : public UIShopWindowDrawItemScrollItem {
    void openDrawWindow(eShopDrawCount drawCount) override
    {
        const auto data = GameUIHelper::makeWindowData<UIBoosterDrawWindowData>(eResource::UIBoosterDrawWindow,
                                                                                UIWindowData::eInactiveCurrent::None);
        data->shopDrawCountType = drawCount;
        data->boosterShopId = m_drawShopId;
        gameUI().openGameWindow(data);
    }

    void requestAdDraw() override
    {
        // Works as for mercenaries, but without a message to the barracks, which boosters do not
        // concern.
        GameLocalDataHelper::requestDrawBoosterShopItem(m_drawShopId, paidByAd, eShopDrawCount::One,
                                                        [this](const auto& res) { setAdCoolTime(res.adCoolTime); });
    }
};

/// A package, which is bought in the store.
class UIShopWindowPackageScrollItem : public UIShopWindowScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIShopWindowScrollItem::describe(fields);
        fields("m_rewardItesm", m_rewardItesm)("m_buyButton", m_buyButton)("m_inAppCost", m_inAppCost);
        fields("m_limitBuyCount", m_limitBuyCount);
    }

    void expose(Methods& methods) override { methods("onBuy", &UIShopWindowPackageScrollItem::onBuy); }

    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        UIShopWindowScrollItem::initialize(scrollView, data, index);
        node().setName(formatText("Package{0}", rowId()));
        const std::vector<IdCount>& rewards = contents();
        // The loop runs over the row's slots, not over the rewards. With four slots and two
        // rewards, slots 0 and 1 are filled while 2 and 3 are hidden, and the second test keeps
        // `rewards[i]` within range.
        for (std::size_t i = 0; i < m_rewardItesm.size(); ++i) {
            m_rewardItesm[i].gameObject->setActive(i < rewards.size());
            if (i < rewards.size())
                m_rewardItesm[i].set(rewards[i]);
        }
        m_buyButton->setActive(row().m_buyType == eBuyType::InApp);
        m_inAppCost.setText(toStorePrice(row().m_productId));
        // Sets the name, picture and description too, because the description carries the number
        // of purchases left.
        refresh();
    }

    void refresh() override
    {
        // Runs at initialization and again after a granted purchase. Without saved data for this
        // package it stops before touching the row, so the earlier texts remain.
        const auto res = tryRequest(Req_GetPackageShopData{.packageShopId = rowId()});
        if (!res || !res->packageShopItem)
            return;
        const int left = res->packageShopItem->availedPurchaseCount();
        setTexts(row().m_nameId, row().m_iconId, row().m_descId, left);
        const char* limitCode = limitCodeOf(row().m_resetType);
        m_limitBuyCount.setActive(limitCode != nullptr);
        if (limitCode)
            m_limitBuyCount.setText(StringHelper::get(limitCode, left));
        // A limit of 0 means unlimited, so nothing left does not count as sold out there. With a
        // limit of 3, the purchase that takes `left` from 1 to 0 sends the message, and
        // `UIShopWindowScrollView` removes this row in answer.
        if (row().m_buyLimitCount > 0 && left <= 0)
            sendMessage(eUIMessage::GoOverLimitBuyPackageShopCount, Ref<UIScrollItem>(this));
    }

private:
    /// One of the package's rewards.
    struct PackageRewardItems {
        Ref<Node> gameObject;
        Ref<Image> Bg, Icon;
        TextSelector Count, boostMultiple;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("Bg", Bg)("Icon", Icon)("Count", Count)("boostMultiple", boostMultiple);
        }

        void set(const IdCount& reward) const
        {
            const auto item = getRow<ItemRow>(reward.id);
            Bg->setSprite(GameResourceHelper::instance()->getGradeBg(item->m_grade));
            Icon->setSprite(GameResourceHelper::instance()->getItemSprite(reward.id));
            Count.setText(StringHelper::toX(BigMoney(reward.count).toString()));
            boostMultiple.setActive(isBoost(reward));
            if (isBoost(reward))
                boostMultiple.setText(StringHelper::toMultiple(getRow<BoostRow>(reward.id)->m_multiple));
        }
    };

    static bool isBoost(const IdCount& reward) { return getRow<ItemRow>(reward.id)->isType(eItem::Boost); }

    // Null makes `refresh` hide the limit text, so a reset type without a case here shows no
    // limit.
    static const char* limitCodeOf(eShopResetType resetType)
    {
        switch (resetType) {
        case eShopResetType::Daily: return "buy_per_daily";
        case eShopResetType::Weekly: return "buy_per_weekly";
        case eShopResetType::Monthly: return "buy_per_monthly";
        case eShopResetType::Permanently: return "buy_per_permanently "; // The table's code ends in a blank.
        default: return nullptr;
        }
    }

    const PackageShopRow& row() const { return *getRow<PackageShopRow>(rowId()); }
    // Two lookups: the shop row names a package through `m_packageItemId`, and that package's row
    // holds the rewards. The two ids are different keys and must not be swapped.
    const std::vector<IdCount>& contents() const { return getRow<PackageRow>(row().m_packageItemId)->m_rewardItems; }

    void onBuy()
    {
        // The store knows the package by its product id, while the grant is requested by the id of
        // the shop row. The grant is requested only after the store reports success.
        GameInAppHelper::instance()->buy(row().m_productId, bound([this](bool isSuccess) {
                                             if (isSuccess)
                                                 requestBuyPackage();
                                         }));
    }

    void requestBuyPackage()
    {
        const auto res = tryRequest(Req_BuyPackageShopItem{.purchaseItemId = rowId()});
        if (!res)
            return;
        // The currencies take off from this row's node, so this has to come before `refresh`,
        // which may get the row removed.
        postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, res->results, &node());
        showObtainedToast(row().m_nameId);
        if (std::ranges::any_of(contents(), isBoost))
            sendMessage(eUIMessage::DrawBooster);
        // Comes last: after the final purchase of a limited package it leads to the removal of
        // this very row.
        refresh();
    }

    std::vector<PackageRewardItems> m_rewardItesm;
    Ref<Node> m_buyButton;
    TextSelector m_inAppCost, m_limitBuyCount;
};

// Only the concrete rows are registered; `UIShopWindowDrawItemScrollItem` is abstract and cannot
// be created.
REGISTER_COMPONENT(UIShopWindowMercenaryScrollItem);
REGISTER_COMPONENT(UIShopWindowBoosterScrollItem);
REGISTER_COMPONENT(UIShopWindowPackageScrollItem);

} // namespace orefall
