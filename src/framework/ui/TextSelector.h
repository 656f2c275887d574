#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace CorvaneHelper {

/// A label that may be absent: writing to none does nothing. In a template it is the name of the label's node.
class TextSelector {
public:
    TextSelector() = default;
    TextSelector(Ref<Label> label) : m_label(label) {}

    explicit operator bool() const { return static_cast<bool>(m_label); }
    Ref<Label> label() const { return m_label; }
    Ref<Node> gameObject() const;

    std::string text() const;
    void setText(std::string_view text) const;
    /// White without a label.
    Color color() const;
    void setColor(Color color) const;
    /// Shows or hides the label's node.
    void setActive(bool isActive) const;

private:
    Ref<Label> m_label;
};

} // namespace CorvaneHelper

template <>
struct engine::Codec<CorvaneHelper::TextSelector> {
    static constexpr bool isReference = true;

    static void read(const Value& value, CorvaneHelper::TextSelector& field, ReadContext& context);
};
