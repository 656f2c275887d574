#pragma once

#include "platform/Preferences.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace platform {

/// A store's file can be reached, but what it holds makes no sense.
class DamagedStoreError : public StorageError {
public:
    using StorageError::StorageError;
};

/// The folder that holds the save, locked against a second copy of the game while this object lives.
class DataFolder {
public:
    /// Creates it if need be. Throws `StorageError` when it is unwritable or in use.
    explicit DataFolder(std::filesystem::path path);
    /// A new folder that goes with this object.
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_lockFile = -1;
    bool m_isTemporary = false;
};

/// A whole number that the preferences in `file` hold under `key`, read without writing, as a second copy of the game
/// may while the first holds the folder. None where the file, the entry or a whole number is missing.
std::optional<int> peekInt(const std::filesystem::path& file, const std::string& key);

/// Preferences kept in an SQLite file, one transaction for each commit. Reads come from memory.
class DatabasePreferences final : public Preferences {
public:
    /// Throws `StorageError` for a file that cannot be opened, `DamagedStoreError` for a damaged one; it stays as it
    /// is.
    explicit DatabasePreferences(std::filesystem::path file);

private:
    class Statement;

    void persist(const Changes& changes) override;
    void readEntries();
    void execute(const char* sql);
    [[noreturn]] void fail() const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

} // namespace platform
