#pragma once

#include "framework/numbers/BigInteger.h"

namespace CorvaneHelper {

/// An amount of money or anything else that grows without bound, shown with letter units: 999, 1.23A, 45.6B.
/// It is copied by value (share one as `Ptr<BigMoney>`), and its saved form always holds the current value.
class BigMoney {
public:
    BigMoney() = default;
    BigMoney(BigInteger value) : m_bigInteger(std::move(value)) {}
    template <std::integral Integer>
    BigMoney(Integer value) : m_bigInteger(value)
    {
    }
    /// Read with `toValue`.
    explicit BigMoney(std::string_view text) : m_bigInteger(toValue(text)) {}

    const BigInteger& value() const { return m_bigInteger; }
    void setValue(BigInteger value) { m_bigInteger = std::move(value); }

    /// `toUnit` of the value, or "--" for one beyond the last unit.
    std::string toString() const;
    /// Throws `std::out_of_range` beyond the last unit.
    static std::string toUnit(const BigInteger& value);
    /// Reads a table cell. This is not the inverse of `toUnit`, and the tables are written for it: "A" multiplies by
    /// 1 and "B" by 1,000, the digits after a point count tenths, and without a point a minus sign is dropped.
    static BigInteger toValue(std::string_view text);

    /// The units A to Z, AA to ZZ. Whichever of the two runs first, or the first amount shown, settles the units.
    static void initializeUnit();
    /// The units K, M, B, T, aa to zz, aaa and so on.
    static void initializeUnitKMBT();

    BigMoney& operator+=(const BigMoney& other) { return *this = *this + other; }
    BigMoney& operator-=(const BigMoney& other) { return *this = *this - other; }
    BigMoney operator+() const { return *this; }
    BigMoney operator-() const { return -m_bigInteger; }

    friend BigMoney operator+(const BigMoney& a, const BigMoney& b) { return a.value() + b.value(); }
    friend BigMoney operator-(const BigMoney& a, const BigMoney& b) { return a.value() - b.value(); }
    friend BigMoney operator*(const BigMoney& a, const BigMoney& b) { return a.value() * b.value(); }
    friend BigMoney operator/(const BigMoney& a, const BigMoney& b) { return a.value() / b.value(); }
    friend std::strong_ordering operator<=>(const BigMoney&, const BigMoney&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const BigMoney& money) { return stream << money.value(); }

private:
    BigInteger m_bigInteger;
};

} // namespace CorvaneHelper

namespace engine {
ENGINE_DECLARE_CODEC(CorvaneHelper::BigMoney); // {"m_strBigInteger": "123"}; an asset may give just the digits
} // namespace engine
