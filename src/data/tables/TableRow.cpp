/*
 * Turns the text cells of one table line into typed values. The readers take their cell through
 * `next`, which moves on by one, then convert it and fall back to a default when that fails. The
 * cell is used up either way, so a bad cell does not shift the columns after it.
 */
#include "data/tables/TableRow.h"

#include "framework/core/Logx.h"
#include "framework/core/SystemHelper.h"
#include "framework/text/StringHelper.h"

#include <charconv>
#include <cmath>

namespace CorvaneHelper {

namespace {

// Accepts a text only when all of it, once trimmed, is one finite number. An empty text, "12a" or
// a whole number too large for `T` gives no value.
template <class T>
std::optional<T> parseNumber(std::string_view text)
{
    text = StringHelper::trim(text);
    // `from_chars` knows no plus sign, so "+5" is cut to "5". "+-5" stays whole and fails, where
    // cutting it would let it through as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses trailing text, and `isfinite` refuses "inf" and "nan", which
    // `from_chars` can read into a float.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string_view Cells::next(std::string_view column, std::string_view)
{
    if (m_index >= m_cells.size())
        throw DataError(fmt::format("row {} ends before column {}, '{}'", m_id, m_index, column));
    return m_cells[m_index++];
}

void Cells::reportFailure(std::string_view column, std::string_view cell, std::string_view expected) const
{
    // `next` has already moved past the cell, hence the 1 taken off.
    Logx::error("id {0}, value : {1}, column {2}, {3}", m_id, cell, m_index - 1,
                fmt::format("'{}' of {} is not {}", column, m_tableName, expected));
}

template <class T>
T Cells::toNumber(std::string_view column)
{
    const std::string_view cell = next(column, "0");
    const std::optional<T> number = parseNumber<T>(cell);
    if (!number)
        reportFailure(column, cell, std::is_integral_v<T> ? "a whole number" : "a number");
    return number.value_or(0);
}

int Cells::readId()
{
    // The id is stored only after its cell is read, so an error in that very cell is logged with
    // the id held before, 0 in a new object.
    return m_id = toInt("id");
}

int Cells::toInt(std::string_view column)
{
    return toNumber<int>(column);
}

std::int64_t Cells::toLong(std::string_view column)
{
    return toNumber<std::int64_t>(column);
}

float Cells::toFloat(std::string_view column)
{
    // Keeps a value such as 0.53, which a float holds as a little less, from being cut to 0.52.
    constexpr float nudge = 0.000001f;
    return std::trunc((toNumber<float>(column) + nudge) * 100) / 100;
}

Decimal Cells::toDecimal(std::string_view column)
{
    const std::string_view cell = next(column, "0");
    const std::optional<Decimal> number = Decimal::tryParse(cell);
    if (!number)
        reportFailure(column, cell, "a number");
    return number.value_or(0);
}

std::string Cells::toString(std::string_view column, bool isReplaceNewLine)
{
    std::string text(next(column, ""));
    if (isReplaceNewLine) {
        for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
            text.replace(at, 2, "\n");
    }
    return text;
}

Color Cells::toHtmlColor(std::string_view column)
{
    const std::string_view cell = next(column, "#ffffff");
    const std::optional<Color> color = Color::parse(cell);
    Logx::check(color.has_value(), "Failed toHtmlColor {0}", cell);
    return color.value_or(Color::white);
}

template <class T>
std::vector<T> Cells::toList(std::string_view column)
{
    const std::string_view cell = next(column, "0");
    std::vector<T> list;
    for (const std::string_view part : SystemHelper::fsplit(cell, ',')) {
        const std::optional<T> number = parseNumber<T>(part);
        if (!number) {
            reportFailure(column, cell, "a list of numbers");
            // One bad part empties the whole list: "1,x,3" gives no numbers rather than 1 and 3.
            return {};
        }
        list.push_back(*number);
    }
    return list;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here.
template std::vector<int> Cells::toList(std::string_view column);
template std::vector<float> Cells::toList(std::string_view column);

iMinMax Cells::toiMinMax(std::string_view column)
{
    return iMinMax::fromList(toList<int>(column));
}

fMinMax Cells::tofMinMax(std::string_view column)
{
    return fMinMax::fromList(toList<float>(column));
}

IdValue Cells::toIdValue(const std::string& prefix)
{
    // Braces evaluate their items from left to right, which keeps the Id cell ahead of the Value
    // cell. Function arguments in parentheses would have no such order.
    return {toInt(prefix + "Id"), toInt(prefix + "Value")};
}

IdCount Cells::toIdCount(const std::string& prefix)
{
    return {toInt(prefix + "Id"), toInt(prefix + "Count")};
}

IdValue2 Cells::toIdValue2(const std::string& prefix)
{
    return {toInt(prefix + "Id"), toInt(prefix + "Value01"), toInt(prefix + "Value02")};
}

IdValueCount Cells::toIdValueCount(const std::string& prefix)
{
    return {toInt(prefix + "Id"), toInt(prefix + "Value"), toInt(prefix + "Count")};
}

IdValueD2 Cells::toIdValueD2(const std::string& prefix)
{
    return {toInt(prefix + "Id"), toDecimal(prefix + "Value01"), toDecimal(prefix + "Value02")};
}

void Cells::read(std::string_view column, std::vector<int>& field)
{
    field = toList<int>(column);
}

void Cells::read(std::string_view column, BigMoney& field)
{
    field = BigMoney(next(column, "0"));
}

} // namespace CorvaneHelper
