/*
 * Keeps save records in memory and moves them to and from sealed texts in the device's preference
 * store. A read prefers a staged change to the stored entry, unseals it, parses it into a fresh
 * record and keeps the plain JSON beside it. A write serializes the used records, compares each
 * with its kept JSON and commits the differences together with the staged import. `m_entries`
 * holds the order and `m_indices` the position of each name, so the two must change together.
 */
#include "data/save/RecordStore.h"

#include "data/JsonHelper.h"
#include "framework/core/Logx.h"
#include "platform/Device.h"

#include <fmt/format.h>

namespace CorvaneHelper {
namespace {

using platform::Device;
using platform::Preferences;

// Being `[[noreturn]]`, it lets `readJson` end in a catch block without returning a value.
[[noreturn]] void refuseRecord(const std::string& name, std::string_view reason)
{
    throw DataError(fmt::format("The save record {} cannot be read: {}", name, reason));
}

} // namespace

std::vector<Ptr<LocalData>> RecordStore::loaded() const
{
    std::vector<Ptr<LocalData>> records;
    for (const Entry& entry : m_entries)
        records.push_back(entry.record);
    return records;
}

// `m_staged` stays, so records loaded after this still read a staged import.
void RecordStore::clear()
{
    m_entries.clear();
    m_indices.clear();
}

Ptr<LocalData> RecordStore::add(const std::string& name, int id, LocalData::Factory factory)
{
    // This also throws when `get` has already loaded the record.
    if (isLoaded(name))
        throw std::logic_error(fmt::format("The save record {} is added twice", name));
    // A damaged entry throws here, so a fresh record is never created over it.
    if (Ptr<LocalData> stored = load(name, factory))
        return stored;

    const Ptr<LocalData> record = factory();
    record->initialize(name, id);
    // The empty `storedJson` differs from the record's JSON, which makes the next `writeUsed`
    // store it.
    return keep({name, record, {}});
}

Ptr<LocalData> RecordStore::get(const std::string& name, LocalData::Factory factory)
{
    const auto found = m_indices.find(name);
    if (found == m_indices.end())
        return load(name, factory);
    const Ptr<LocalData>& record = m_entries[found->second].record;
    record->setUsed(true);
    return record;
}

Ptr<LocalData> RecordStore::load(const std::string& name, LocalData::Factory factory)
{
    std::optional<Entry> entry = read(name, factory);
    if (!entry)
        return nullptr;
    try {
        // Only records that are kept are checked this way; `read` alone, as in `verifySubRecords`,
        // skips it.
        entry->record->checkValid();
    } catch (const std::exception& failure) {
        refuseRecord(name, failure.what());
    }
    return keep(std::move(*entry));
}

Ptr<LocalData> RecordStore::keep(Entry entry)
{
    entry.record->setUsed(true);
    // The size before the append is the new position: with two entries kept, the third gets index
    // 2. The name must not be loaded yet, as `emplace` would leave its old index in place.
    m_indices.emplace(entry.name, m_entries.size());
    return m_entries.emplace_back(std::move(entry)).record;
}

std::optional<std::string> RecordStore::readJson(const std::string& name) const
{
    const Preferences::Entry* entry = nullptr;
    const Preferences::Entries& stored = Device::preferences().entries();
    // A staged empty value means removal, so it hides a stored entry of that name and the record
    // counts as absent.
    if (const auto staged = m_staged.find(name); staged != m_staged.end())
        entry = staged->second ? &*staged->second : nullptr;
    else if (const auto found = stored.find(name); found != stored.end())
        entry = &found->second;
    if (!entry)
        return std::nullopt;

    const std::string* text = std::get_if<std::string>(entry);
    if (!text)
        refuseRecord(name, "it is not a text");
    try {
        return m_crypto.unseal(*text);
    } catch (const DataError& failure) {
        refuseRecord(name, failure.what());
    }
}

std::optional<RecordStore::Entry> RecordStore::read(const std::string& name, LocalData::Factory factory) const
{
    std::optional<std::string> json = readJson(name);
    if (!json)
        return std::nullopt;

    const Ptr<LocalData> record = factory();
    try {
        // Ignoring unknown fields lets a save load that holds fields the record does not describe.
        fromValue(Value::parseJson(*json), *record, ReadContext::eUnknownFields::Ignore);
        // Catches a text that lies under another record's key.
        if (record->name() != name)
            throw DataError("it holds something else");
        record->deserialize();
    } catch (const std::exception& failure) {
        refuseRecord(name, failure.what());
    }
    // The text is kept as it was read, so a used record that now serializes differently is written
    // again.
    return Entry{name, record, std::move(*json)};
}

std::vector<RecordStore::SubRecordSlot> RecordStore::subRecordSlots() const
{
    std::vector<SubRecordSlot> slots;
    for (const Ptr<LocalData>& record : loaded()) {
        // Only loaded containers are asked, so a container that is itself an unloaded sub-record
        // adds no names.
        if (const auto container = record.as<LocalContainerData>()) {
            for (std::string& name : container->getSubDataNames())
                slots.push_back({std::move(name), container->subDataFactory()});
        }
    }
    return slots;
}

void RecordStore::verifySubRecords() const
{
    for (const SubRecordSlot& slot : subRecordSlots()) {
        // The result is dropped, since only the exception matters; an absent sub-record is no
        // error.
        if (!isLoaded(slot.name))
            read(slot.name, slot.factory);
    }
}

bool RecordStore::hasUnsavedEntries() const
{
    // Changes in records that are already stored do not show here; only `writeUsed` finds them, by
    // comparing texts.
    return !m_staged.empty() || std::ranges::any_of(m_entries, &std::string::empty, &Entry::storedJson);
}

void RecordStore::writeUsed()
{
    // Starting from the staged changes puts import and records into one commit, where a changed
    // record replaces a staged node of its name.
    Preferences::Changes changes = m_staged;
    std::vector<std::pair<std::size_t, std::string>> written;
    // By index, with the record held: a hook may fetch further records.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Ptr<LocalData> record = m_entries[i].record;
        if (!record->isUsed())
            continue;
        record->serialize();
        std::string json = JsonHelper::toJson(*record);
        if (json != m_entries[i].storedJson) {
            changes[m_entries[i].name] = m_crypto.seal(json);
            written.emplace_back(i, std::move(json));
        }
    }
    // The staged changes and `storedJson` are updated only after this returns, so a failed commit
    // can be tried again with nothing lost.
    Device::preferences().commit(changes);

    m_staged.clear();
    for (auto& [index, json] : written)
        m_entries[index].storedJson = std::move(json);
}

void RecordStore::clearMarks()
{
    for (const Entry& entry : m_entries)
        entry.record->setUsed(false);
}

PlayerPrefsNodes RecordStore::exportNodes() const
{
    PlayerPrefsNodes block;
    // By index, as in `writeUsed`.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // Records are exported whether used or not, in their present state and as plain JSON.
        const Ptr<LocalData> record = m_entries[i].record;
        record->serialize();
        if (Logx::isActive())
            Logx::trace("{0} : {1}", record->name(), record->toString());
        block.nodes.push_back({m_entries[i].name, JsonHelper::toJson(*record)});
    }
    for (const SubRecordSlot& slot : subRecordSlots()) {
        if (std::optional<Entry> entry = isLoaded(slot.name) ? std::nullopt : read(slot.name, slot.factory))
            block.nodes.push_back({slot.name, std::move(entry->storedJson)});
    }
    return block;
}

void RecordStore::stageImport(const PlayerPrefsNodes& block, const RecordStore& layout)
{
    // Without this, an empty block would mark every sub-record for removal.
    if (block.nodes.empty())
        throw DataError("it holds no records");
    // Removal is staged first and then overwritten by the nodes: with slots a and b and a node
    // only for a, the next write stores a and removes b.
    for (const SubRecordSlot& slot : layout.subRecordSlots())
        m_staged[slot.name] = std::nullopt;
    for (const PlayerPrefsNode& node : block.nodes) {
        if (!m_staged.contains(node.key) && !layout.isLoaded(node.key))
            throw DataError(fmt::format("'{}' is not a save record", node.key));
        m_staged[node.key] = m_crypto.seal(node.value);
    }
}

} // namespace CorvaneHelper
