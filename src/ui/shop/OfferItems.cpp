/*
 * Draws the shop's sections and their offers, and carries out purchases. A section finds the
 * offers of its reward type, creates an item for each and drops an item when a message says it is
 * used up. An item shows one of three buttons, by how it is paid. A click checks the balance and
 * the holding limit, then buys with gold at once, opens a confirmation for gems, or waits for the
 * store or advert to report success. After a purchase the item redraws itself before it reports
 * being used up, since that report can dispose of it.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "app/services/device/GameInAppHelper.h"
#include "data/tables/GameTableHelper.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/protocols/CurrencyProtocols.h"
#include "ui/common/Buttons.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/shop/ShopOffer.h"
#include "ui/shop/ShopRows.h"

namespace orefall {

/// What the confirmation of a purchase for gems is opened with.
struct UIItemConfirmPurchaseWindowData : UIGameWindowData {
    int shopId = 0;
    eItem shopRewardItemType = eItem::Currency; ///< `Currency` or `Ticket`: the shop that `shopId` is a row of.
};

/// Shows an offer and its price in gems, and buys it when the player confirms.
class UIItemConfirmPurchaseWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_title", m_title)("m_buyCount", m_buyCount)("m_buyCurrencyIcon", m_buyCurrencyIcon);
        fields("m_purchaseCurrencyIcon", m_purchaseCurrencyIcon)("m_purchaseCount", m_purchaseCount);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onPurchase", &UIItemConfirmPurchaseWindow::onPurchase);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto purchase = dataAs<UIItemConfirmPurchaseWindowData>();
        // Both members are set before any info is filled in, because `offer` is built from them.
        m_shopId = purchase->shopId;
        m_shopRewardItemType = purchase->shopRewardItemType;
        // Another kind fills in nothing, and `onPurchase` then does nothing either.
        if (m_shopRewardItemType == eItem::Currency)
            setCurrencyBuyInfo(m_shopId);
        else if (m_shopRewardItemType == eItem::Ticket)
            setTicketBuyInfo(m_shopId);
    }

private:
    // Built anew from the kind and id on each call, so the window keeps no offer of its own.
    ShopOffer offer() const { return ShopOffer(m_shopRewardItemType, m_shopId); }

    // The currency and ticket shops are separate row types, so an id means nothing without its
    // kind. The row is used unchecked and has to exist.
    void setCurrencyBuyInfo(int shopId)
    {
        const CurrencyShopRow& row = *getRow<CurrencyShopRow>(shopId);
        setPurchaseInfo(row);
        setCurrencyBuyCount(row);
    }

    void setTicketBuyInfo(int shopId)
    {
        const TicketShopRow& row = *getRow<TicketShopRow>(shopId);
        setPurchaseInfo(row);
        setTicketBuyCount(row);
    }

    /// What is bought, and what it costs.
    void setPurchaseInfo(const ShopOfferRow& row)
    {
        m_title.setText(StringHelper::get(row.m_nameId));
        setBuyItemIcon(offer().getIconSprite());
        // The icon follows the row's way of paying, while the amount below comes from the offer's
        // price.
        m_purchaseCurrencyIcon->setSprite(GameResourceHelper::instance()->getSprite(row.m_purchaseType));
        m_purchaseCount.setText(StringHelper::get("confirm_purchase_count", offer().price().toString()));
    }

    void setBuyItemIcon(const Ptr<Sprite>& sprite) { m_buyCurrencyIcon->setSprite(sprite); }

    /// Gold is bought by the hour: it shows what those hours are worth now.
    void setCurrencyBuyCount(const CurrencyShopRow& row)
    {
        const BigMoney count = offer().rewardCount();
        const bool isGold = row.m_shopRewardType == eShopRewardType::Gold;
        // For gold the text is made by `BigMoney` itself; other currencies print the plain value
        // behind it.
        m_buyCount.setText(StringHelper::toX(isGold ? count.toString() : count.value().toString()));
    }

    // The count is taken straight from the row, with no conversion by the offer as there is for
    // currency.
    void setTicketBuyCount(const TicketShopRow& row)
    {
        m_buyCount.setText(StringHelper::toX(row.m_rewardCount.value().toString()));
    }

    // Picks the request by the same member that chose the info in `initialize`, so what is bought
    // is what was shown.
    void onPurchase()
    {
        if (m_shopRewardItemType == eItem::Currency)
            requestBuyCurrency();
        else if (m_shopRewardItemType == eItem::Ticket)
            requestBuyTicket();
    }

    void requestBuyCurrency()
    {
        // The window closes only when the purchase went through, so after a failure the player can
        // try again or leave.
        if (offer().requestBuyCurrency(&m_buyCurrencyIcon->node()))
            onClose();
    }

    void requestBuyTicket()
    {
        if (offer().requestBuyTicket(&m_buyCurrencyIcon->node()))
            onClose();
    }

    TextSelector m_title, m_buyCount, m_purchaseCount;
    Ref<Image> m_buyCurrencyIcon, m_purchaseCurrencyIcon;
    int m_shopId = 0;
    eItem m_shopRewardItemType = eItem::Currency;
};

/// One offer of a section: what it gives, and the button for its way of paying.
class UIShopCurrencyItem : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_button", m_button)("m_getRewardValue", m_getRewardValue)("m_name", m_name)("m_icon", m_icon);
        fields("m_adButton", m_adButton);
    }

    void expose(Methods& methods) override { methods("onClick", &UIShopCurrencyItem::onClick); }

    // Virtual, because a section initializes its items through this base type and a ticket item
    // adds its colours on top.
    virtual void initialize(ShopOffer offer)
    {
        // Comes first, since `setButton` and its helpers read the offer from the member.
        m_offer = offer;
        // The offer with id 3 is named `Ticket3` or `Offer3`, so equal ids from the two shops
        // still give different names.
        node().setName(formatText(offer.isTicket() ? "Ticket{0}" : "Offer{0}", offer.shopId()));
        m_name.setText(StringHelper::get(offer.row().m_nameId));
        m_icon->setSprite(offer.getIconSprite());
        setButton();
        // The balance can change while the shop is open, so the button is worked out again on each
        // such message.
        registMessage(eUIMessage::UpdateCurrency, &UIShopCurrencyItem::setButton);
    }

protected:
    /// Tells the player when no more of it can be held.
    virtual bool checkItemIsMax() const { return false; }

    // The node goes with the component, so nothing may use this item or its widgets after
    // disposal.
    void onDispose() override
    {
        node().setActive(false);
        node().destroy();
    }

    ShopOffer m_offer;

private:
    struct ItemButton {
        TextSelector availedBuyCount, InAppValue;
        Ref<UICurrencyInteractableButton> currencyBtn;
        Ref<Node> inAppsBtn;
        Ref<Image> useCurrecnyIcon;

        void describe(Fields& fields)
        {
            fields("availedBuyCount", availedBuyCount)("currencyBtn", currencyBtn)("inAppsBtn", inAppsBtn);
            fields("InAppValue", InAppValue)("useCurrecnyIcon", useCurrecnyIcon);
        }
    };

    eBuyType buyType() const { return m_offer.row().m_purchaseType; }
    // Anything but an advert or the store counts as a currency, so a new way of paying would land
    // in `setCurrencyButton`.
    bool isPaidInCurrency() const { return buyType() != eBuyType::Ads && buyType() != eBuyType::InApp; }

    // Works everything out from the offer again, so it can be repeated after `initialize`: on a
    // currency message, after a purchase and when the confirmation is destroyed.
    void setButton()
    {
        const ShopOfferRow& row = m_offer.row();
        const BigMoney count = m_offer.rewardCount();
        const bool isGem = row.m_shopRewardType == eShopRewardType::Gem;
        m_getRewardValue.setText(StringHelper::toX(isGem ? count.value().toString() : count.toString()));
        setNote();

        // The three tests exclude each other, so exactly one button is visible.
        m_adButton->node().setActive(buyType() == eBuyType::Ads);
        m_button.inAppsBtn->setActive(buyType() == eBuyType::InApp);
        m_button.currencyBtn->setActive(isPaidInCurrency());
        if (buyType() == eBuyType::Ads)
            setAdsButton();
        else if (buyType() == eBuyType::InApp)
            m_button.InAppValue.setText(toStorePrice(row.m_productId));
        else
            setCurrencyButton();
    }

    /// Counts down the offer's advert cool time; greyed once its purchases are used up.
    void setAdsButton() { m_adButton->setCoolTime(m_offer.row().m_adCoolTimeId, m_offer.isSoldOut()); }

    /// The purchases left, or the hours that an offer of gold is worth.
    void setNote() const
    {
        std::string note;
        // A purchase limit comes first, so a limited offer of gold shows what is left and not its
        // hours. The optional is tested, not the number, so 0 left is still shown. With neither a
        // limit nor gold, the empty note clears the old text.
        if (const std::optional<int> left = m_offer.purchasesLeft())
            note = StringHelper::get("rest_buy_count", *left);
        else if (m_offer.row().m_shopRewardType == eShopRewardType::Gold)
            note = StringHelper::get("value_hours", m_offer.row().m_rewardCount.toString());
        m_button.availedBuyCount.setText(note);
    }

    void setCurrencyButton() const
    {
        // On failure the icon, price and state of the button stay as they were.
        const auto res = tryRequest(Req_GetCurrency{});
        if (!res)
            return;
        const BigMoney price = m_offer.price();
        // Gold needs only a sufficient balance. Gems need the balance and a purchase left. Any
        // other way of paying counts as not affordable.
        const bool isAffordable = buyType() == eBuyType::Gold
                                    ? res->gold->isEnough(price)
                                    : buyType() == eBuyType::Gem && res->gem->isEnough(price) && !m_offer.isSoldOut();
        m_button.useCurrecnyIcon->setSprite(GameResourceHelper::instance()->getSprite(buyType()));
        m_button.currencyBtn->setCurrencyAvaliable(isAffordable, true);
        m_button.currencyBtn->setNeedCurrency(price.toString());
    }

    void onClick()
    {
        // Relies on the state that the last `setButton` left on the button, so no request is sent
        // here.
        if (isPaidInCurrency() && m_button.currencyBtn->isLackCurrency()) {
            UIGameToastMsg::createNotEnoughCurrency(buyType());
            return;
        }
        // Checked before any payment starts, so that the player does not pay or watch an advert
        // for something that cannot be held.
        if (checkItemIsMax())
            return;
        GameSoundHelper::instance()->playShare(eSfx::ClickMainButton);
        // Shared by the store and the advert, which report back through it; the item is requested
        // only on success.
        const std::function<void(bool)> onPaid = bound([this](bool isSuccess) {
            if (isSuccess)
                requestBuyItem();
        });
        // Gems ask for confirmation first, while gold is spent at once. Adverts reach the last
        // branch, where a click during the cool time starts nothing.
        if (buyType() == eBuyType::Gem)
            openConfirmPurchaseWindow();
        else if (buyType() == eBuyType::Gold)
            requestBuyItem();
        else if (buyType() == eBuyType::InApp)
            GameInAppHelper::instance()->buy(m_offer.row().m_productId, onPaid);
        else if (!m_adButton->isCoolTime())
            GameAdHelper::instance()->showReward(onPaid);
    }

    void requestBuyItem()
    {
        const Ref<Node> origin = &m_icon->node();
        // A failed request changes nothing on screen. The button is redrawn before
        // `requestGetShop`, which can lead to this item being disposed of.
        if (buyType() == eBuyType::Ads ? m_offer.requestBuyItemByAds(origin) : m_offer.requestBuyItem(origin)) {
            setButton();
            requestGetShop();
        }
    }

    void openConfirmPurchaseWindow()
    {
        const auto data = GameUIHelper::makeWindowData<UIItemConfirmPurchaseWindowData>(
            eResource::UIItemConfirmPurchaseWindow, UIWindowData::eInactiveCurrent::None);
        data->shopId = m_offer.shopId();
        data->shopRewardItemType = m_offer.kind();
        // Tied to the destruction of the window and not to a purchase, so it also runs after a
        // cancel; then it just redraws the button from the same offer.
        data->destroyCallback = bound([this] {
            setButton();
            requestGetShop();
        });
        gameUI().openGameWindow(data);
    }

    /// An offer whose purchases are used up leaves its section.
    void requestGetShop()
    {
        // The message carries the item itself, so that the section holding it can find it.
        // Disposal may follow, so callers have to keep this as their last step.
        if (m_offer.isSoldOut())
            sendMessage(eUIMessage::GoOverLimitBuyCurrencyShopCount, Ref<UIShopCurrencyItem>(this));
    }

    ItemButton m_button;
    TextSelector m_getRewardValue, m_name;
    Ref<Image> m_icon;
    Ref<AdButton> m_adButton;
};

/// An offer of tickets, in their colours.
class UIShopTicketItem : public UIShopCurrencyItem {
public:
    void describe(Fields& fields) override
    {
        UIShopCurrencyItem::describe(fields);
        fields("m_bg", m_bg)("m_bgGlow", m_bgGlow)("m_bgPattern", m_bgPattern);
    }

    void initialize(ShopOffer offer) override
    {
        // The base call stores the offer and fills the shared parts; only the three colours are
        // added here.
        UIShopCurrencyItem::initialize(offer);
        const eShopRewardType type = offer.row().m_shopRewardType;
        m_bg->setColor(GameResourceHelper::getTicketShopItemBgColor(type));
        m_bgGlow->setColor(GameResourceHelper::getTicketShopItemBgGlowColor(type));
        m_bgPattern->setColor(GameResourceHelper::getTicketShopItemBgPatternColor(type));
    }

private:
    bool checkItemIsMax() const override
    {
        using enum GameSettingRow::eType;
        const bool isClearing = m_offer.row().m_shopRewardType == eShopRewardType::ClearingTicket;
        // Any reward type other than `ClearingTicket` is held to the wormhole limit.
        const int most = tables().getGameSettingValueInt(isClearing ? MaxAlienClearTicket : MaxEnterWormHoleTicket);
        const auto res = tryRequest(Req_GetAllItems{});
        // Reaching the limit is enough: with a limit of 10, a player with 9 goes on and one with
        // 10 is stopped. When the request fails the tickets count as not full, and the click goes
        // on.
        if (!res || res->items->getCount(m_offer.row().m_rewardItemId) < most)
            return false;
        GameSoundHelper::instance()->playShare(eSfx::not_engough_currency);
        UIGameToastMsg::create("", StringHelper::get("msg_ticket_max_count"));
        return true;
    }

    Ref<Image> m_bg, m_bgGlow, m_bgPattern;
};

/// A row of the shop that holds the offers of one kind of reward.
class UIShopSectionScrollItem : public UIScrollItem {
public:
    void describe(Fields& fields) override { fields("m_title", m_title)("m_titleBg", m_titleBg)("m_parent", m_parent); }

protected:
    // Reads the section's data, so it may be called only after the base `initialize` has received
    // it.
    eShopRewardType rewardType() const { return dataAs<UIShopRowData>()->rewardType; }

    void setTitle(std::string_view text, Color color, Color bgColor) const
    {
        m_title.setText(text);
        m_title.setColor(color);
        m_titleBg->setColor(bgColor);
    }

    // Creates one item per offer on sale and keeps it in `m_scrollItems`, which `removeOffer`
    // searches later. The template has to carry a `UIShopCurrencyItem` or a type derived from it.
    void addOffers(eItem kind, eResource offerTemplate)
    {
        for (const ShopOffer& offer : ShopOffer::findOnSale(kind, rewardType())) {
            m_scrollItems.push_back(
                GameResourceHelper::instance()->instantiate<UIShopCurrencyItem>(offerTemplate, m_parent));
            m_scrollItems.back()->initialize(offer);
        }
        registMessage(eUIMessage::GoOverLimitBuyCurrencyShopCount, &UIShopSectionScrollItem::removeOffer);
    }

private:
    // The reference is taken by value, so it can still be used after its entry in the vector is
    // erased.
    void removeOffer(Ref<UIShopCurrencyItem> item)
    {
        // Each section that added offers listens for this message; one that does not hold the item
        // stops here and leaves its scroll view alone.
        if (std::erase(m_scrollItems, item) == 0)
            return;
        item->Dispose();
        // Comes last, so that the tab indexes are set again once the item is gone.
        scrollView().cast<UIShopWindowScrollView>()->setTabItemIndexes();
    }

    TextSelector m_title;
    Ref<Image> m_titleBg;
    Ref<Node> m_parent;
    std::vector<Ref<UIShopCurrencyItem>> m_scrollItems;
};

/// The offers of gems, of DNA and energy cores, or of gold.
class UIShopWindowCurrencyScrollItem : public UIShopSectionScrollItem {
public:
    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        // Has to come first, since `rewardType` reads the data passed in here.
        UIShopSectionScrollItem::initialize(scrollView, data, index);
        switch (rewardType()) {
        case eShopRewardType::Gem: fill("gem", eResource::UIShopCurrencyScrollItem_gem); break;
        case eShopRewardType::DNAnEnergyCore:
            fill("dna_and_energy_core", eResource::UIShopCurrencyScrollItem_dna);
            break;
        case eShopRewardType::Gold: fill("gold", eResource::UIShopCurrencyScrollItem_gold); break;
        // Another type gets a bare heading: "etc" is shown as it stands, not looked up as a text
        // code, and no offers are added.
        default: setTitle("etc", Color(), GameResourceHelper::getCurrencyShopTitleBgColor(rewardType()));
        }
    }

private:
    // The colours and offers follow the section's reward type; only the text code and the template
    // differ from case to case.
    void fill(std::string_view titleCode, eResource offerTemplate)
    {
        setTitle(StringHelper::get(titleCode), GameResourceHelper::getCurrencyShopItemTitleColor(rewardType()),
                 GameResourceHelper::getCurrencyShopTitleBgColor(rewardType()));
        addOffers(eItem::Currency, offerTemplate);
    }
};

/// The offers of one kind of ticket.
class UIShopWindowTicketScrollItem : public UIShopSectionScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIShopSectionScrollItem::describe(fields);
        fields("m_clearingTicketSlot", m_clearingTicketSlot)("m_enterWormHoleTicketSlot", m_enterWormHoleTicketSlot);
    }

    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        UIShopSectionScrollItem::initialize(scrollView, data, index);
        // Whatever is not a clearing ticket is treated as a wormhole ticket, so a third kind would
        // need its own case here and in `checkItemIsMax`.
        const bool isClearing = rewardType() == eShopRewardType::ClearingTicket;
        m_clearingTicketSlot->setActive(isClearing);
        m_enterWormHoleTicketSlot->setActive(!isClearing);
        setTitle(StringHelper::get(isClearing ? "alienclear_ticket" : "wormhole_ticket"),
                 GameResourceHelper::getTicketShopItemTitleColor(rewardType()),
                 GameResourceHelper::getTicketShopTitleBgColor(rewardType()));
        addOffers(eItem::Ticket, eResource::UIShoptTicketScrollItem);
    }

private:
    Ref<Node> m_clearingTicketSlot, m_enterWormHoleTicketSlot;
};

// `UIShopSectionScrollItem` is only the shared base of the two sections and is not registered.
REGISTER_COMPONENT(UIItemConfirmPurchaseWindow);
REGISTER_COMPONENT(UIShopCurrencyItem);
REGISTER_COMPONENT(UIShopTicketItem);
REGISTER_COMPONENT(UIShopWindowCurrencyScrollItem);
REGISTER_COMPONENT(UIShopWindowTicketScrollItem);

} // namespace orefall
