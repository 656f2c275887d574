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

bool claimNewCatalogReward(eCatalog catalog, int objectId)
{
    const auto res = tryRequest(Req_GetNewCatalogReward{.catalog = catalog, .objectId = objectId});
    if (!res)
        return false;
    postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->gem);
    UIComponent::sendMessage(eUIMessage::GetNewMercenaryReward, objectId);
    return true;
}

} // namespace orefall
