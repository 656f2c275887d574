/*
 * Tells the player that a currency or ticket is short and offers ways to get more. Each subclass
 * turns its opening data into an item kind, a subtype, a text and an icon for `showShortage`. That
 * looks for an offer paid by advert and, if there is one, asks for its cool time to choose between
 * the advert button and the countdown. The ok button closes the window and opens the shop instead.
 * `m_offer`, set in `showShortage`, is what both buttons later act on.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ItemTables.h"
#include "engine/ui/Image.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/common/GameUIHelper.h"
#include "ui/shop/ShopOffer.h"

namespace orefall {

/// Says what the player lacks, and offers some of it for an advert, or the way to the shop.
class UIShortageWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_body", m_body)("m_icon", m_icon);
        fields("m_adShowButton", m_adShowButton)("m_adCoolTimeButton", m_adCoolTimeButton);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onOk", &UIShortageWindow::onOk)("onShowAd", &UIShortageWindow::onShowAd);
    }

protected:
    void showShortage(eItem kind, int subType, std::string_view body, const Ptr<Sprite>& icon)
    {
        m_body.setText(body);
        m_icon->setSprite(icon);
        // The result may be empty and is tested as a bool; `row` and `rewardCount` are called only
        // after that test.
        m_offer = ShopOffer::findAdCurrencyShopRow(kind, subType);
        // Both are hidden before the request for the cool time, so if it fails neither button is
        // left showing.
        m_adShowButton.gameObject->setActive(false);
        m_adCoolTimeButton.gameObject->setActive(false);
        setRewardData(icon, m_offer ? std::optional(m_offer.rewardCount()) : std::nullopt);
        if (m_offer)
            setAdButtonStatus(m_offer.row().m_adCoolTimeId);
    }

private:
    /// The button that shows the advert, and what it pays.
    struct AdButton {
        Ref<Node> gameObject;
        Ref<Image> currencyIcon;
        TextSelector rewardCount;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("currencyIcon", currencyIcon)("rewardCount", rewardCount);
        }
    };

    /// Stands in for the advert button while its cool time runs.
    struct AdCoolTimeButton : AdButton {
        Ref<UICoolTime> coolTime;

        void describe(Fields& fields)
        {
            AdButton::describe(fields);
            fields("coolTime", coolTime);
        }
    };

    /// Without an advert offer both buttons stay hidden.
    void setRewardData(const Ptr<Sprite>& icon, const std::optional<BigMoney>& rewardCount)
    {
        // The cast gives both elements the same type, which the braced list needs; only the parts
        // shared by the two buttons are filled here.
        for (const AdButton& button : {m_adShowButton, static_cast<const AdButton&>(m_adCoolTimeButton)}) {
            button.currencyIcon->setSprite(icon);
            if (rewardCount)
                button.rewardCount.setText(StringHelper::toX(rewardCount->value().toString()));
        }
    }

    void setAdButtonStatus(int adCoolTimeId)
    {
        if (const auto res = tryRequest(Req_GetLocalAd{}))
            setCoolTime(res->adData->getAdCoolTime(adCoolTimeId));
    }

    // After this call exactly one of the two buttons is visible.
    void setCoolTime(std::int64_t coolTime)
    {
        const bool isRunning = TimeHelper::isCoolTime(coolTime);
        m_adShowButton.gameObject->setActive(!isRunning);
        m_adCoolTimeButton.gameObject->setActive(isRunning);
        // The end of the countdown calls back with 0, so the same code swaps the buttons and no
        // new request is sent.
        if (isRunning)
            m_adCoolTimeButton.coolTime->start(coolTime, bound([this] { setCoolTime(0); }));
    }

    void onShowAd()
    {
        constexpr float closeDelay = 1;
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            // The order of the test matters: the reward is requested only after the advert reports
            // success, and the window closes only if that request went through. Otherwise it stays
            // open.
            if (isSuccess && m_offer.requestBuyItemByAds(&m_adShowButton.currencyIcon->node()))
                onCloseAfter(closeDelay);
        }));
    }

    void onOk()
    {
        onClose();
        // The currency tab is opened for tickets as well. Without an advert offer there is no row
        // to take a reward type from, so `None` is passed.
        gameUI().openShopWindow(eShopTab::Currency, m_offer ? m_offer.row().m_shopRewardType : eShopRewardType::None);
    }

    TextSelector m_body;
    Ref<Image> m_icon;
    AdButton m_adShowButton;
    AdCoolTimeButton m_adCoolTimeButton;
    ShopOffer m_offer;
};

/// For a lacking currency.
class UIGoToShopWindow : public UIShortageWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIShortageWindow::initialize(data);
        // The data is used unchecked, so the window has to be opened with `UIGoToShopWindowData`.
        const eCurrency currency = dataAs<UIGoToShopWindowData>()->currencyType;
        showShortage(eItem::Currency, toInt(currency), StringHelper::toNotEnoughCurrencyDesc(currency),
                     GameResourceHelper::instance()->getSprite(currency));
    }
};

/// For a lacking ticket.
class UIGoToTicketShopWindow : public UIShortageWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIShortageWindow::initialize(data);
        const eTicket ticket = dataAs<UIGoToTicketShopData>()->ticketType;
        // An item row is found by its kind and the number within that kind. The row has to exist,
        // as its name id is read at once for the text.
        const int nameId = getTable<ItemTable>().findRow(eItem::Ticket, toInt(ticket))->m_nameId;
        showShortage(eItem::Ticket, toInt(ticket), StringHelper::toNotEnoughTicketDesc(nameId),
                     GameResourceHelper::instance()->getSprite(ticket));
    }
};

// `UIShortageWindow` is only the shared base and is not registered.
REGISTER_COMPONENT(UIGoToShopWindow);
REGISTER_COMPONENT(UIGoToTicketShopWindow);

} // namespace orefall
