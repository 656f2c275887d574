#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// `Low` lights each vertex and leaves the edges of meshes stepped. The others light each pixel and smooth edges:
/// `Medium` as cheaply as the driver allows (see `Display::antialiasingFor`), `High` by multisampling, with the best
/// texture filtering and the most mesh detail.
ENUM(eQuality, Low, Medium, High);

/// How the edges of meshes are smoothed. `EdgeFilter` is a pass over the finished world, before the interface.
ENUM(eAntialiasing, None, Multisample, EdgeFilter);

/// The picture that the player sees, in pixels from its bottom left corner. It has a size even with no display.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return {width(), height()}; }
    /// 720 by 1280 until a display or a test says otherwise. A change reaches every component through its
    /// `onScreenResize`, at the start of the next frame.
    static void setSize(int width, int height);

    /// What no notch or rounded corner covers.
    static Rect safeArea();
    static void setSafeInsets(Vec2 leftBottom, Vec2 rightTop);

    static eQuality quality();
    static void setQuality(eQuality quality);
};

} // namespace engine
