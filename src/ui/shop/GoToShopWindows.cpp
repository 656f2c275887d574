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
        fields("m_body", m_body)("m_icon", m_icon)("m_coolTime", m_coolTime);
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
        m_offer = ShopOffer::findByAd(kind, subType);
        for (const RewardButton& button : {m_adShowButton, m_adCoolTimeButton}) {
            button.gameObject->setActive(false);
            button.currencyIcon->setSprite(icon);
            if (m_offer)
                button.rewardCount.setText(StringHelper::toX(m_offer.rewardCount().value().toString()));
        }
        if (const auto res = m_offer ? tryRequest(Req_GetLocalAd{}) : nullptr)
            setCoolTime(res->adData->getAdCoolTime(m_offer.row().m_adCoolTimeId));
    }

private:
    struct RewardButton {
        Ref<Node> gameObject;
        Ref<Image> currencyIcon;
        TextSelector rewardCount;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("currencyIcon", currencyIcon)("rewardCount", rewardCount);
        }
    };

    void setCoolTime(std::int64_t coolTime)
    {
        const bool isRunning = TimeHelper::isCoolTime(coolTime);
        m_adShowButton.gameObject->setActive(!isRunning);
        m_adCoolTimeButton.gameObject->setActive(isRunning);
        if (isRunning)
            m_coolTime->start(coolTime, bound([this] { setCoolTime(0); }));
    }

    void onShowAd()
    {
        constexpr float closeDelay = 1;
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            if (isSuccess && m_offer.requestBuyItemByAds(&m_adShowButton.currencyIcon->node()))
                onCloseAfter(closeDelay);
        }));
    }

    void onOk()
    {
        onClose();
        gameUI().openShopWindow(eShopTab::Currency, m_offer ? m_offer.row().m_shopRewardType : eShopRewardType::None);
    }

    TextSelector m_body;
    Ref<Image> m_icon;
    RewardButton m_adShowButton, m_adCoolTimeButton;
    Ref<UICoolTime> m_coolTime;
    ShopOffer m_offer;
};

/// For a lacking currency.
class UIGoToShopWindow : public UIShortageWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIShortageWindow::initialize(data);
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
        const int nameId = getTable<ItemTable>().findRow(eItem::Ticket, toInt(ticket))->m_nameId;
        showShortage(eItem::Ticket, toInt(ticket), StringHelper::toNotEnoughTicketDesc(nameId),
                     GameResourceHelper::instance()->getSprite(ticket));
    }
};

REGISTER_COMPONENT(UIGoToShopWindow);
REGISTER_COMPONENT(UIGoToTicketShopWindow);

} // namespace orefall
