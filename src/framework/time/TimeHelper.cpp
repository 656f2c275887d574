/*
 * Turns engine frame time and the local clock into a smoothed frame time, a counted pause,
 * cool-time ticks and split times. The pause and the time scale work through one shared record,
 * `pace`, whose remembered scale `setTimeScale` fills and `restoreTimeScale` empties. Cool times
 * are plain ticks, and the overloads taking a tick or a text convert it to a `DateTime` first, so
 * that the comparison and the rounding each live in one place. `UpdateTimer` stands apart: it
 * reads no clock and counts only the frame times passed to it.
 */
#include "framework/time/TimeHelper.h"

#include "engine/scene/Frame.h"
#include "framework/core/Logx.h"
#include "framework/text/StringHelper.h"

namespace CorvaneHelper {
namespace TimeHelper {

namespace {

struct Pace {
    std::optional<float> oldTimeScale;
    int pauseReferenceCount = 0;
    /// Unscaled, so that a pause stops the smoothed time at once.
    std::optional<float> smoothDelta;
};

Pace pace;

void smoothFrameTime()
{
    // The first frame has no average yet and is taken as it is. After that an average of 0.010 and
    // a new frame of 0.020 give 0.012.
    constexpr float newestFrameWeight = 0.2f;
    const float newest = Time::unscaledDelta();
    pace.smoothDelta = std::lerp(pace.smoothDelta.value_or(newest), newest, newestFrameWeight);
}

[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] { pace = {}; });
[[maybe_unused]] const bool isSystemAdded = Frame::addSystem(ePhase::Input, smoothFrameTime);

int wholeSeconds(DateTime from, DateTime to)
{
    // The lower bound is `-most` and not the smallest int, so that `getSecondUntilNow` can negate
    // any result without overflow.
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp((to.ticks() - from.ticks()) / Clock::ticksPerSecond, -most, most));
}

std::optional<DateTime> parseExpectedDate(std::string_view date)
{
    Logx::check(!date.empty(), "date is null or empty");
    return DateTimeHelper::tryParse(date);
}

int notNegative(int value, std::string_view failure)
{
    return Logx::check(value >= 0, failure, value) ? value : 0;
}

std::int64_t coolTimeFrom(DateTime start, double seconds)
{
    Logx::check(seconds >= 0, "Invalid second {0}", seconds);
    return start.addSeconds(seconds).ticks();
}

} // namespace

float smoothDeltaTime()
{
    return pace.smoothDelta.value_or(Time::unscaledDelta()) * Time::scale();
}

void setTimeScale(float scale)
{
    // Only the first change is remembered: going from 1 to 0.5 and then to 2 still restores 1.
    if (!pace.oldTimeScale)
        pace.oldTimeScale = Time::scale();
    Time::setScale(scale);
}

void restoreTimeScale()
{
    // Emptying the memory makes a second restore do nothing and lets the next `setTimeScale`
    // remember afresh.
    if (const std::optional<float> scale = std::exchange(pace.oldTimeScale, std::nullopt))
        Time::setScale(*scale);
}

void pause()
{
    if (++pace.pauseReferenceCount == 1)
        setTimeScale(0);
}

void resume()
{
    // Held at 0, since a surplus resume would otherwise leave the count at -1 and the next `pause`
    // would reach 0, not the 1 that stops time.
    pace.pauseReferenceCount = std::max(pace.pauseReferenceCount - 1, 0);
    if (!isPause())
        restoreTimeScale();
}

bool isPause()
{
    return pace.pauseReferenceCount > 0;
}

void Dispose()
{
    pace = {};
    Time::setScale(1);
}

std::int64_t getCoolTime(double seconds)
{
    return coolTimeFrom(DateTime::now(), seconds);
}

std::int64_t getCoolTime(std::int64_t now, int seconds)
{
    return coolTimeFrom(DateTime(now), seconds);
}

std::int64_t calcDailyCoolTime(int dailyResetTime)
{
    const DateTime now = DateTime::now();
    // With a reset at 18000 (05:00), a call at 03:00 gives 05:00 today and a call at 10:00 gives
    // 05:00 tomorrow. A call at exactly 05:00 gives that same moment.
    const DateTime today = now.date().addSeconds(dailyResetTime);
    return (today >= now ? today : today.addDays(1)).ticks();
}

bool isCoolTime(std::int64_t tick)
{
    return tick != 0 && isCoolTime(DateTime(tick));
}

bool isCoolTime(DateTime end)
{
    return DateTime::now() <= end;
}

bool isCoolTime(std::string_view date)
{
    const std::optional<DateTime> end = DateTimeHelper::tryParse(date);
    return end && isCoolTime(*end);
}

int getRemainSecond(std::int64_t tick)
{
    return getRemainSecond(DateTime(tick));
}

int getRemainSecond(DateTime end)
{
    return wholeSeconds(DateTime::now(), end);
}

int getRemainSecond(std::string_view date)
{
    const std::optional<DateTime> end = parseExpectedDate(date);
    return end ? getRemainSecond(*end) : 0;
}

int getSecondUntilNow(std::int64_t tick)
{
    Logx::check(tick > 0, "Invalid tick {0}", tick);
    return getSecondUntilNow(DateTime(tick));
}

int getSecondUntilNow(DateTime start)
{
    // A start 90 seconds ago has -90 seconds remaining, which becomes 90; a start in the future
    // gives a negative count.
    return -getRemainSecond(start);
}

int getSecondUntilNow(std::string_view date)
{
    return -getRemainSecond(date);
}

int secondToMinute(int second)
{
    return notNegative(second, "Invalid second {0}") / 60;
}

int minuteToHour(int minute)
{
    return notNegative(minute, "Invalid minute {0}") / 60;
}

int secondToHour(int second)
{
    return notNegative(second, "Invalid second {0}") / 3600;
}

int hourToSecond(int hour)
{
    return notNegative(hour, "Invalid hour {0}") * 3600;
}

TimeParts secondToTime(int total)
{
    // 90061 seconds are first 25 h 1 min 1 s, and the 25 hours then become 1 day and 1 hour.
    const TimeParts parts = secondToHourTime(total);
    return {parts.h / 24, parts.h % 24, parts.m, parts.s};
}

TimeParts secondToHourTime(int total)
{
    return total < 0 ? TimeParts{} : TimeParts{0, total / 3600, total / 60 % 60, total % 60};
}

std::string secondToTimeString(int total)
{
    const TimeParts parts = secondToHourTime(total);
    return StringHelper::timeToStr(parts.h, parts.m, parts.s);
}

} // namespace TimeHelper

void UpdateTimer::initialize(float updateTime, bool immediately)
{
    m_updateTime = updateTime;
    m_elapsedTime = immediately ? updateTime : 0;
    m_isUpdateOne = false;
}

bool UpdateTimer::update(float dt)
{
    m_elapsedTime += dt;
    if (m_elapsedTime < m_updateTime)
        return false;
    // The excess is not carried over: at an interval of 1, an elapsed 0.9 plus a frame of 0.3
    // ticks once and starts again from 0, not 0.2.
    m_elapsedTime = 0;
    return true;
}

bool UpdateTimer::updateOne(float dt)
{
    if (m_isUpdateOne)
        return false;
    m_isUpdateOne = update(dt);
    return m_isUpdateOne;
}

} // namespace CorvaneHelper
