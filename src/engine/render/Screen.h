#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// `Low` lights each vertex and has no anti-aliasing; the others light each pixel; `High` filters textures best.
ENUM(eQuality, Low, Medium, High);

/// The picture that the player sees, in pixels from its bottom left corner. It has a size even with no display.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return {width(), height()}; }
    /// 720 by 1280 until a display or a test says otherwise.
    static void setSize(int width, int height);

    /// What no notch or rounded corner covers.
    static Rect safeArea();
    static void setSafeInsets(Vec2 leftBottom, Vec2 rightTop);

    static eQuality quality();
    static void setQuality(eQuality quality);
};

} // namespace engine
