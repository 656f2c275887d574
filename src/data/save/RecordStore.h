#pragma once

#include "data/Crypto.h"
#include "data/save/LocalData.h"
#include "platform/Preferences.h"

namespace CorvaneHelper {

/// One record's name and plain JSON inside a cloud save.
struct PlayerPrefsNode {
    std::string key;
    std::string value;

    void describe(Fields& fields) { fields("key", key)("value", value); }
};

/// The record block of a cloud save.
struct PlayerPrefsNodes {
    std::vector<PlayerPrefsNode> nodes;

    void describe(Fields& fields) { fields("nodes", nodes); }
};

/// The loaded save records, in the order they came, and their encrypted entries in the preference store.
/// A damaged entry is never taken for an absent one: reading it throws a `DataError` that names the record.
class RecordStore {
public:
    explicit RecordStore(Crypto crypto) : m_crypto(std::move(crypto)) {}

    const Crypto& crypto() const { return m_crypto; }
    bool isLoaded(const std::string& name) const { return m_indices.contains(name); }
    std::vector<Ptr<LocalData>> loaded() const;
    void clear();

    /// Loads the record or creates it; a new one is written by the next save.
    Ptr<LocalData> add(const std::string& name, int id, LocalData::Factory factory);
    /// Loads the record if need be; empty when it is not stored either.
    Ptr<LocalData> get(const std::string& name, LocalData::Factory factory);
    /// Reads every stored sub-record without keeping it, so that damage shows now rather than in mid-game.
    void verifySubRecords() const;

    bool hasUnsavedEntries() const;
    /// Commits the used records whose text has changed, or throws and commits none. They stay marked.
    void writeUsed();
    void clearMarks();

    PlayerPrefsNodes exportNodes() const;
    /// Makes the nodes stand in for the stored entries, until the next write stores them. `layout` is a loaded store,
    /// which tells what records there can be; sub-records that the nodes lack will be removed.
    void stageImport(const PlayerPrefsNodes& block, const RecordStore& layout);

private:
    struct Entry {
        std::string name;
        Ptr<LocalData> record;
        std::string storedJson; ///< Empty until it is first written.
    };

    struct SubRecordSlot {
        std::string name;
        LocalData::Factory factory = nullptr;
    };

    std::vector<SubRecordSlot> subRecordSlots() const;
    std::optional<std::string> readJson(const std::string& name) const;
    std::optional<Entry> read(const std::string& name, LocalData::Factory factory) const;
    Ptr<LocalData> load(const std::string& name, LocalData::Factory factory);
    Ptr<LocalData> keep(Entry entry);

    Crypto m_crypto;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_indices;
    platform::Preferences::Changes m_staged;
};

} // namespace CorvaneHelper
