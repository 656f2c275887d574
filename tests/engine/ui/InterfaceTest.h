#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {

/// Whether a rectangle has these edges, to a hundredth.
MATCHER_P4(HasEdges, left, bottom, right, top, "")
{
    *result_listener << fmt::format("which has {} {} {} {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.01f;
}

/// A canvas on a screen of 720 by 1280, where a unit is a pixel.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest()
    {
        Screen::setSize(720, 1280);
        m_canvas = instantiate("{name: Canvas, Canvas: {}}");
    }
    ~InterfaceTest() override
    {
        Screen::setSize(720, 1280);
        Screen::setSafeInsets(Vec2(0), Vec2(0));
    }

    /// Puts a template on the canvas and lays it out.
    Ref<Node> show(const std::string& yaml)
    {
        const Ref<Node> node = instantiate(yaml, m_canvas);
        step();
        return node;
    }

    Node& named(std::string_view name) const { return *m_canvas->findChild(name); }
    RectNode& rectOf(std::string_view name) const { return *named(name).find<RectNode>(); }
    Rect onScreen(std::string_view name) const { return rectOf(name).screenRect(); }

    static void tap(Vec2 point) { drag(point, point, 0); }

    /// Moves in `frames` equal steps and lifts.
    static void drag(Vec2 from, Vec2 to, int frames)
    {
        Input::pressFinger(0, from);
        step();
        for (int i = 1; i <= frames; ++i) {
            Input::moveFinger(0, glm::mix(from, to, float(i) / frames));
            step();
        }
        Input::releaseFinger(0, to);
        step();
    }

    Ref<Node> m_canvas;
};

} // namespace engine
