#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Data that is not what its reader expected. The text starts with file and line where they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceLocation {
    const std::string* file = nullptr; ///< Interned for the whole run.
    int line = 0;
};

/// A parsed YAML or JSON tree. Maps keep their order. Every YAML scalar is text until it is asked for as something
/// else.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Map = std::vector<Member>;

    Value();
    explicit Value(bool value);
    explicit Value(std::int64_t value);
    explicit Value(double value);
    explicit Value(std::string value);
    explicit Value(const char* value);
    explicit Value(List value);
    explicit Value(Map value);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Both throw `DataError`, naming `file`.
    static Value parseYaml(const std::string& text, std::string_view file);
    static Value parseJson(std::string_view text);
    std::string toJson(bool isPretty = false) const;

    bool isNull() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    // Each throws `DataError` when the value is something else.
    bool asBool() const;
    std::int64_t asInt() const;
    double asReal() const;
    const std::string& asText() const;
    const List& asList() const;
    List& asList();
    const Map& asMap() const;
    Map& asMap();

    /// The map's member, or null when it has none of that name.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    /// The map's member; throws when it is missing.
    const Value& at(std::string_view key) const;
    void set(std::string_view key, Value value);

    const SourceLocation& location() const { return m_location; }
    void setLocation(const SourceLocation& location) { m_location = location; }
    /// "file:line: message", or just the message for a value that came from no file.
    std::string describe(std::string_view message) const;
    [[noreturn]] void fail(std::string_view message) const;

private:
    friend struct JsonBridge;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> m_data;
    SourceLocation m_location;
};

struct Value::Member {
    std::string key;
    Value value;
};

} // namespace engine
