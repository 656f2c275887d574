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
        const auto chest = getRow<ChestShopRow>(rowId());
        node().setName(formatText("Chest{0}", rowId()));
        setTexts(chest->m_nameId, chest->m_iconId, chest->m_descId);
        m_currency->setActive(!chest->isAd());
        m_adButton->node().setActive(chest->isAd());
        if (chest->isAd()) {
            m_adButton->setCoolTime(chest->m_adCoolTimeId, false);
        } else if (const auto res = tryRequest(Req_GetShop{})) {
            m_oneDraw->set(*chest, eShopDrawCount::One, res->gem->count());
            m_tenDraw->set(*chest, eShopDrawCount::Ten, res->gem->count());
            registMessage(eUIMessage::UpdateCurrency, &UIShopWindowDrawItemScrollItem::updateCurrencyCallback);
        }
    }

protected:
    /// In place of a paying item.
    static constexpr int paidByAd = 0;

    virtual eResource drawWindow() const = 0;
    virtual void requestAdDraw() = 0;

    Ref<AdButton> m_adButton;

private:
    void updateCurrencyCallback(eCurrency currency, const Ptr<LocalBigMoneyItem>& item)
    {
        if (currency != eCurrency::Gem)
            return;
        m_oneDraw->checkEnoughCurrency(item->count());
        m_tenDraw->checkEnoughCurrency(item->count());
    }

    void onAd()
    {
        if (m_adButton->isCoolTime())
            return;
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            if (isSuccess)
                requestAdDraw();
        }));
    }

    void onOneDraw() { openDrawWindow(eShopDrawCount::One); }
    void onTenDraw() { openDrawWindow(eShopDrawCount::Ten); }

    void openDrawWindow(eShopDrawCount drawCount)
    {
        const auto data =
            GameUIHelper::makeWindowData<UIDrawWindowData>(drawWindow(), UIWindowData::eInactiveCurrent::None);
        data->chestShopId = rowId();
        data->shopDrawCountType = drawCount;
        gameUI().openGameWindow(data);
    }

    void onInfo()
    {
        const auto data = GameUIHelper::makeWindowData<UIShopProbabilityWindowData>(
            eResource::UIShopProbabilityWindow, UIWindowData::eInactiveCurrent::None, eUIColonyLayer::OverCurrency);
        data->chestShopId = rowId();
        gameUI().openGameWindow(data);
    }

    Ref<Node> m_currency;
    Ref<UIShopDrawButton> m_oneDraw, m_tenDraw;
};

/// A chest of mercenaries.
class UIShopWindowMercenaryScrollItem : public UIShopWindowDrawItemScrollItem {
    eResource drawWindow() const override { return eResource::UIMercenaryDrawWindow; }

    void requestAdDraw() override
    {
        GameLocalDataHelper::requestDrawMercenaryShopItem(rowId(), paidByAd, eShopDrawCount::One,
                                                          [this](const auto& res) {
                                                              m_adButton->setCoolTime(res.adCoolTime);
                                                              sendMessage(eUIMessage::UpdateBarracksInfo);
                                                          });
    }
};

/// A chest of boosters.
class UIShopWindowBoosterScrollItem : public UIShopWindowDrawItemScrollItem {
    eResource drawWindow() const override { return eResource::UIBoosterDrawWindow; }

    void requestAdDraw() override
    {
        GameLocalDataHelper::requestDrawBoosterShopItem(
            rowId(), paidByAd, eShopDrawCount::One,
            [this](const auto& res) { m_adButton->setCoolTime(res.adCoolTime); });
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
        for (std::size_t i = 0; i < m_rewardItesm.size(); ++i) {
            m_rewardItesm[i].gameObject->setActive(i < rewards.size());
            if (i < rewards.size())
                m_rewardItesm[i].set(rewards[i]);
        }
        m_buyButton->setActive(row().m_buyType == eBuyType::InApp);
        m_inAppCost.setText(toStorePrice(row().m_productId));
        refresh();
    }

    void refresh() override
    {
        const auto res = tryRequest(Req_GetPackageShopData{.packageShopId = rowId()});
        if (!res || !res->packageShopItem)
            return;
        const int left = res->packageShopItem->availedPurchaseCount();
        setTexts(row().m_nameId, row().m_iconId, row().m_descId, left);
        const char* limitCode = limitCodeOf(row().m_resetType);
        m_limitBuyCount.setActive(limitCode != nullptr);
        if (limitCode)
            m_limitBuyCount.setText(StringHelper::get(limitCode, left));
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
    const std::vector<IdCount>& contents() const { return getRow<PackageRow>(row().m_packageItemId)->m_rewardItems; }

    void onBuy()
    {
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
        postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, res->results, &node());
        showObtainedToast(row().m_nameId);
        if (std::ranges::any_of(contents(), isBoost))
            sendMessage(eUIMessage::DrawBooster);
        refresh();
    }

    std::vector<PackageRewardItems> m_rewardItesm;
    Ref<Node> m_buyButton;
    TextSelector m_inAppCost, m_limitBuyCount;
};

REGISTER_COMPONENT(UIShopWindowMercenaryScrollItem);
REGISTER_COMPONENT(UIShopWindowBoosterScrollItem);
REGISTER_COMPONENT(UIShopWindowPackageScrollItem);

} // namespace orefall
