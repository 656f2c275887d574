#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a scoped enumeration that knows its names: `ENUM(eTeam, None, Player = 1, Aliens)`.
/// A value is a decimal number, a hexadecimal one or an earlier enumerator. Of two names for one value the first is
/// shown.
#define ENUM(Name, ...) ENGINE_DECLARE_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_DECLARE_ENUM(linkage, Name, ...)                                                                        \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage const ::engine::EnumInfo& enumInfo(Name)                                                  \
    {                                                                                                                  \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);                                                     \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

/// The names and values of one enumeration, in declaration order.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value = 0;
    };

    EnumInfo(std::string_view typeName, std::string_view enumerators);

    const std::string& typeName() const { return m_typeName; }
    const std::vector<Entry>& entries() const { return m_entries; }
    std::string nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;

private:
    std::string m_typeName;
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = requires(E value) { enumInfo(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr auto toInt(E value)
{
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The enumerator's name, or the number of a value that has none.
template <NamedEnum E>
std::string enumName(E value)
{
    return enumInfo(value).nameOf(toInt(value));
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name)
{
    const std::optional<int> value = enumInfo(E{}).valueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every enumerator, in declaration order.
template <NamedEnum E>
std::vector<E> enumValues()
{
    std::vector<E> values;
    for (const EnumInfo::Entry& entry : enumInfo(E{}).entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace engine
