/*
 * Wraps GMP's integers as a value type and builds a fixed-point decimal on top. `BigInteger` keeps
 * the GMP struct in raw bytes, which each constructor initializes and the destructor clears, so
 * the other methods can hand it straight to GMP. `Decimal` stores its value times a power of ten
 * in one `BigInteger`, so sums are exact and products and quotients need rescaling. The codecs at
 * the end save both as decimal text and read them back with `tryParse`.
 */
#include "framework/numbers/BigInteger.h"

#include "framework/text/StringHelper.h"

#include <gmp.h>

#include <charconv>

namespace CorvaneHelper {

/// Views a `BigInteger`'s storage as GMP's integer.
struct BigIntegerAccess {
    // The header reserves the bytes without seeing GMP, so their size is checked here. GMP's `si`
    // calls take a `long`, which must be 64 bits to carry an `int64_t`; a platform with a shorter
    // `long` does not compile.
    static_assert(sizeof(mpz_t) <= sizeof(BigInteger::m_storage) && sizeof(long) == sizeof(std::int64_t));

    static mpz_ptr raw(BigInteger& value) { return reinterpret_cast<mpz_ptr>(value.m_storage); }
    static mpz_srcptr raw(const BigInteger& value) { return reinterpret_cast<mpz_srcptr>(value.m_storage); }
};

namespace {

// The value 1.5 is stored as 15 followed by 27 zeros.
constexpr unsigned decimalPlaces = 28;

template <class T>
auto raw(T& value)
{
    return BigIntegerAccess::raw(value);
}

/// GMP would abort the process.
mpz_srcptr divisor(const BigInteger& value)
{
    if (value.isZero())
        throw std::domain_error("a big integer was divided by zero");
    return raw(value);
}

const BigInteger& decimalScale()
{
    // Built on first use, so a `Decimal` constructed during static initialization elsewhere finds
    // it ready.
    static const BigInteger scale = BigInteger::pow(10, decimalPlaces);
    return scale;
}

bool isAllDigits(std::string_view text)
{
    // Empty text passes too. `BigInteger::tryParse` rejects it separately, while
    // `Decimal::tryParse` relies on it for numbers without places.
    return text.find_first_not_of("0123456789") == text.npos;
}

} // namespace

BigInteger::BigInteger(std::int64_t value)
{
    mpz_init(raw(*this));
    if (value != 0)
        mpz_set_si(raw(*this), value);
}

BigInteger::BigInteger(const BigInteger& other)
{
    mpz_init_set(raw(*this), raw(other));
}

// Starts as a valid zero, so the swap leaves `other` holding something its destructor can clear.
BigInteger::BigInteger(BigInteger&& other) noexcept : BigInteger()
{
    mpz_swap(raw(*this), raw(other));
}

// The parameter is already a copy or a moved value, so the swap also copes with self-assignment,
// and the old number is freed with the parameter.
BigInteger& BigInteger::operator=(BigInteger other) noexcept
{
    mpz_swap(raw(*this), raw(other));
    return *this;
}

BigInteger::~BigInteger()
{
    mpz_clear(raw(*this));
}

BigInteger BigInteger::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::domain_error("a big integer cannot hold " + FormatArg(value).text());
    BigInteger result;
    mpz_set_d(raw(result), value);
    return result;
}

std::optional<BigInteger> BigInteger::tryParse(std::string_view text)
{
    text = StringHelper::trim(text);
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative || text.starts_with('+') ? 1 : 0);
    // Stricter than GMP, which skips white space between digits. One sign has been removed by now,
    // so "+-5" and a lone "-" both fail here.
    if (text.empty() || !isAllDigits(text))
        return std::nullopt;
    BigInteger result;
    mpz_set_str(raw(result), std::string(text).c_str(), 10);
    return isNegative ? -result : result;
}

BigInteger BigInteger::pow(const BigInteger& base, unsigned exponent)
{
    BigInteger result;
    mpz_pow_ui(raw(result), raw(base), exponent);
    return result;
}

std::string BigInteger::toString() const
{
    // The two extra characters are for a minus sign and the terminator. GMP's size can be one
    // digit too large, so the text is cut at the terminator.
    std::string text(mpz_sizeinbase(raw(*this), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, raw(*this));
    text.resize(text.find('\0'));
    return text;
}

double BigInteger::toDouble() const
{
    // Counts bits: a number of more than 1024 bits is beyond a double's range and becomes infinity
    // with its sign.
    if (mpz_sizeinbase(raw(*this), 2) > std::numeric_limits<double>::max_exponent)
        return sign() * std::numeric_limits<double>::infinity();
    return mpz_get_d(raw(*this));
}

int BigInteger::toInt() const
{
    using Limits = std::numeric_limits<int>;
    // Clamped twice: 10^30 first becomes the largest `int64_t`, then the largest `int`.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(), Limits::min(), Limits::max()));
}

std::int64_t BigInteger::toInt64() const
{
    using Limits = std::numeric_limits<std::int64_t>;
    // Without this test `mpz_get_si` would return just the low bits of a larger number.
    if (mpz_fits_slong_p(raw(*this)))
        return mpz_get_si(raw(*this));
    return sign() < 0 ? Limits::min() : Limits::max();
}

int BigInteger::sign() const
{
    return mpz_sgn(raw(*this));
}

int BigInteger::compare(const BigInteger& other) const
{
    return mpz_cmp(raw(*this), raw(other));
}

BigInteger& BigInteger::operator+=(const BigInteger& other)
{
    mpz_add(raw(*this), raw(*this), raw(other));
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other)
{
    mpz_sub(raw(*this), raw(*this), raw(other));
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other)
{
    mpz_mul(raw(*this), raw(*this), raw(other));
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other)
{
    // `divisor` throws before GMP runs, so the dividend keeps its value. -7 / 2 gives -3.
    mpz_tdiv_q(raw(*this), raw(*this), divisor(other));
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other)
{
    // The remainder takes the dividend's sign: -7 % 2 gives -1, which fits the quotient -3.
    mpz_tdiv_r(raw(*this), raw(*this), divisor(other));
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value)
{
    return stream << value.toString();
}

Decimal::Decimal(std::int64_t whole) : m_scaled(decimalScale() * whole) {}

std::optional<Decimal> Decimal::tryParse(std::string_view text)
{
    text = StringHelper::trim(text);
    const std::string whole(text.substr(0, text.find('.')));
    std::string places(text.substr(std::min(whole.size() + 1, text.size())));
    // Text without a digit, such as "." or "-", must fail here, because the padding below would
    // turn it into zero.
    if (!isAllDigits(places) || text.find_first_of("0123456789") == text.npos)
        return std::nullopt;

    // Pads or cuts to the fixed number of places. "-.5" becomes "-5" and 27 zeros, so the sign
    // survives an empty whole part.
    places.resize(decimalPlaces, '0');
    const std::optional<BigInteger> scaled = BigInteger::tryParse(whole + places);
    if (!scaled)
        return std::nullopt;
    Decimal result;
    result.m_scaled = *scaled;
    return result;
}

std::string Decimal::toString() const
{
    // One digit more than the places, so that a digit is left before the point: 0.5 is stored with
    // 28 digits and needs a leading zero.
    std::string digits = FormatArg(m_scaled).text("D" + std::to_string(decimalPlaces + 1));
    digits.insert(digits.size() - decimalPlaces, ".");
    return FormatArg::number(digits).text("0." + std::string(decimalPlaces, '#'));
}

double Decimal::toDouble() const
{
    const std::string text = toString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    m_scaled += other.m_scaled;
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    m_scaled -= other.m_scaled;
    return *this;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    // The product carries the scale twice, so one is divided out, after multiplying to keep the
    // places.
    m_scaled = m_scaled * other.m_scaled / decimalScale();
    return *this;
}

Decimal& Decimal::operator/=(const Decimal& other)
{
    // Scaled up first, since the two scales cancel: 1 / 4 would otherwise be cut to 0. A zero
    // divisor throws.
    m_scaled = m_scaled * decimalScale() / other.m_scaled;
    return *this;
}

} // namespace CorvaneHelper

namespace engine {

using CorvaneHelper::BigInteger;
using CorvaneHelper::Decimal;

namespace {

template <class Number>
Number readNumber(const Value& value)
{
    const std::optional<Number> number = Number::tryParse(value.asText());
    // `fail` has to leave the function, as the number is read unchecked afterwards.
    if (!number)
        value.fail("expected a number in decimal digits");
    return *number;
}

} // namespace

void Codec<BigInteger>::read(const Value& value, BigInteger& field, ReadContext&)
{
    field = readNumber<BigInteger>(value);
}

Value Codec<BigInteger>::write(const BigInteger& field)
{
    return Value(field.toString());
}

void Codec<Decimal>::read(const Value& value, Decimal& field, ReadContext&)
{
    field = readNumber<Decimal>(value);
}

Value Codec<Decimal>::write(const Decimal& field)
{
    return Value(field.toString());
}

} // namespace engine
