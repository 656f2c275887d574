/*
 * Keeps the game's data in a folder locked against other copies of the game and in an SQLite file
 * of keys and values. `DataFolder` creates and tests the folder and holds the lock until it is
 * destroyed. `DatabasePreferences` reads all rows into memory when it opens, and `persist` then
 * writes only changes, in one transaction. Its SQLite errors become exceptions in `fail`, whereas
 * `peekInt` reads one value without a store and answers none on failure.
 */
#include "platform/desktop/Storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

[[noreturn]] void refuseFolder(const std::filesystem::path& path, std::string_view reason)
{
    throw StorageError(fmt::format("Cannot use the save folder {}: {}", path.string(), reason));
}

std::filesystem::path makeTemporaryFolder()
{
    std::string path = (std::filesystem::temp_directory_path() / "orefall-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data()))
        refuseFolder(path, std::strerror(errno));
    return path;
}

} // namespace

DataFolder::DataFolder(std::filesystem::path path) : m_path(std::move(path))
{
    std::error_code error;
    // With an error code instead of an exception, a failure can be turned into a `StorageError`. A
    // folder that already exists is no error.
    std::filesystem::create_directories(m_path, error);
    if (error)
        refuseFolder(m_path, error.message());
    if (access(m_path.c_str(), W_OK) != 0)
        refuseFolder(m_path, std::strerror(errno));

    // The system drops the lock with the process, so a killed game leaves none behind.
    m_lockFile = open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFile < 0)
        refuseFolder(m_path, std::strerror(errno));
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (flock(m_lockFile, LOCK_EX | LOCK_NB) != 0) {
        // Saved because `close` may change `errno`. The file is closed by hand, since the
        // destructor does not run when this constructor throws.
        const int cause = errno;
        close(m_lockFile);
        if (cause == EWOULDBLOCK)
            throw FolderInUseError(
                fmt::format("Cannot use the save folder {}: it is in use by another copy of the game", m_path.string()),
                m_path);
        refuseFolder(m_path, std::strerror(cause));
    }
}

DataFolder::DataFolder() : DataFolder(makeTemporaryFolder())
{
    m_isTemporary = true;
}

DataFolder::~DataFolder()
{
    // Closing the file gives up the lock. Errors of the removal below are ignored, as a destructor
    // must not throw.
    close(m_lockFile);
    if (std::error_code ignored; m_isTemporary)
        std::filesystem::remove_all(m_path, ignored);
}

/// A prepared statement whose first parameter or column is a key and whose second is an entry.
class DatabasePreferences::Statement {
public:
    Statement(const DatabasePreferences& owner, const char* sql) : m_owner(owner)
    {
        // When preparing fails, SQLite leaves the handle null, so throwing from here leaves
        // nothing to finalize.
        check(sqlite3_prepare_v2(owner.m_database.get(), sql, -1, &m_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void run(const std::string& key, const std::optional<Entry>& entry)
    {
        // SQLITE_STATIC makes SQLite keep a pointer and not a copy, so key and entry must stay
        // alive and unchanged until the step below is done.
        check(sqlite3_bind_text64(m_handle, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        // A removal has no second value to bind; its SQL has one parameter.
        if (entry)
            check(std::visit([this](const auto& value) { return bindEntry(value); }, *entry));
        nextRow();
        // Makes the statement ready for the next key. Old bindings survive a reset, but the next
        // run replaces them.
        check(sqlite3_reset(m_handle));
    }

    bool nextRow()
    {
        const int result = sqlite3_step(m_handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            m_owner.fail();
        return result == SQLITE_ROW;
    }

    std::string key() const { return text(0); }

    Entry entry() const
    {
        // The `value` column has no declared type, so SQLite keeps each value as it was bound: an
        // int 3 comes back as an int and 3.0f as a float.
        switch (sqlite3_column_type(m_handle, 1)) {
        case SQLITE_INTEGER: return sqlite3_column_int(m_handle, 1);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(m_handle, 1));
        default: return text(1);
        }
    }

private:
    int bindEntry(int value) { return sqlite3_bind_int(m_handle, 2, value); }
    int bindEntry(float value) { return sqlite3_bind_double(m_handle, 2, value); }
    int bindEntry(const std::string& value)
    {
        // The length is passed along, so zero bytes inside a text survive; saved games rely on
        // that.
        return sqlite3_bind_text64(m_handle, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::string text(int column) const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_handle, column));
        // SQLite can give null for a value of length zero, which becomes an empty text.
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_handle, column)) : std::string();
    }

    void check(int result) const
    {
        if (result != SQLITE_OK)
            m_owner.fail();
    }

    const DatabasePreferences& m_owner;
    sqlite3_stmt* m_handle = nullptr;
};

DatabasePreferences::DatabasePreferences(std::filesystem::path file)
    : m_file(std::move(file))
    , m_database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open(m_file.c_str(), &database);
    // SQLite usually gives a handle even when opening fails. Taking it over before the check lets
    // `fail` read its message and gets it closed.
    m_database.reset(database);
    if (result != SQLITE_OK)
        fail();
    // SQLite may open a write-protected file for reading only without an error; this finds out
    // before the first save.
    if (sqlite3_db_readonly(database, "main") == 1)
        throw StorageError(fmt::format("Cannot use the save file {}: it is read-only", m_file.string()));

    // NORMAL does not wait for the disk at each commit. A power cut may cost the last saves, but never half of one.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    readEntries();
}

void DatabasePreferences::readEntries()
{
    Statement rows(*this, "SELECT key, value FROM preferences");
    while (rows.nextRow())
        m_entries.emplace(rows.key(), rows.entry());
}

void DatabasePreferences::persist(const Changes& changes)
{
    // IMMEDIATE claims the write lock now and not at the first change. It stands outside the `try`
    // because, if it fails, there is no transaction to roll back.
    execute("BEGIN IMMEDIATE");
    try {
        Statement write(*this, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Statement erase(*this, "DELETE FROM preferences WHERE key = ?");
        // With "a" set to 5 and "b" set to none, "a" is inserted or replaced and "b" is deleted.
        // Deleting an absent key is no error.
        for (const auto& [key, entry] : changes)
            (entry ? write : erase).run(key, entry);
        execute("COMMIT");
    } catch (const StorageError&) {
        // Not done through `execute`, which could throw a new error in place of the one being
        // passed on.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void DatabasePreferences::execute(const char* sql)
{
    if (sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

void DatabasePreferences::fail() const
{
    const std::string text =
        fmt::format("Cannot use the save file {}: {}", m_file.string(), sqlite3_errmsg(m_database.get()));
    const int code = sqlite3_errcode(m_database.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        throw DamagedStoreError(text);
    throw StorageError(text);
}

std::optional<int> peekInt(const std::filesystem::path& file, const std::string& key)
{
    sqlite3* opened = nullptr;
    // Opened for reading only, so a missing file is not created but leads to none.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    sqlite3_stmt* query = nullptr;
    if (result != SQLITE_OK
        || sqlite3_prepare_v2(opened, "SELECT value FROM preferences WHERE key = ?", -1, &query, nullptr) != SQLITE_OK)
        return std::nullopt;
    // Declared after `database` and so destroyed before it: `sqlite3_close` refuses a connection
    // that still has statements.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(query, sqlite3_finalize);
    sqlite3_bind_text64(query, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    // A value of another kind counts as absent, as it does in `getInt`.
    if (sqlite3_step(query) != SQLITE_ROW || sqlite3_column_type(query, 0) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_column_int(query, 0);
}

} // namespace platform
