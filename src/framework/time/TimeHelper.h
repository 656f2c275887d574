#pragma once

#include "engine/core/Time.h"
#include "framework/time/DateTime.h"

namespace CorvaneHelper {

/// A span of time split for display.
struct TimeParts {
    int d = 0, h = 0, m = 0, s = 0;

    bool operator==(const TimeParts&) const = default;
};

/// Frame time, the counted pause, and cool times. A cool time is the tick of local time at which it ends; 0 is none.
namespace TimeHelper {

inline float time()
{
    return static_cast<float>(Time::now());
}
inline float deltaTime()
{
    return Time::delta();
}
/// `deltaTime` averaged over the last few frames.
float smoothDeltaTime();
inline float fixedDeltaTime()
{
    return Time::fixedDelta;
}
inline float unscaledDeltaTime()
{
    return Time::unscaledDelta();
}
inline float timeScale()
{
    return Time::scale();
}

/// Remembers the scale that `restoreTimeScale` goes back to, unless one is remembered. `Time::setScale` does not.
void setTimeScale(float scale);
void restoreTimeScale();
/// Time runs again once every pause has been resumed.
void pause();
void resume();
bool isPause();
/// Back to normal speed with no pause.
void Dispose();

/// The cool time that ends `seconds` from now, or from the tick `now`.
std::int64_t getCoolTime(double seconds);
std::int64_t getCoolTime(std::int64_t now, int seconds);
/// The next time that the day is `dailyResetTime` seconds old.
std::int64_t calcDailyCoolTime(int dailyResetTime);

/// True up to and including the end.
bool isCoolTime(std::int64_t tick);
bool isCoolTime(DateTime end);
bool isCoolTime(std::string_view date);

// Whole seconds, cut toward zero and held to what an int can count. A text that is no date gives 0.
int getRemainSecond(std::int64_t tick);
int getRemainSecond(DateTime end);
int getRemainSecond(std::string_view date);
int getSecondUntilNow(std::int64_t tick);
int getSecondUntilNow(DateTime start);
int getSecondUntilNow(std::string_view date);

// These four report a negative argument and give 0.
int secondToMinute(int second);
int minuteToHour(int minute);
int secondToHour(int second);
int hourToSecond(int hour);

inline int dayHourToMinute(int d, int h)
{
    return d * 1440 + h * 60;
}
inline int timeToSecond(int h, int m, int s)
{
    return h * 3600 + m * 60 + s;
}
/// All 0 for a negative total.
TimeParts secondToTime(int total);
/// The same with the days left in the hours.
TimeParts secondToHourTime(int total);
/// "25:01:01".
std::string secondToTimeString(int total);

} // namespace TimeHelper

/// Ticks at a fixed interval of the frame times it is given. Time beyond the interval is dropped.
class UpdateTimer {
public:
    /// `immediately` makes the first `update` tick.
    void initialize(float updateTime, bool immediately = false);
    bool update(float dt);
    /// Ticks once only, until the next `initialize`.
    bool updateOne(float dt);
    void clearElapsedTime() { m_elapsedTime = 0; }

private:
    float m_updateTime = 0;
    float m_elapsedTime = 0;
    bool m_isUpdateOne = false;
};

} // namespace CorvaneHelper
