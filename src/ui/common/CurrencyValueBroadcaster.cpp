/*
 * Keeps the live counters sorted by currency and id, and passes each new balance to all counters
 * of its currency. Counters enter and leave through regist and unregist, and startEvent then picks
 * for each one between flying icons, a plus-amount and a plain set. With icons, the counter is
 * told the total at once but starts counting only when the first one lands, through a callback
 * given to the throw event. Both kinds of throw take their motion from GameSettings and must be
 * fully filled in before run.
 */
#include "ui/common/CurrencyValueBroadcaster.h"

#include "data/save/LocalItem.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ItemTables.h"
#include "engine/ui/Image.h"
#include "ui/common/CurrencyWidgets.h"
#include "ui/common/ThrowItemEvents.h"

namespace orefall {

namespace {

void checkId(const UICurrencyBigValue& value)
{
    Logx::check(value.id() != eCurrencyValueId::None, "Invalid currency value id {0}", value.id());
}

void aim(UIGameGetThrowItemEvent& event, Ref<Node> start, Ref<Node> dest, int iconId, int count,
         CurrencyValueBroadcaster::LandCallback endCallback)
{
    event.m_startObject = start;
    event.m_destObject = dest;
    event.iconId = iconId;
    event.m_eventCount = count;
    event.m_oneEventEndCallback = std::move(endCallback);
}

} // namespace

void CurrencyValueBroadcaster::regist(Ref<UICurrencyBigValue> value)
{
    if (!Logx::check(static_cast<bool>(value), "value is null"))
        return;
    checkId(*value);
    // The index operator creates the currency's entry on first use, while try_emplace leaves an id
    // that is already taken untouched, so the first counter stays registered.
    if (!m_currencies[value->currencyType()].values.try_emplace(value->id(), value).second)
        Logx::warn("Already exist currency value id {0}, currencyType {1}", value->id(), value->currencyType());
}

void CurrencyValueBroadcaster::unregist(const UICurrencyBigValue& value)
{
    checkId(value);
    CurrencyValues* const counters = findValues(value.currencyType());
    if (!counters)
        return;
    // The entry goes only if its reference is empty or points to this very counter. A counter that
    // was refused as a duplicate can thus be destroyed without removing the one that holds the id.
    const auto entry = counters->values.find(value.id());
    if (entry == counters->values.end())
        Logx::warn("Not exist currency value id {0}", value.id());
    else if (!entry->second || entry->second.get() == &value)
        counters->values.erase(entry);
}

// Looks up without creating an entry, so asking for a currency that never had a counter gives null
// and a warning. Both callers test for null.
CurrencyValueBroadcaster::CurrencyValues* CurrencyValueBroadcaster::findValues(eCurrency currencyType)
{
    if (const auto found = m_currencies.find(currencyType); found != m_currencies.end())
        return &found->second;
    Logx::warn("Not exist currency type {0}", currencyType);
    return nullptr;
}

void CurrencyValueBroadcaster::startEvent(eCurrency currencyType, eCurrencyValueId valueId,
                                          const Ptr<LocalBigMoneyItem>& item, bool /*isPlaySfx*/, bool isAnimation,
                                          Ref<Node> throwEventStartObject)
{
    const CurrencyValues* const counters = findValues(currencyType);
    if (!counters)
        return;
    const BigMoney total = item->count();
    for (const auto& [id, counter] : counters->values) {
        const bool isTarget = id == valueId;
        // Only the target counter can show a gain, and an unchanged balance counts as one. If it
        // shows 1,000 and the total is 1,250 this holds; at 900 it does not, and the counter is
        // simply set.
        const bool isGain = isTarget && counter->value() <= total;
        if (isGain && throwEventStartObject) {
            runGetItemEvent(throwEventStartObject, counter, item->id(), total);
            // The landing icons will set this counter, so setting it here would show the total
            // before they arrive.
            continue;
        }
        // Runs before setValue because the amount is the total less the value still held: 1,250 -
        // 1,000 gives 250.
        if (isGain)
            counter->playAddValueEffect(total - counter->value());
        counter->setValue(total, isTarget && isAnimation);
    }
}

void CurrencyValueBroadcaster::runGetItemEvent(Ref<Node> eventStartObject, Ref<UICurrencyBigValue> value, int itemId,
                                               const BigMoney& itemCount)
{
    // With nowhere for icons to start, the counter counts up right away.
    if (!eventStartObject)
        return value->setValue(itemCount, true);

    // Noted before the icons leave, so the landing finds it. The landing reads the latest total
    // instead of a captured one: if 1,250 is on its way and a second change sets 1,100, the
    // counter ends at 1,100, not at the outdated 1,250.
    value->expectTotal(itemCount);
    // Captures the reference by value because the callback outlives this call, and tests it
    // because the counter may be gone by then. Every landing makes the icon bounce, but only the
    // first starts the count.
    const auto onLanding = [value](int landedCount) {
        if (!value)
            return;
        value->setIconScaleEffect();
        if (landedCount == 1)
            value->countToLatestTotal();
    };
    runRadialThrowItemEvent(eventStartObject, &value->icon()->node(), getRow<ItemRow>(itemId)->m_spriteId,
                            GameSettings::instance()->radialGainItemEvent.eventCount, onLanding);
}

void CurrencyValueBroadcaster::runRadialThrowItemEvent(Ref<Node> eventStartObject, Ref<Node> eventDestObject,
                                                       int iconId, int throwItemCount, LandCallback endCallback)
{
    const auto& settings = GameSettings::instance()->radialGainItemEvent;
    const auto event = makePtr<UIGameGetRadialThrowItemEvent>();
    aim(*event, eventStartObject, eventDestObject, iconId, throwItemCount, std::move(endCallback));
    event->m_runDelay = {settings.runDelay.x, settings.runDelay.y};
    event->speed = settings.speed;
    event->radialLength = settings.radialLength;
    event->radialAxis = settings.radialAxis;
    event->radialSmoothTime = settings.radialSmoothTime;
    event->radialMoveEndWait = settings.radialMoveEndWait;
    event->run();
}

void CurrencyValueBroadcaster::runBezierThrowItemEvent(Ref<Node> eventStartObject, Ref<Node> eventDestObject,
                                                       int iconId, int throwItemCount, LandCallback endCallback,
                                                       std::function<void()> runDelayCallback)
{
    // Capturing by reference and moving the callbacks out is sound because the overload below
    // calls this lambda once, before it returns.
    runBezierThrowItemEvent([&](UIGameGetBezierThrowItemEvent& event) {
        aim(event, eventStartObject, eventDestObject, iconId, throwItemCount, std::move(endCallback));
        event.m_runDelayCallback = std::move(runDelayCallback);
    });
}

void CurrencyValueBroadcaster::runBezierThrowItemEvent(
    const std::function<void(UIGameGetBezierThrowItemEvent&)>& customCallback)
{
    const auto& settings = GameSettings::instance()->bezierGainItemEvent;
    const auto event = makePtr<UIGameGetBezierThrowItemEvent>();
    event->m_runDelay = {settings.runDelay.x, settings.runDelay.y};
    event->speed = settings.speed;
    event->centerCurveScale = {settings.centerCurveScale.min, settings.centerCurveScale.max};
    event->centerPositionRate = {settings.centerPositionRate.min, settings.centerPositionRate.max};
    // Called after the settings are copied, so it may override them, and before run, so the event
    // has its start and destination.
    customCallback(*event);
    event->run();
}

} // namespace orefall
