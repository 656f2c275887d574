/*
 * Wraps the base class's adverts with a touch block, a pause flag and a box that explains a
 * failure. The result returns through one callback, which lifts the block first, then tells the
 * caller and opens the box last.
 */
#include "app/services/device/GameAdHelper.h"

#include "app/services/device/GameInAppHelper.h"
#include "app/services/device/GameNotificationHelper.h"
#include "app/services/device/ServiceScreens.h"
#include "framework/text/StringHelper.h"

namespace orefall {
namespace {

const char* failureCode(const AdResults& results)
{
    // The order decides when several results are present: Exhausted wins over a missing
    // connection, and Stop counts only without a Fail.
    if (results.isContain(eAdResult::Exhausted))
        return "system_ads_exhaust";
    if (results.isContain(eAdResult::InternetNotRechable))
        return "system_internet_connect";
    if (results.isContain(eAdResult::Stop) && !results.isContain(eAdResult::Fail))
        return "system_ads_stop";
    return "system_ads_fail";
}

} // namespace

REGISTER_COMPONENT(GameAdHelper);

void GameAdHelper::show(eAdFormat adFormat, Callback callback)
{
    // The callback gets true inside this call, before any block or flag is set.
    if (GameInAppHelper::instance()->isNoAds()) {
        Logx::trace("ad show is no ads");
        if (callback)
            callback(true);
        return;
    }

    // After a success the flags stay set: the advert's own pause and return use them up.
    ignoreApplicationPauseAction(true);
    ServiceScreens::current().setSceneBlock(true);
    AdHelper::show(adFormat, [callback = std::move(callback)](const AdResults& results) {
        ServiceScreens::current().setSceneBlock(false);
        if (callback)
            callback(results.isSuccess());
        if (!results.isSuccess()) {
            // No advert came to use the flag up, so it is cleared here.
            ignoreApplicationPauseAction(false);
            openFailedMsgBox(results);
        }
    });
}

void GameAdHelper::forceRequest()
{
    AdHelper::forceRequest(eAdFormat::Interstitial);
    AdHelper::forceRequest(eAdFormat::Reward);
}

void GameAdHelper::openFailedMsgBox(const AdResults& adResults)
{
    ServiceScreens::current().openNoticeBox(StringHelper::get(failureCode(adResults)), {});
}

} // namespace orefall
