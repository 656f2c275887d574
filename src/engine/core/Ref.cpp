/*
 * Keeps the table that leads from instance ids to live objects. A new object takes a free slot and
 * builds its id from the slot's index and generation; retiring empties the slot and raises the
 * generation, so older ids stop matching. The rest words the errors for `Ptr` and `Ref`.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

using objectTable::Slot;

struct ObjectTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

ObjectTable& table()
{
    // Never destroyed: statics of other files hold handles until the process ends.
    static ObjectTable& table = *new ObjectTable;
    return table;
}

} // namespace

Object::Object()
{
    auto& [slots, freeSlots] = table();
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
        // Growing may move the storage, so the pointer and count used by `fromInstanceId` must be
        // renewed here.
        objectTable::slots = slots.data();
        objectTable::slotCount = slots.size();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].object = this;
    // Slot 3 in generation 1 gives 2^32 + 3.
    m_instanceId = std::uint64_t{slots[index].generation} << 32 | index;
}

Object::~Object()
{
    retire();
}

void Object::retire()
{
    // The destructor calls this again after an early `retire`. By then the slot may belong to
    // another object and must not be freed twice.
    if (fromInstanceId(m_instanceId) != this)
        return;
    const auto index = static_cast<std::uint32_t>(m_instanceId);
    Slot& slot = table().slots[index];
    slot = {nullptr, slot.generation + 1};
    table().freeSlots.push_back(index);
}

std::size_t Object::liveCount()
{
    return table().slots.size() - table().freeSlots.size();
}

std::string typeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search ends at the template arguments: "engine::Ref<engine::Object>" becomes
    // "Ref<engine::Object>".
    const std::size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

void throwEmptyReference(const std::type_info& pointerType)
{
    std::string name = typeName(pointerType);
    // Callers pass a pointer type, so the name ends in '*'.
    name.pop_back();
    throw BadReference("used an empty reference to " + name);
}

void throwBadCast(const std::type_info& from, const std::type_info& to)
{
    throw BadReference("expected " + typeName(to) + " but got " + typeName(from));
}

} // namespace engine
