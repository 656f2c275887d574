#pragma once

#include "engine/core/Fields.h"
#include "framework/text/Format.h"

#include <compare>
#include <iosfwd>

namespace CorvaneHelper {

/// An integer of any size, copied by value. Division cuts toward zero; dividing by zero throws `std::domain_error`.
class BigInteger {
public:
    BigInteger() : BigInteger(std::int64_t{0}) {}
    BigInteger(std::int64_t value);
    template <std::floating_point Real>
    BigInteger(Real) = delete;
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(BigInteger other) noexcept;
    ~BigInteger();

    /// Cut toward zero; throws `std::domain_error` for NaN and infinity.
    static BigInteger fromDouble(double value);
    /// Decimal digits, with an optional sign and surrounding white space.
    static std::optional<BigInteger> tryParse(std::string_view text);
    static BigInteger pow(const BigInteger& base, unsigned exponent);

    std::string toString() const;
    FormatArg toFormatArg() const { return FormatArg::number(toString()); }
    double toDouble() const;
    /// Both hold a value beyond the type's range at its nearest end.
    int toInt() const;
    std::int64_t toInt64() const;

    /// -1, 0 or 1.
    int sign() const;
    bool isZero() const { return sign() == 0; }
    BigInteger abs() const { return sign() < 0 ? -*this : *this; }

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    BigInteger operator-() const { return BigInteger() -= *this; }

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return a.compare(b) <=> 0; }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    friend struct BigIntegerAccess;

    int compare(const BigInteger& other) const;

    /// Holds GMP's integer, whose header stays out of this one.
    alignas(void*) std::byte m_storage[16];
};

/// A decimal number with 28 places, for weights that must add up exactly. Further places are cut.
class Decimal {
public:
    Decimal() = default;
    Decimal(std::int64_t whole);
    template <std::floating_point Real>
    Decimal(Real) = delete;

    /// Digits with an optional sign and decimal point, and surrounding white space.
    static std::optional<Decimal> tryParse(std::string_view text);

    std::string toString() const;
    FormatArg toFormatArg() const { return FormatArg::number(toString()); }
    double toDouble() const;
    float toFloat() const { return static_cast<float>(toDouble()); }

    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }
    friend std::strong_ordering operator<=>(const Decimal&, const Decimal&) = default;

private:
    BigInteger m_scaled;
};

} // namespace CorvaneHelper

namespace engine {
ENGINE_DECLARE_CODEC(CorvaneHelper::BigInteger); // decimal text
ENGINE_DECLARE_CODEC(CorvaneHelper::Decimal);    // likewise
} // namespace engine
