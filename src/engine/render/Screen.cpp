/*
 * Holds the one screen size, safe insets and quality of the whole program, and tells `Frame` when
 * the size really changes.
 */
#include "engine/render/Screen.h"

#include "engine/render/Display.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

struct ScreenState {
    glm::ivec2 size{720, 1280};
    Vec2 leftBottomInset{0}, rightTopInset{0};
    eQuality quality = eQuality::Medium;
};

ScreenState state;

void resetScreen()
{
    // With a display the size outlives a reset, while insets and quality return to their defaults;
    // without one, the size does too.
    state = Display::current() ? ScreenState{.size = state.size} : ScreenState{};
}

// Exists only so that its initialiser registers the hook.
[[maybe_unused]] const bool isAdded = Frame::addResetHook(resetScreen);

} // namespace

int Screen::width()
{
    return state.size.x;
}

int Screen::height()
{
    return state.size.y;
}

void Screen::setSize(int width, int height)
{
    // Neither side may fall below 1: 0 by 600 becomes 1 by 600.
    const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
    if (std::exchange(state.size, size) != size)
        Frame::noteScreenResize();
}

Rect Screen::safeArea()
{
    return {state.leftBottomInset, size() - state.rightTopInset};
}

void Screen::setSafeInsets(Vec2 leftBottom, Vec2 rightTop)
{
    state.leftBottomInset = leftBottom;
    state.rightTopInset = rightTop;
}

eQuality Screen::quality()
{
    return state.quality;
}

void Screen::setQuality(eQuality quality)
{
    state.quality = quality;
}

} // namespace engine
