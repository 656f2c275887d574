/*
 * Implements a data value that holds one kind of content at a time in a variant. The typed readers
 * return that content, in some cases converting it, or end in `fail`, which throws a `DataError`
 * that names the value's place if it is known. Maps are searched member by member, and the
 * changing accessors reuse the const ones.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

template <class Number>
std::optional<Number> parseNumber(const std::string& text)
{
    // The whole text has to be the number: "12" parses, but "12 ", "+12", an empty text and a
    // number out of range give nothing.
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

[[noreturn]] void failExpecting(const Value& value, std::string_view expected)
{
    // Long texts are cut to 40 characters, and lists and maps are only named, to keep the message
    // short. `asText` cannot fail here and call back, since `isText` was tested first.
    const std::string found = value.isText() ? fmt::format("'{:.40}'", value.asText())
                            : value.isList() ? "a list"
                            : value.isMap()  ? "a map"
                                             : value.toJson();
    value.fail(fmt::format("expected {}, found {}", expected, found));
}

} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// clang-format off
Value::Value(bool value) : m_data(value) {}
Value::Value(std::int64_t value) : m_data(value) {}
Value::Value(double value) : m_data(value) {}
Value::Value(std::string value) : m_data(std::move(value)) {}
// Without this overload a string literal would turn into a bool, because that conversion ranks
// above the one to `std::string`.
Value::Value(const char* value) : m_data(std::string(value)) {}
Value::Value(List value) : m_data(std::move(value)) {}
Value::Value(Map value) : m_data(std::move(value)) {}

bool Value::isNull() const { return std::holds_alternative<std::monostate>(m_data); }
bool Value::isText() const { return std::holds_alternative<std::string>(m_data); }
bool Value::isList() const { return std::holds_alternative<List>(m_data); }
bool Value::isMap() const { return std::holds_alternative<Map>(m_data); }

// The const overload does the check and throws on a mismatch; the cast only gives back the write
// access this object already had.
Value::List& Value::asList() { return const_cast<List&>(std::as_const(*this).asList()); }
Value::Map& Value::asMap() { return const_cast<Map&>(std::as_const(*this).asMap()); }
Value* Value::find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
// clang-format on

bool Value::asBool() const
{
    if (const bool* value = std::get_if<bool>(&m_data))
        return *value;
    // Only these exact spellings count: "True" and the number 1 both fail.
    if (isText() && (asText() == "true" || asText() == "false"))
        return asText() == "true";
    failExpecting(*this, "true or false");
}

std::int64_t Value::asInt() const
{
    if (const auto* value = std::get_if<std::int64_t>(&m_data))
        return *value;
    // The text "42" is accepted, but a real is not, even when it is whole, like 2.0.
    if (const auto parsed = isText() ? parseNumber<std::int64_t>(asText()) : std::nullopt)
        return *parsed;
    failExpecting(*this, "a whole number");
}

double Value::asReal() const
{
    if (const double* value = std::get_if<double>(&m_data))
        return *value;
    // Whole numbers beyond 2^53 may be rounded by this.
    if (const auto* value = std::get_if<std::int64_t>(&m_data))
        return static_cast<double>(*value);
    // The parser also reads "inf" and "nan", so these are turned away here.
    if (const auto parsed = isText() ? parseNumber<double>(asText()) : std::nullopt; parsed && std::isfinite(*parsed))
        return *parsed;
    failExpecting(*this, "a number");
}

const std::string& Value::asText() const
{
    // Numbers and bools are not converted to text.
    if (!isText())
        failExpecting(*this, "a text");
    return std::get<std::string>(m_data);
}

const Value::List& Value::asList() const
{
    if (!isList())
        failExpecting(*this, "a list");
    return std::get<List>(m_data);
}

const Value::Map& Value::asMap() const
{
    if (!isMap())
        failExpecting(*this, "a map");
    return std::get<Map>(m_data);
}

const Value* Value::find(std::string_view key) const
{
    // `asMap` throws when this is no map, so a null result means just that the key is missing. If
    // a key occurs twice, the first one is found.
    for (const Member& member : asMap()) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

const Value& Value::at(std::string_view key) const
{
    const Value* member = find(key);
    // The error carries the place of this map, as the absent member has none.
    if (!member)
        fail(fmt::format("'{}' is missing", key));
    return *member;
}

void Value::set(std::string_view key, Value value)
{
    // An existing key keeps its position and a new one goes to the end. On a value that is no map,
    // null included, this throws and does not create one.
    if (Value* member = find(key))
        *member = std::move(value);
    else
        asMap().push_back({std::string(key), std::move(value)});
}

std::string Value::describe(std::string_view message) const
{
    return m_location.file ? fmt::format("{}:{}: {}", *m_location.file, m_location.line, message)
                           : std::string(message);
}

void Value::fail(std::string_view message) const
{
    throw DataError(describe(message));
}

} // namespace engine
