#pragma once

#include "data/enums/Interface.h"
#include "data/enums/Item.h"
#include "engine/scene/Node.h"
#include "framework/core/NonMonoSingleton.h"
#include "framework/numbers/BigMoney.h"

#include <map>

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

class UICurrencyBigValue;
class UIGameGetBezierThrowItemEvent;

/// Pushes every change of a balance to the counters of that currency. Screens reach it through `SetCurrencyItemMsg`.
class CurrencyValueBroadcaster : public NonMonoSingleton<CurrencyValueBroadcaster> {
public:
    using LandCallback = std::function<void(int landedCount)>;

    /// A second counter of one currency and id is refused.
    void regist(Ref<UICurrencyBigValue> value);
    void unregist(const UICurrencyBigValue& value);

    /// The counter of `valueId` shows a gain, with icons from the start object or else a plus-amount; the others jump.
    /// It plays no sound, whatever `isPlaySfx` says.
    void startEvent(eCurrency currencyType, eCurrencyValueId valueId, const Ptr<LocalBigMoneyItem>& item,
                    bool isPlaySfx, bool isAnimation, Ref<Node> throwEventStartObject);

    /// The counter counts up to `itemCount`, or to a later total, when the first icon lands.
    static void runGetItemEvent(Ref<Node> eventStartObject, Ref<UICurrencyBigValue> value, int itemId,
                                const BigMoney& itemCount);
    static void runRadialThrowItemEvent(Ref<Node> eventStartObject, Ref<Node> eventDestObject, int iconId,
                                        int throwItemCount, LandCallback endCallback);
    static void runBezierThrowItemEvent(Ref<Node> eventStartObject, Ref<Node> eventDestObject, int iconId,
                                        int throwItemCount, LandCallback endCallback,
                                        std::function<void()> runDelayCallback);
    /// `customCallback` fills in what the settings do not.
    static void runBezierThrowItemEvent(const std::function<void(UIGameGetBezierThrowItemEvent&)>& customCallback);

private:
    struct CurrencyValues {
        std::map<eCurrencyValueId, Ref<UICurrencyBigValue>> values;
    };

    CurrencyValues* findValues(eCurrency currencyType);

    std::map<eCurrency, CurrencyValues> m_currencies;
};

} // namespace orefall
