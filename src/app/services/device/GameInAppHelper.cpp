/*
 * Sells the table's in-app products through the platform store and keeps the no-ads flag in step
 * with the save. A purchase marks the coming pause as the store's, blocks touches and goes to the
 * base class; the store's answer lifts the block and, after a failure, the mark too, before the
 * caller hears of it. The no-ads flag is read at start and again once the store is ready, and is
 * written after a no-ads row is bought.
 */
#include "app/services/device/GameInAppHelper.h"

#include "app/services/device/GameNotificationHelper.h"
#include "app/services/device/ServiceScreens.h"
#include "data/save/LocalDataHelper.h"
#include "data/tables/GameTable.h"
#include "data/tables/ShopTables.h"
#include "framework/text/StringHelper.h"
#include "server/Requests.h"
#include "server/protocols/ShopProtocols.h"

namespace orefall {

REGISTER_COMPONENT(GameInAppHelper);

void GameInAppHelper::initialize()
{
    // Not left until the store answers: it may never start.
    getNoAds();
    InAppHelper::initialize();
}

std::vector<platform::Store::Product> GameInAppHelper::getBuilder() const
{
    std::vector<platform::Store::Product> products;
    for (const auto& row : getRows<InAppProductRow>()) {
        Logx::trace("InApp Product Add {0}, {1}", row->productId(), row->m_isConsume ? "Consumable" : "NonConsumable");
        products.push_back({.id = row->productId(), .isConsumable = row->m_isConsume});
    }
    return products;
}

void GameInAppHelper::buy(int inAppProductId, std::function<void(bool)> callback)
{
    const Ptr<const InAppProductRow> row = getRow<InAppProductRow>(inAppProductId);
    // A purchase that is already paid opens no store screen, so no pause would use the flags up.
    if (!isPending(row->productId()))
        ignoreApplicationPauseAction(true);
    ServiceScreens::current().setSceneBlock(true);

    const auto onAnswered = [this, row, callback = std::move(callback)](bool isSuccess, eFailure reason,
                                                                        const std::string&) {
        ServiceScreens::current().setSceneBlock(false);
        if (!isSuccess) {
            // After a failure the mark is withdrawn, or the player's next real pause would be
            // taken for the store's and would schedule no notifications.
            ignoreApplicationPauseAction(false);
            openFailedBuyInAppMsgBox(reason);
        } else if (row->m_isNoAds) {
            setNoAds();
        }
        // Runs last, so the caller finds touches unblocked and, after a no-ads purchase whose
        // request succeeded, `isNoAds()` already true.
        callback(isSuccess);
    };
    InAppHelper::buy(row->productId(), onAnswered);
}

void GameInAppHelper::whenDeliveryStored(std::function<void()> finish)
{
    // Whichever save stores the goods tells the store: on leaving the game there is no later moment to do it.
    if (LocalDataHelper::isNullInstance())
        finish();
    else
        LocalDataHelper::instance()->whenStored(std::move(finish));
}

std::string GameInAppHelper::getPrice(int inAppProductId) const
{
    return InAppHelper::getPrice(getRow<InAppProductRow>(inAppProductId)->productId());
}

void GameInAppHelper::getNoAds()
{
    if (const auto res = tryRequest(Req_GetNoAds{})) {
        // Or-ed in, not assigned: once the flag is true, a later answer of false leaves it true.
        m_isNoAds |= res->isNoAds;
        Logx::trace("getNoAds {0}", m_isNoAds);
    }
}

void GameInAppHelper::setNoAds()
{
    // The flag follows the request: when that fails, the flag keeps its value although the
    // purchase itself succeeded.
    if (tryRequest(Req_SetNoAds{})) {
        m_isNoAds = true;
        Logx::trace("setNoAds {0}", m_isNoAds);
    }
}

void GameInAppHelper::openInternetReachableMsgBox()
{
    ServiceScreens::current().openNoticeBox(StringHelper::get("system_internet_connect"), {});
}

void GameInAppHelper::openFailedBuyInAppMsgBox(eFailure failureReason)
{
    if (failureReason != eFailure::UserCancelled)
        ServiceScreens::current().openNoticeBox(StringHelper::get("system_failed_buy_inapp", toInt(failureReason)), {});
}

} // namespace orefall
