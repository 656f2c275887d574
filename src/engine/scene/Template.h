#pragma once

#include "engine/scene/Node.h"

/// Lets templates write `key: value` for `Component: {field: value}`, or, with an empty field, for `Component: value`.
#define REGISTER_SHORTHAND(key, component, field)                                                                      \
    [[maybe_unused]] static const bool isShorthand_##key = ::engine::Template::addShorthand(#key, component, field)

namespace engine {

struct Blueprint;

/// A tree of nodes and components written in YAML, read once and copied many times. See docs/templates.md.
class Template {
public:
    /// templates/<path>.yaml; none when there is no such file. Throws `DataError` for a malformed one.
    static Ptr<const Template> find(std::string_view path);
    static Ptr<const Template> parse(const std::string& yaml, std::string_view file);

    static bool addShorthand(std::string_view key, std::string_view component, std::string_view field);

    Template(std::string name, const Value& source);
    ~Template();

    /// The last part of its path, and the name of its copies unless it gives another.
    const std::string& name() const { return m_name; }

    /// A new copy with the template's local pose. Fields are bound and created hooks have run when it returns.
    /// Throws `DataError`, and leaves nothing behind, when a field does not fit.
    Ref<Node> instantiate(Ref<Node> parent = nullptr) const;
    /// The same, but no hook runs before the copy is activated.
    Ref<Node> instantiateHidden(Ref<Node> parent = nullptr) const;

    /// The copy's root component of that class.
    template <class T>
    Ref<T> instantiate(Ref<Node> parent = nullptr) const
    {
        return instantiate(parent)->template find<T>();
    }

    /// One message for each `Ref` field that the template leaves unbound.
    std::vector<std::string> findUnboundFields() const;

private:
    class Builder;

    std::string m_name;
    std::unique_ptr<Blueprint> m_root;
    mutable std::unique_ptr<struct TemplateMemo> m_memo;
};

} // namespace engine
