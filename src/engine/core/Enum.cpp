/*
 * Splits the enumerator list that the ENUM macros turn into text, then answers lookups in both
 * directions by linear search in declaration order.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <sstream>

namespace engine {

EnumInfo::EnumInfo(std::string_view typeName, std::string_view enumerators) : m_typeName(typeName)
{
    std::string packed(enumerators);
    std::erase(packed, ' ');
    std::istringstream list(packed);
    int value = 0;
    for (std::string enumerator; std::getline(list, enumerator, ','); ++value) {
        const std::size_t equals = enumerator.find('=');
        if (equals != std::string::npos) {
            const std::string given = enumerator.substr(equals + 1);
            const std::optional<int> alias = valueOf(given);
            // Base 0 lets stoi accept 0x prefixes. Counting goes on from the given value:
            // "None,Player=1,Aliens" yields 0, 1 and 2.
            value = alias ? *alias : std::stoi(given, nullptr, 0);
        }
        m_entries.push_back({enumerator.substr(0, equals), value});
    }
}

std::string EnumInfo::nameOf(int value) const
{
    // The first match wins, so an alias declared later is shown under the earlier name.
    const auto found = std::ranges::find(m_entries, value, &Entry::value);
    return found != m_entries.end() ? found->name : std::to_string(value);
}

std::optional<int> EnumInfo::valueOf(std::string_view name) const
{
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found != m_entries.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace engine
