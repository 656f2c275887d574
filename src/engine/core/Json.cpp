/*
 * Parses JSON text into a Value and prints a Value as JSON, by way of the library's ordered tree,
 * which keeps members in their order. Both directions recurse through JsonBridge, and parsing
 * limits the nesting before that recursion starts.
 */
#include "engine/core/Value.h"

#include <nlohmann/json.hpp>

namespace engine {

/// Converts between `Value` and the JSON library's tree.
struct JsonBridge {
    using Json = nlohmann::ordered_json;

    /// Far beyond any record; keeps hostile text from exhausting the stack.
    static constexpr int maxDepth = 64;

    static Value read(const Json& json)
    {
        if (json.is_boolean())
            return Value(json.get<bool>());
        // Must come before the integer test, which is true for unsigned numbers too.
        // 9223372036854775808 is one past the int64 range and becomes a double, which may cost
        // precision in other large numbers.
        if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX)
            return Value(json.get<double>());
        if (json.is_number_integer())
            return Value(json.get<std::int64_t>());
        if (json.is_number())
            return Value(json.get<double>());
        if (json.is_string())
            return Value(json.get<std::string>());
        if (json.is_array()) {
            Value::List items;
            for (const Json& item : json)
                items.push_back(read(item));
            return Value(std::move(items));
        }
        if (json.is_object()) {
            Value::Map members;
            for (const auto& [key, member] : json.get_ref<const Json::object_t&>())
                members.push_back({key, read(member)});
            return Value(std::move(members));
        }
        return {};
    }

    static Json write(const Value& value)
    {
        return std::visit([](const auto& data) { return writeData(data); }, value.m_data);
    }

    // Takes the alternatives without an overload of their own. For the others the compiler prefers
    // the exact non-template overload.
    static Json writeData(const auto& scalar) { return scalar; }
    static Json writeData(const std::monostate&) { return nullptr; }

    /// JSON has no infinity, and the null that would stand for it does not read back as a number.
    static Json writeData(const double& number) { return std::isfinite(number) ? number : 0.0; }

    static Json writeData(const Value::List& items)
    {
        Json::array_t array;
        array.reserve(items.size());
        for (const Value& item : items)
            array.push_back(write(item));
        return array;
    }

    static Json writeData(const Value::Map& members)
    {
        Json::object_t object;
        object.reserve(members.size());
        // Appends directly, whereas the ordered map's emplace would first search all earlier keys.
        for (const auto& [key, member] : members)
            object.emplace_back(key, write(member));
        return object;
    }
};

Value Value::parseJson(std::string_view text)
{
    using Json = JsonBridge::Json;
    // The parser calls this while it builds the tree, so text that is too deep is rejected before
    // read recurses into it. Returning true keeps the parsed element.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > JsonBridge::maxDepth)
            throw DataError("the JSON is nested too deeply");
        return true;
    };
    try {
        return JsonBridge::read(Json::parse(text, limitDepth));
    } catch (const Json::parse_error& failure) {
        // Caught before the base class below, since only a parse error knows its byte. The other
        // handler covers failures such as a number too large for a double.
        throw DataError("malformed JSON at byte " + std::to_string(failure.byte));
    } catch (const Json::exception&) {
        throw DataError("malformed JSON");
    }
}

std::string Value::toJson(bool isPretty) const
{
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced by U+FFFD, where the
    // default handler would throw.
    return JsonBridge::write(*this).dump(isPretty ? 4 : -1, ' ', false, JsonBridge::Json::error_handler_t::replace);
}

} // namespace engine
