#pragma once

#include "engine/core/Value.h"

namespace engine {

/// The parameters that `$name` stands for at one place in a template.
class TemplateScope {
public:
    explicit TemplateScope(const TemplateScope* outer = nullptr) : m_outer(outer) {}

    void set(std::string_view name, Value value) { m_values.set(name, std::move(value)); }

    /// A copy with every parameter and every `$(arithmetic)` replaced, at any depth.
    Value substitute(const Value& value) const;
    /// Fails at the place of `user` when there is no such parameter.
    const Value& lookUp(std::string_view name, const Value& user) const;

private:
    Value substituteText(const Value& value) const;

    const TemplateScope* m_outer;
    Value m_values{Value::Map()};
};

} // namespace engine
