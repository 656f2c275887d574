#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"

#include <any>

namespace CorvaneHelper {

/// The number of a state or message, given as an int or as an enumerator of its owner's.
struct EnumKey {
    int value;

    constexpr EnumKey(int number) : value(number) {}
    template <class E>
        requires std::is_enum_v<E>
    constexpr EnumKey(E enumerator) : value(toInt(enumerator))
    {
    }

    friend constexpr bool operator==(EnumKey, EnumKey) = default;
};

/// The values that go with a state change or a message: `Args::of(hubId, true)`, then `args.get<int>(0)`.
/// An enumerator and its number stand for each other, and a `Ref` is read as any class that its object has.
class Args {
public:
    template <class... Values>
    static Args of(const Values&... values)
    {
        Args args;
        (args.add(values), ...);
        return args;
    }

    int size() const { return static_cast<int>(m_values.size()); }
    bool empty() const { return m_values.empty(); }

    /// Throws when there is no such value or it is of another type.
    template <class T>
    T get(int index) const
    {
        const std::any& value = m_values.at(index);
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(get<int>(index));
        else
            return read(value, static_cast<const T*>(nullptr));
    }

    /// `fallback` when there are too few values.
    template <class T>
    T getOr(int index, T fallback) const
    {
        return index < size() ? get<T>(index) : fallback;
    }

private:
    template <class T>
    void add(const T& value)
    {
        if constexpr (std::same_as<T, Args>)
            m_values.insert(m_values.end(), value.m_values.begin(), value.m_values.end());
        else if constexpr (std::is_enum_v<T>)
            m_values.emplace_back(static_cast<int>(value));
        else if constexpr (std::is_null_pointer_v<T>)
            m_values.emplace_back();
        else if constexpr (std::convertible_to<T, std::string_view>)
            m_values.emplace_back(std::string(value));
        else if constexpr (std::convertible_to<T, Ref<Object>>)
            m_values.emplace_back(Ref<Object>(value));
        else
            m_values.emplace_back(value);
    }

    template <class T>
    static const T& exactly(const std::any& value)
    {
        if (value.type() != typeid(T))
            throwBadCast(value.type(), typeid(T));
        return *std::any_cast<T>(&value);
    }

    template <class T>
    static T read(const std::any& value, const T*)
    {
        return exactly<T>(value);
    }
    template <class T>
    static Ref<T> read(const std::any& value, const Ref<T>*)
    {
        return value.has_value() ? exactly<Ref<Object>>(value).template cast<T>() : nullptr;
    }
    template <class T>
    static Ptr<T> read(const std::any& value, const Ptr<T>*)
    {
        if (const auto* writable = std::any_cast<Ptr<std::remove_const_t<T>>>(&value))
            return *writable;
        return value.has_value() ? exactly<Ptr<T>>(value) : nullptr;
    }

    std::vector<std::any> m_values;
};

} // namespace CorvaneHelper
