#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>

namespace engine {

class Object;

namespace objectTable {

/// An instance id is a slot's index in its low half and the slot's generation in its high half.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

/// The table's slots as they stand, for the look-up that every `Ref` makes. Constant-initialised, so good before any
/// static is built.
inline constinit const Slot* slots = nullptr;
inline constinit std::size_t slotCount = 0;

} // namespace objectTable

/// Something that a `Ref` can point at without owning it: a node or a component.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Never 0, and never given to another object in this run.
    std::uint64_t instanceId() const { return m_instanceId; }

    static Object* fromInstanceId(std::uint64_t id)
    {
        const auto index = static_cast<std::uint32_t>(id);
        return index < objectTable::slotCount && objectTable::slots[index].generation == id >> 32
                 ? objectTable::slots[index].object
                 : nullptr;
    }
    static std::size_t liveCount();

protected:
    /// From here on every `Ref` to this object tests false, though its memory is still there.
    void retire();

private:
    std::uint64_t m_instanceId;
};

/// A handle to a node or component that tests false once the object is destroyed. Using a dead one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_id(object ? static_cast<const Object*>(object)->instanceId() : 0) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_id(other.instanceId())
    {
    }

    T* get() const { return static_cast<T*>(Object::fromInstanceId(m_id)); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = get();
        if (!object)
            throwEmptyReference(typeid(T*));
        return *object;
    }
    explicit operator bool() const { return Object::fromInstanceId(m_id) != nullptr; }
    std::uint64_t instanceId() const { return m_id; }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Ref<U> as() const
    {
        return dynamic_cast<U*>(Object::fromInstanceId(m_id));
    }

    /// The same object as a `U`; throws when it is something else. Empty stays empty.
    template <class U>
    Ref<U> cast() const
    {
        Ref<U> result = as<U>();
        if (Object* object = Object::fromInstanceId(m_id); object && !result)
            throwBadCast(typeid(*object), typeid(U));
        return result;
    }

    /// Dead handles equal each other and the empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Object::fromInstanceId(m_id) == Object::fromInstanceId(other.instanceId());
    }
    bool operator==(const Object* other) const { return Object::fromInstanceId(m_id) == other; }

private:
    std::uint64_t m_id = 0;
};

} // namespace engine
