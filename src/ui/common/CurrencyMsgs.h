#pragma once

#include "app/services/GameMsgHelper.h"
#include "data/enums/Interface.h"
#include "data/enums/Item.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

class LocalAddItemResult;

/// Shows a currency's new balance. With a start object, icons fly from there to the counter of `valueId`.
class SetCurrencyItemMsg : public Msg {
public:
    /// `isUpdateUICurrency` also tells the screens, with `UpdateCurrency`.
    SetCurrencyItemMsg(eCurrencyValueId valueId, Ptr<LocalBigMoneyItem> item, bool isPlaySfx, bool isAnimation,
                       bool isUpdateUICurrency, Ref<Node> throwEventStartObject = nullptr);
    /// With all three flags on.
    SetCurrencyItemMsg(eCurrencyValueId valueId, Ptr<LocalBigMoneyItem> item,
                       Ref<Node> throwEventStartObject = nullptr);
    void action() override;

private:
    eCurrencyValueId m_valueId;
    Ptr<LocalBigMoneyItem> m_item;
    bool m_isPlaySfx;
    bool m_isAnimation;
    bool m_isUpdateUICurrency;
    Ref<Node> m_throwEventStartObject;
};

/// Shows every currency of a grant, and plays the sound of a gain once.
class SetAddItemResultCurrencyMsg : public Msg {
public:
    SetAddItemResultCurrencyMsg(eCurrencyValueId currencyValueId, Ptr<LocalAddItemResult> addItemResult,
                                Ref<Node> throwEventStartObject = nullptr);
    void action() override;

private:
    void setCurrencyItemMsg(eCurrency currency) const;

    Ptr<LocalAddItemResult> m_addItemResult;
    Ref<Node> m_throwEventStartObject;
    eCurrencyValueId m_currencyValueId;
};

} // namespace orefall
