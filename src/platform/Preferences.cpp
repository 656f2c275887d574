/*
 * Answers typed lookups from entries in memory and sends each change through `commit`, which
 * persists it first.
 */
#include "platform/Preferences.h"

namespace platform {
namespace {

// An entry of another type counts as missing: `getInt` on a text gives the fallback and does not
// throw.
template <class T>
T entryOr(const Preferences::Entries& entries, std::string_view key, T fallback)
{
    const auto found = entries.find(key);
    const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

int Preferences::getInt(std::string_view key, int fallback) const
{
    return entryOr(m_entries, key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const
{
    return entryOr(m_entries, key, fallback);
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const
{
    return entryOr(m_entries, key, std::string(fallback));
}

void Preferences::commit(const Changes& changes)
{
    if (changes.empty())
        return;
    if (m_isFull)
        throw StorageError("Cannot write the save: the disk is full");
    // Comes before the entries and counters change, so they stay as they were if it throws.
    persist(changes);

    for (const auto& [key, entry] : changes) {
        if (entry)
            m_entries.insert_or_assign(key, *entry);
        else
            m_entries.erase(key);
    }
    // Three changes in one commit add 1 here and 3 to `m_writeCount`; an empty commit adds
    // nothing.
    ++m_commitCount;
    m_writeCount += static_cast<int>(changes.size());
}

void Preferences::set(std::string_view key, Entry entry)
{
    commit({{std::string(key), std::move(entry)}});
}

void Preferences::remove(std::string_view key)
{
    commit({{std::string(key), std::nullopt}});
}

} // namespace platform
