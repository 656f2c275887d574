#pragma once

#include "engine/core/Fields.h"
#include "framework/text/Format.h"

#include <compare>
#include <iosfwd>

namespace CorvaneHelper {

/// Names one object among all that a `UUID` counter has numbered. It never converts to or from an id. `Uuid{}`, which
/// is 0, names nothing and tests false.
class Uuid {
public:
    constexpr Uuid() = default;
    constexpr explicit Uuid(std::int64_t value) : m_value(value) {}

    constexpr std::int64_t value() const { return m_value; }
    constexpr explicit operator bool() const { return m_value != 0; }
    FormatArg toFormatArg() const { return m_value; }

    friend constexpr std::strong_ordering operator<=>(Uuid, Uuid) = default;
    friend std::ostream& operator<<(std::ostream& stream, Uuid uuid);
    /// For {fmt}.
    friend std::int64_t format_as(Uuid uuid) { return uuid.m_value; }

private:
    std::int64_t m_value = 0;
};

/// Hands out the uuids 1, 2, 3 and so on.
class UUID {
public:
    void initialize() { m_id = 0; }
    Uuid make() { return Uuid(++m_id); }
    /// The latest one handed out.
    Uuid last() const { return Uuid(m_id); }

    void describe(Fields& fields) { fields("m_id", m_id); }

    /// Milliseconds since 1970 began, in UTC.
    static std::int64_t makeByTime();
    /// Twelve random letters and digits, no two alike.
    static std::string generateString();

private:
    std::int64_t m_id = 0;
};

namespace StaticInstanceID {
/// 1, 2, 3 and so on, for the whole process.
int get();
} // namespace StaticInstanceID

} // namespace CorvaneHelper

namespace engine {
ENGINE_DECLARE_CODEC(CorvaneHelper::Uuid); // a number
} // namespace engine

template <>
struct std::hash<CorvaneHelper::Uuid> {
    std::size_t operator()(CorvaneHelper::Uuid uuid) const { return std::hash<std::int64_t>{}(uuid.value()); }
};
