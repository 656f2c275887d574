/*
 * Converts big amounts to short text with a unit and reads such text from tables. Both directions
 * share one list of unit names, in which each place stands for another factor of 1,000. The list
 * is filled once, by whichever initializer runs first or by the first lookup through `units`, and
 * stays until the reset hook empties it. The codec saves the plain digits, so stored amounts do
 * not depend on the units.
 */
#include "framework/numbers/BigMoney.h"

#include "engine/scene/Frame.h"
#include "framework/core/Logx.h"
#include "framework/text/StringHelper.h"

namespace CorvaneHelper {

namespace {

constexpr int unitSize = 1000;
constexpr std::size_t digitsPerUnit = 3;
constexpr int longestRepeatedUnit = 28;

std::vector<std::string> unitNames;
[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] { unitNames.clear(); });

const std::vector<std::string>& units()
{
    BigMoney::initializeUnit();
    return unitNames;
}

std::string keepOnly(std::string_view text, char first, char last)
{
    std::string kept(text);
    std::erase_if(kept, [=](char c) { return c < first || c > last; });
    return kept;
}

BigInteger unitValue(const std::string& name, std::string_view cell)
{
    const auto found = std::ranges::find(units(), name);
    // An unknown unit is reported and counts as 0, which makes the whole cell 0.
    if (!Logx::check(found != units().end(), "Unknown money unit in {0}", cell))
        return 0;
    return BigInteger::pow(unitSize, static_cast<unsigned>(found - units().begin()));
}

} // namespace

void BigMoney::initializeUnit()
{
    // A filled list is kept, so `initializeUnitKMBT` has to run before anything asks for a unit.
    if (!unitNames.empty())
        return;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        unitNames.emplace_back(1, letter);
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (char second = 'A'; second <= 'Z'; ++second)
            unitNames.push_back({first, second});
    }
}

void BigMoney::initializeUnitKMBT()
{
    if (!unitNames.empty())
        return;
    unitNames = {"K", "M", "B", "T"};
    for (int length = 2; length <= longestRepeatedUnit; ++length) {
        for (char letter = 'a'; letter <= 'z'; ++letter)
            unitNames.emplace_back(length, letter);
    }
}

std::string BigMoney::toString() const
{
    try {
        return toUnit(m_bigInteger);
    } catch (const std::out_of_range& failure) {
        Logx::exception(failure);
        return "--";
    }
}

std::string BigMoney::toUnit(const BigInteger& value)
{
    // Negative amounts of any size also take this path and are shown without a unit.
    if (value < unitSize)
        return FormatArg(value).text("N0");

    const std::string digits = value.toString();
    // The first digit is left out of the count so that 999,999 still has one step. 45,600 has five
    // digits, hence one step and two whole digits, and shows as "45.6A"; 1,234,567 shows as
    // "1.23B".
    const std::size_t steps = (digits.size() - 1) / digitsPerUnit;
    if (steps > units().size())
        throw std::out_of_range(formatText("an amount of {0} digits has no unit", digits.size()));

    // Further digits are cut, not rounded: 999,999 shows as "999A".
    std::string shown = digits.substr(0, digitsPerUnit);
    if (const std::size_t wholeDigits = digits.size() - steps * digitsPerUnit; wholeDigits < shown.size())
        shown.insert(wholeDigits, ".");
    return shown + units()[steps - 1];
}

BigInteger BigMoney::toValue(std::string_view text)
{
    if (text.empty())
        return 0;

    const std::size_t point = text.find('.');
    if (point == text.npos) {
        const BigInteger digits = StringHelper::toBigInt(keepOnly(text, '0', '9'));
        const std::string unit = keepOnly(text, 'A', 'Z');
        return unit.empty() ? digits : unitValue(unit, text) * digits;
    }

    // Ends at a second point, if there is one. Without one the length is huge, and `substr` stops
    // at the end of the text.
    const std::string_view tail = text.substr(point + 1, text.find('.', point + 1) - point - 1);
    const BigInteger unit = unitValue(keepOnly(tail, 'A', 'Z'), text);
    const BigInteger tenths = StringHelper::toBigInt(keepOnly(tail, '0', '9'));
    // "1.5B" is 1 * 1,000 + 100 * 5 = 1,500. For "A" the unit is 1 and a tenth of it is cut to 0,
    // so "1.5A" gives 1.
    return unit * StringHelper::toBigInt(text.substr(0, point)) + unit / 10 * tenths;
}

} // namespace CorvaneHelper

namespace engine {

using CorvaneHelper::BigMoney;

namespace {
constexpr const char* savedField = "m_strBigInteger";
}

void Codec<BigMoney>::read(const Value& value, BigMoney& field, ReadContext& context)
{
    if (value.isText()) {
        field = readAs<CorvaneHelper::BigInteger>(value, context);
    } else if (const Value* text = value.find(savedField); text && text->isText()) {
        // Text that does not parse leaves the field's present value, unlike the bare form above,
        // which goes through the codec of `BigInteger`.
        field = CorvaneHelper::BigInteger::tryParse(text->asText()).value_or(field.value());
    }
}

Value Codec<BigMoney>::write(const BigMoney& field)
{
    return Value(Value::Map{{savedField, toValue(field.value())}});
}

} // namespace engine
