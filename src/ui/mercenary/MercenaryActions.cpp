/*
 * Passes changes in the barracks and claimed catalog rewards on to the rest of the UI, through
 * broadcast messages and notification refreshes, so that a caller need not know which widgets
 * listen.
 */
#include "ui/mercenary/MercenaryActions.h"

#include "data/enums/UIMessage.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUINotificationHelper.h"

namespace orefall {

void announceBarracksChange(int enableSynthesisCount)
{
    UIComponent::sendMessage(eUIMessage::SetEnableSynthesisMercenaryCount, enableSynthesisCount);
    GameUINotificationHelper::instance()->refresh(eNotification::DestroyedMercenary);
    GameUINotificationHelper::instance()->refresh(eNotification::SynthesisMercenary);
}

Ptr<LocalBigMoneyItem> claimNewCatalogReward(eCatalog catalog, int objectId)
{
    const auto res = tryRequest(Req_GetNewCatalogReward{.catalog = catalog, .objectId = objectId});
    if (!res)
        return nullptr;
    // Sent only after the request has succeeded; a failed one returns null above and tells the
    // panels nothing.
    UIComponent::sendMessage(eUIMessage::GetNewMercenaryReward, objectId);
    return res->gem;
}

void showCatalogReward(const Ptr<LocalBigMoneyItem>& gem)
{
    postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, gem);
}

} // namespace orefall
