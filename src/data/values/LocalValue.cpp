/*
 * Does arithmetic on numbers stored as text, in 32-bit integers, floats or big integers according
 * to the value's kind. An operation parses the stored text and its argument, computes, and writes
 * the result through the setValue overload for the result's type, which fixes the text format.
 * Operations within one kind share combine, while mixed kinds and ratios have their own paths and
 * rounding.
 */
#include "data/values/LocalValue.h"

#include "framework/numbers/MathHelper.h"
#include "framework/text/StringHelper.h"

#include <cmath>

namespace orefall {

namespace {

// A new value's text is empty, and counts as 0 without being a parse error.
int parseInt(const std::string& text)
{
    return text.empty() ? 0 : StringHelper::toInt32(text);
}

float parseFloat(const std::string& text)
{
    return text.empty() ? 0 : StringHelper::toSingle(text);
}

BigInteger parseBig(const std::string& text)
{
    return text.empty() ? 0 : StringHelper::toBigInt(text);
}

/// Read as a decimal: the float nearest to 0.35 lies below it, and would count as 0.349.
BigInteger parseThousandths(const std::string& text)
{
    const std::optional<Decimal> exact = Decimal::tryParse(text);
    // Digits after the third decimal are lost: "0.3456" gives 345. Text that does not parse as a
    // decimal falls back to the float reading.
    return BigInteger::fromDouble(exact ? (*exact * 1000).toDouble() : parseFloat(text) * 1000);
}

int truncate(float value)
{
    // Goes through BigInteger, since casting a float outside the range of int directly is
    // undefined behaviour.
    return BigInteger::fromDouble(value).toInt();
}

} // namespace

void LocalValue::describe(Fields& fields)
{
    fields("m_type", m_type)("m_value", m_value);
}

int LocalValue::toInt() const
{
    return parseInt(m_value);
}

float LocalValue::toFloat() const
{
    return parseFloat(m_value);
}

BigInteger LocalValue::toBigInteger() const
{
    return parseBig(m_value);
}

BigMoney LocalValue::toBigMoney() const
{
    return BigMoney(m_value);
}

void LocalValue::setValue(int value)
{
    m_value = std::to_string(value);
}

void LocalValue::setValue(float value)
{
    m_value = formatText("{0:0.00}", value);
}

void LocalValue::setValue(const BigInteger& value)
{
    m_value = value.toString();
}

template <class Operation>
void LocalValue::combine(const std::string& value, Operation operation)
{
    switch (m_type) {
    // Widened to 64 bits, where no sum, difference or product of two ints overflows. The cast then
    // wraps: 2147483647 plus 1 becomes -2147483648.
    case eValue::Int: setValue(static_cast<int>(operation(std::int64_t{toInt()}, parseInt(value)))); break;
    case eValue::Float: setValue(operation(toFloat(), parseFloat(value))); break;
    case eValue::BigInteger: setValue(operation(toBigInteger(), parseBig(value))); break;
    }
}

void LocalValue::add(const std::string& value)
{
    combine(value, std::plus<>());
}

void LocalValue::del(const std::string& value)
{
    combine(value, std::minus<>());
}

void LocalValue::multiply(const std::string& value)
{
    combine(value, std::multiplies<>());
}

void LocalValue::multiply(eValue valueType, const std::string& value)
{
    // An Int of 7 times "1.5" is 10.5 and stores 10. A BigInteger is scaled by thousandths to stay
    // in whole numbers: 200 times "0.35" is 200 * 350 / 1000 = 70. Pairs not listed here read the
    // argument in this value's kind.
    if (valueType == eValue::Float && m_type == eValue::Int)
        setValue(truncate(parseFloat(value) * static_cast<float>(toInt())));
    else if (valueType == eValue::Float && m_type == eValue::BigInteger)
        setValue(toBigInteger() * parseThousandths(value) / 1000);
    else if (valueType == eValue::BigInteger && m_type == eValue::Int)
        setValue((parseBig(value) * toInt()).toInt());
    else if (valueType == eValue::BigInteger && m_type == eValue::Float)
        setValue(static_cast<float>(MathHelper::multiply(parseBig(value), toFloat()).toDouble()));
    else
        multiply(value);
}

void LocalValue::applyRatio(float ratio)
{
    switch (m_type) {
    // In the default rounding mode, 5 times 0.5 is 2.5 and stores 2, while 7 times 0.5 is 3.5 and
    // stores 4.
    case eValue::Int: setValue(truncate(std::nearbyint(static_cast<float>(toInt()) * ratio))); break;
    // Scaled by 100 to round at the second decimal: 0.25 times 0.5 is 0.125, which becomes 12.5,
    // then 12, and stores "0.12".
    case eValue::Float: setValue(static_cast<float>(std::nearbyint(double{toFloat() * ratio} * 100) / 100)); break;
    case eValue::BigInteger: setValue(MathHelper::multiply(toBigInteger(), ratio)); break;
    }
}

std::string LocalValue::toString() const
{
    return m_type == eValue::BigInteger ? BigMoney(toBigInteger()).toString() : m_value;
}

std::string LocalValue::toSign() const
{
    switch (m_type) {
    // Zero returns the stored text, so a value without text stays empty instead of showing "0".
    case eValue::Int: return toInt() == 0 ? m_value : StringHelper::toSignStr(toInt());
    case eValue::Float:
        if (const float value = toFloat(); !MathHelper::isZero(value))
            return formatText("{0}{1:0.00}", value < 0 ? "-" : "+", std::abs(value));
        return m_value;
    case eValue::BigInteger:
        if (const BigInteger value = toBigInteger(); !value.isZero())
            return (value < 0 ? "-" : "+") + BigMoney(value.abs()).toString();
        return m_value;
    }
    return {};
}

} // namespace orefall
