#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// What `find` reads of a component's class, worked out once for each class: a walk of the interface asks it of every
/// component of every node, and most of the casts that `find` makes would fail. `find` takes the component and gives
/// what only its class decides.
template <auto find>
auto classFacts(const Component& component)
{
    using Facts = decltype(find(component));
    // The classes met last, by a few bits of where their type is, in front of all that were met.
    struct Recent {
        const std::type_info* type = nullptr;
        Facts facts{};
    };
    thread_local std::array<Recent, 256> recent;
    thread_local std::unordered_map<const std::type_info*, Facts> known;
    const std::type_info* type = &typeid(component);
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
    if (slot.type == type)
        return slot.facts;
    auto found = known.find(type);
    if (found == known.end())
        found = known.emplace(type, find(component)).first;
    slot = {type, found->second};
    return found->second;
}

namespace detail {
template <class T>
bool isOfClass(const Component& component)
{
    return dynamic_cast<const T*>(&component) != nullptr;
}
} // namespace detail

/// Whether a component is a `T`, as a `dynamic_cast` tells it, found once for each class.
template <class T>
bool isA(const Component& component)
{
    return classFacts<&detail::isOfClass<T>>(component);
}

} // namespace engine
