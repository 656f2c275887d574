/*
 * Holds the fields that graphics share, and works out whether one can be seen at all.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("color", m_color)("blocksInput", m_blocksInput);
}

bool Graphic::isVisible() const
{
    return isEnabled() && m_color.a > 0.01f && visibleScreenRect(rect());
}

} // namespace engine
