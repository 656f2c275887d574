#pragma once

#include "framework/Framework.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CorvaneHelper {

/// A moment of local time, in ticks of 100 ns since the year 1.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime now();

    std::int64_t ticks() const { return m_ticks; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// The midnight that began this day.
    DateTime date() const;

    DateTime addSeconds(double seconds) const;
    DateTime addDays(int days) const;
    /// Negative when `earlier` is later.
    double secondsSince(DateTime earlier) const;

    /// The fields of `format` are yyyy, yy, MMM, MM, M, dd, d, HH, H, mm, m, ss and s; month names are English.
    std::string toString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

    friend constexpr std::strong_ordering operator<=>(DateTime, DateTime) = default;

private:
    std::int64_t m_ticks = 0;
};

/// Dates as text, the same under any system locale.
namespace DateTimeHelper {

/// "01/15/2026" or "2026-01-15", optionally followed by "12:00" or "12:00:00".
std::optional<DateTime> tryParse(std::string_view text);
/// Throws `std::invalid_argument` for any other text.
DateTime parse(std::string_view text);
/// As `parse`, but the empty text is the earliest date.
DateTime toDateTime(std::string_view text);
inline std::string toString(DateTime dateTime)
{
    return dateTime.toString();
}
inline std::string toString(DateTime dateTime, std::string_view format)
{
    return dateTime.toString(format);
}

} // namespace DateTimeHelper
} // namespace CorvaneHelper
