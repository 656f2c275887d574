/*
 * Turns a changed balance, or a whole grant, into messages that do their work when action runs;
 * the constructors only store what it will need. A grant message splits itself into one balance
 * message for each listed currency it holds. A balance message hands its item to
 * CurrencyValueBroadcaster, which updates the counters, and then tells the screens through
 * UIHelper if its flag asks for that.
 */
#include "ui/common/CurrencyMsgs.h"

#include "app/services/GameSoundHelper.h"
#include "data/enums/UIMessage.h"
#include "framework/ui/UIHelper.h"
#include "model/GrantResults.h"
#include "ui/common/CurrencyValueBroadcaster.h"

namespace orefall {

SetCurrencyItemMsg::SetCurrencyItemMsg(eCurrencyValueId valueId, Ptr<LocalBigMoneyItem> item, bool isPlaySfx,
                                       bool isAnimation, bool isUpdateUICurrency, Ref<Node> throwEventStartObject)
    : m_valueId(valueId)
    , m_item(std::move(item))
    , m_isPlaySfx(isPlaySfx)
    , m_isAnimation(isAnimation)
    , m_isUpdateUICurrency(isUpdateUICurrency)
    , m_throwEventStartObject(throwEventStartObject)
{
}

SetCurrencyItemMsg::SetCurrencyItemMsg(eCurrencyValueId valueId, Ptr<LocalBigMoneyItem> item,
                                       Ref<Node> throwEventStartObject)
    : SetCurrencyItemMsg(valueId, std::move(item), true, true, true, throwEventStartObject)
{
}

void SetCurrencyItemMsg::action()
{
    // The currency is read from the item's own sub type, so counters and screens cannot be told
    // different ones. The item must not be null.
    const auto currency = static_cast<eCurrency>(m_item->type().sub);
    CurrencyValueBroadcaster::instance()->startEvent(currency, m_valueId, m_item, m_isPlaySfx, m_isAnimation,
                                                     m_throwEventStartObject);
    if (m_isUpdateUICurrency)
        UIHelper::instance()->sendMessage(eUIMessage::UpdateCurrency, currency, m_item);
}

SetAddItemResultCurrencyMsg::SetAddItemResultCurrencyMsg(eCurrencyValueId currencyValueId,
                                                         Ptr<LocalAddItemResult> addItemResult,
                                                         Ref<Node> throwEventStartObject)
    : m_addItemResult(std::move(addItemResult))
    , m_throwEventStartObject(throwEventStartObject)
    , m_currencyValueId(currencyValueId)
{
}

void SetAddItemResultCurrencyMsg::action()
{
    for (const eCurrency currency : {eCurrency::Gold, eCurrency::Gem, eCurrency::DNA, eCurrency::EnergyCore})
        setCurrencyItemMsg(currency);
    // Played after the loop, so a grant of gold and gems makes one sound, not two.
    GameSoundHelper::instance()->playShare(eSfx::get_currency);
}

void SetAddItemResultCurrencyMsg::setCurrencyItemMsg(eCurrency currency) const
{
    // A currency the grant lacks posts nothing. The short constructor turns all flags on, so the
    // screens get one UpdateCurrency for each currency posted.
    if (m_addItemResult->isCurrency(currency))
        postMsg<SetCurrencyItemMsg>(m_currencyValueId, m_addItemResult->getCurrencyItem(currency),
                                    m_throwEventStartObject);
}

} // namespace orefall
