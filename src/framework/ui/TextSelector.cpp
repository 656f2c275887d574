/*
 * Forwards text, colour and visibility to the label, testing the reference in each call so that
 * callers need no check of their own.
 */
#include "framework/ui/TextSelector.h"

#include "engine/ui/Label.h"

namespace CorvaneHelper {

Ref<Node> TextSelector::gameObject() const
{
    return m_label ? &m_label->node() : nullptr;
}

std::string TextSelector::text() const
{
    return m_label ? m_label->text() : "";
}

void TextSelector::setText(std::string_view text) const
{
    if (m_label)
        m_label->setText(text);
}

Color TextSelector::color() const
{
    return m_label ? m_label->color() : Color::white;
}

void TextSelector::setColor(Color color) const
{
    if (m_label)
        m_label->setColor(color);
}

void TextSelector::setActive(bool isActive) const
{
    if (m_label)
        m_label->node().setActive(isActive);
}

} // namespace CorvaneHelper

// Reads a plain `Ref<Label>` and relies on the converting constructor of `TextSelector`, which
// must stay non-explicit for this assignment.
void engine::Codec<CorvaneHelper::TextSelector>::read(const Value& value, CorvaneHelper::TextSelector& field,
                                                      ReadContext& context)
{
    field = readAs<Ref<Label>>(value, context);
}
