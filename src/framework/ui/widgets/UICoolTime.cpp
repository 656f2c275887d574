/*
 * Shows the time left until a stored moment as text and, if there is one, on a gauge. `start`
 * stores the end, the callback and the formatter, then either reports the end at once or runs a
 * routine that feeds `showTimeLeft`. On a hidden node it just stores them, and `onEnable` begins
 * the countdown from the same fields.
 */
#include "framework/ui/widgets/UICoolTime.h"

#include "framework/routines/CoroutineHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UIGauge.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UICoolTime);

void UICoolTime::describe(Fields& fields)
{
    fields("m_coolTimeText", m_coolTimeText).optional("m_coolTimeGauge", m_coolTimeGauge);
    fields("m_isOneSecondWait", m_isOneSecondWait)("m_isCheckOnEnable", m_isCheckOnEnable)("m_defaultText",
                                                                                           m_defaultText);
}

void UICoolTime::onEnable()
{
    // The fields are passed by value, so `start` can move the copies back into them.
    if (m_isCheckOnEnable)
        start(m_coolTime, m_endCallback, m_formatter);
}

void UICoolTime::start(DateTime coolTimeDate, Callback endCallback, Formatter formatter)
{
    start(coolTimeDate.ticks(), std::move(endCallback), std::move(formatter));
}

void UICoolTime::start(std::int64_t coolTime, Callback endCallback, Formatter formatter)
{
    stop();
    m_coolTime = coolTime;
    m_endCallback = std::move(endCallback);
    m_formatter = std::move(formatter);
    // The callback comes last, because it may call `start` again and its new text and gauge must
    // not be overwritten.
    if (!isCoolTime()) {
        m_coolTimeText.setText(m_defaultText);
        setGauge(0);
        return notifyEnd();
    }
    if (!node().isActive())
        return;

    const DateTime end(coolTime);
    // The total is measured at this start. A 60 second countdown shown again with 30 left
    // therefore begins with a full gauge.
    const auto step = [this, total = end.secondsSince(DateTime::now())](bool isEnd, double secondsLeft) {
        showTimeLeft(secondsLeft, total);
        if (isEnd)
            notifyEnd();
    };
    startRoutine(CoroutineHelper::coUpdateCoolTime(end, m_isOneSecondWait, step));
}

void UICoolTime::clear()
{
    stop();
    m_defaultText.clear();
    m_coolTime = 0;
    setDefaultCoolTimeText(0, 0, 0, 0);
    setGauge(0);
}

bool UICoolTime::isCoolTime() const
{
    return TimeHelper::isCoolTime(m_coolTime);
}

std::string UICoolTime::getFormat(int d, int h, int m, int s) const
{
    // Days are folded into the hours: 1 day, 2 hours, 3 minutes and 4 seconds give 1 * 24 + 2 =
    // 26, so "26:03:04".
    return formatText("{0:00}:{1:00}:{2:00}", d * 24 + h, m, s);
}

void UICoolTime::showTimeLeft(double secondsLeft, double total)
{
    // Capped before the cast, as a double beyond the range of int has no defined conversion.
    const double countable = std::min<double>(secondsLeft, std::numeric_limits<int>::max());
    const auto [d, h, m, s] = TimeHelper::secondToTime(static_cast<int>(countable));
    m_coolTimeText.setText(m_formatter ? m_formatter(d, h, m, s) : getFormat(d, h, m, s));
    // Below one second the text already reads zero, so the gauge is emptied with it. That also
    // keeps a total of 0 out of the division.
    setGauge(secondsLeft < 1 ? 0 : static_cast<float>(secondsLeft / total));
}

void UICoolTime::setGauge(float fill)
{
    if (m_coolTimeGauge)
        m_coolTimeGauge->setFillAmount(fill);
}

void UICoolTime::notifyEnd() const
{
    // Copied: it may start the next countdown.
    if (const Callback callback = m_endCallback)
        callback();
}

} // namespace CorvaneHelper
