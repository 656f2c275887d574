/*
 * Converts between a single tick count and calendar fields, and reads and writes dates as text. A
 * `DateTime` holds only ticks: the constructor folds the fields into them, and the getters work
 * them out again through `std::chrono` or by division. `toString` splits its format into runs of
 * equal letters, while `tryParse` gathers numbers and separators and accepts only known shapes.
 * `parse` and `toDateTime` build on `tryParse` and throw where it gives nothing.
 */
#include "framework/time/DateTime.h"

#include "engine/core/Time.h"
#include "framework/text/StringHelper.h"

#include <charconv>

namespace CorvaneHelper {

namespace {

constexpr std::int64_t secondsPerDay = 86'400;
constexpr std::int64_t ticksPerDay = secondsPerDay * Clock::ticksPerSecond;
// Ticks and `sys_days` count from different days; this is the distance in whole days, added on the
// way to ticks and subtracted on the way back.
constexpr std::int64_t daysAtUnixEpoch = Clock::ticksAtUnixEpoch / ticksPerDay;

std::chrono::year_month_day calendarDay(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day calendarDay(std::int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / ticksPerDay - daysAtUnixEpoch));
}

int secondOfDay(std::int64_t ticks)
{
    // Less than 86,400, so it fits an `int`. 13:05:09 is 47109, from which the getters take 47109
    // / 3600 = 13, 785 % 60 = 5 and 47109 % 60 = 9.
    return static_cast<int>(ticks % ticksPerDay / Clock::ticksPerSecond);
}

/// A run of `length` equal letters in a date format.
std::string fieldText(const DateTime& time, char letter, std::size_t length)
{
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The run's length is the least width, filled with zeros: 7 gives "7" for "H" and "07" for
    // "HH".
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
    // One or two letters give the year within its century, so 2005 is "05" for "yy" and "2005" for
    // "yyyy".
    case 'y': return padded(length > 2 ? time.year() : time.year() % 100);
    // Three or more letters give the short English name, whatever the locale.
    case 'M': return length > 2 ? months[time.month() - 1] : padded(time.month());
    case 'd': return padded(time.day());
    case 'H': return padded(time.hour());
    case 'm': return padded(time.minute());
    case 's': return padded(time.second());
    // Other characters stand for themselves, which is how separators get through.
    default: return std::string(length, letter);
    }
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // Expects a real calendar day; `tryParse` makes sure of that before it comes here.
    const std::int64_t days = std::chrono::sys_days(calendarDay(year, month, day)).time_since_epoch().count();
    m_ticks = (days + daysAtUnixEpoch) * ticksPerDay + (hour * 3600 + minute * 60 + second) * Clock::ticksPerSecond;
}

DateTime DateTime::now()
{
    return DateTime(Clock::now());
}

int DateTime::year() const
{
    return static_cast<int>(calendarDay(m_ticks).year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDay(m_ticks).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDay(m_ticks).day()));
}

int DateTime::hour() const
{
    return secondOfDay(m_ticks) / 3600;
}

int DateTime::minute() const
{
    return secondOfDay(m_ticks) / 60 % 60;
}

int DateTime::second() const
{
    return secondOfDay(m_ticks) % 60;
}

DateTime DateTime::date() const
{
    // Cuts the time of day off, leaving midnight of the same day.
    return DateTime(m_ticks - m_ticks % ticksPerDay);
}

DateTime DateTime::addSeconds(double seconds) const
{
    // Whole seconds are multiplied as integers, so a large count loses no ticks to rounding; only
    // the fraction is scaled as a `double`. Both parts carry the sign: -1.5 splits into -1 and
    // -0.5.
    double whole = 0;
    const double fraction = std::modf(seconds, &whole);
    return DateTime(m_ticks + std::llround(whole) * Clock::ticksPerSecond
                    + std::llround(fraction * Clock::ticksPerSecond));
}

DateTime DateTime::addDays(int days) const
{
    return DateTime(m_ticks + days * ticksPerDay);
}

double DateTime::secondsSince(DateTime earlier) const
{
    // Subtracted as integers first, since tick counts can be too large for a `double` to hold
    // exactly. Negative if `earlier` is in fact later.
    return static_cast<double>(m_ticks - earlier.m_ticks) / Clock::ticksPerSecond;
}

std::string DateTime::toString(std::string_view format) const
{
    std::string text;
    while (!format.empty()) {
        // The last run has no different character after it, so the search gives `npos` and `min`
        // takes the rest. "yyyy-MM" is read as "yyyy", "-" and "MM".
        const std::size_t length = std::min(format.find_first_not_of(format[0]), format.size());
        text += fieldText(*this, format[0], length);
        format.remove_prefix(length);
    }
    return text;
}

std::optional<DateTime> DateTimeHelper::tryParse(std::string_view text)
{
    text = StringHelper::trim(text);
    // Numbers that the text leaves out stay 0, so a date alone means midnight.
    std::array<int, 6> numbers{};
    std::string separators;
    for (int& number : numbers) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // A dash is a separator but also a minus to `from_chars`: in "2024--5-01" the second
        // number is -5 and is refused.
        if (error != std::errc{} || number < 0 || number > 9999)
            return std::nullopt;
        text.remove_prefix(end - text.data());
        if (text.empty())
            break;
        // "T" counts as a space, so both ways of joining date and time fit the same shapes. Text
        // after the sixth number adds one more separator, which matches no shape.
        separators += text[0] == 'T' ? ' ' : text[0];
        text.remove_prefix(1);
    }

    constexpr std::array<std::string_view, 6> shapes{"//", "// :", "// ::", "--", "-- :", "-- ::"};
    // Each shape has at least two separators, so reading `separators[0]` below is valid.
    if (std::ranges::find(shapes, separators) == shapes.end())
        return std::nullopt;
    // Slashes mean month, day, year: "3/15/2024" gives 3, 15, 2024, which is turned into 2024, 3,
    // 15.
    if (separators[0] == '/')
        std::rotate(numbers.begin(), numbers.begin() + 2, numbers.begin() + 3);
    const auto [year, month, day, hour, minute, second] = numbers;
    // The upper limits come before `ok`, because chrono's month and day are kept in narrow types
    // where a large number could pass for a small one. `ok` then refuses zeros and days such as 30
    // February.
    if (year < 1 || month > 12 || day > 31 || !calendarDay(year, month, day).ok() || hour > 23 || minute > 59
        || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTimeHelper::parse(std::string_view text)
{
    const std::optional<DateTime> dateTime = tryParse(text);
    if (!dateTime)
        throw std::invalid_argument(formatText("'{0}' is not a date", text));
    return *dateTime;
}

DateTime DateTimeHelper::toDateTime(std::string_view text)
{
    // Only text of no length gives the default date; blanks go to `parse`, which trims them away
    // and throws.
    return text.empty() ? DateTime() : parse(text);
}

} // namespace CorvaneHelper
