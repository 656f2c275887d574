#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The data folder or a store in it cannot be used. The text is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save folder is held by another copy of the game.
class FolderInUseError : public StorageError {
public:
    FolderInUseError(std::string what, std::filesystem::path folder)
        : StorageError(std::move(what))
        , m_folder(std::move(folder))
    {
    }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

/// A store of integers, floats and texts by key. This base lives in memory only; a subclass makes it last.
class Preferences {
public:
    using Entry = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;
    /// The new entry of each key; none removes it.
    using Changes = std::map<std::string, std::optional<Entry>, std::less<>>;

    virtual ~Preferences() = default;

    bool has(std::string_view key) const { return m_entries.contains(key); }
    // An entry of another kind counts as absent.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    const Entries& entries() const { return m_entries; }

    /// Makes all of the changes or, throwing `StorageError`, none. That also holds when the process is killed.
    void commit(const Changes& changes);
    void set(std::string_view key, Entry entry);
    void remove(std::string_view key);

    /// Makes commits fail as on a full disk.
    void setFull(bool isFull) { m_isFull = isFull; }
    int commitCount() const { return m_commitCount; }
    /// The entries written or removed by all commits together.
    int writeCount() const { return m_writeCount; }

protected:
    virtual void persist(const Changes& /*changes*/) {}

    Entries m_entries;

private:
    bool m_isFull = false;
    int m_commitCount = 0;
    int m_writeCount = 0;
};

} // namespace platform
