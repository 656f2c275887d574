#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Thrown when an empty `Ptr` or a dead `Ref` is used, or a checked cast fails.
class BadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The class's name without its namespaces.
std::string typeName(const std::type_info& type);

[[noreturn]] void throwEmptyReference(const std::type_info& pointerType);
[[noreturn]] void throwBadCast(const std::type_info& from, const std::type_info& to);

/// Shared ownership of a record, row or asset. Using an empty one throws instead of crashing.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(std::shared_ptr<U> shared) : m_shared(std::move(shared))
    {
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(const Ptr<U>& other) : m_shared(other.shared())
    {
    }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_shared)
            throwEmptyReference(typeid(T*));
        return *m_shared;
    }
    explicit operator bool() const { return m_shared != nullptr; }
    T* get() const { return m_shared.get(); }
    const std::shared_ptr<T>& shared() const { return m_shared; }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Ptr<U> as() const
    {
        return std::dynamic_pointer_cast<U>(m_shared);
    }

    /// The same object as a `U`; throws when it is something else. Empty stays empty.
    template <class U>
    Ptr<U> cast() const
    {
        Ptr<U> result = as<U>();
        if (T* object = get(); object && !result)
            throwBadCast(typeid(*object), typeid(U));
        return result;
    }

    template <class U>
    bool operator==(const Ptr<U>& other) const
    {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return !m_shared; }

private:
    std::shared_ptr<T> m_shared;
};

template <class T, class... Args>
Ptr<T> makePtr(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace engine
