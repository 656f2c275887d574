#pragma once

#include "framework/numbers/BigMoney.h"

namespace orefall {

/// A number held as text together with its kind. Every operation parses, computes in that kind and writes the text
/// back: `Int` wraps at 32 bits and `Float` keeps two decimals.
class LocalValue {
public:
    NESTED_ENUM(eValue, Int, Float, BigInteger);

    LocalValue() = default;
    /// Keeps the text as it is.
    LocalValue(std::string value, eValue type) : m_type(type), m_value(std::move(value)) {}

    void describe(Fields& fields);

    eValue type() const { return m_type; }
    const std::string& value() const { return m_value; }
    int toInt() const;
    float toFloat() const;
    BigInteger toBigInteger() const;
    BigMoney toBigMoney() const;

    // None of these changes the kind.
    void setValue(std::string value) { m_value = std::move(value); }
    void setValue(int value);
    void setValue(float value);
    void setValue(const BigInteger& value);

    // The argument is read in this value's kind.
    void add(const std::string& value);
    void del(const std::string& value);
    void multiply(const std::string& value);

    /// By a number of another kind; an `Int` product is cut toward zero.
    void multiply(eValue valueType, const std::string& value);
    /// Rounds halves to the even neighbour.
    void applyRatio(float ratio);

    /// For display: a big integer with its unit letter, any other as stored.
    std::string toString() const;
    /// The same with "+" or "-" in front, unless it is zero.
    std::string toSign() const;

private:
    template <class Operation>
    void combine(const std::string& value, Operation operation);

    eValue m_type = eValue::Int;
    std::string m_value;
};

} // namespace orefall
