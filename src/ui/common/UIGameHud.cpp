/*
 * Sets up a hud for a world object with the usual canvas and camera, and finds room for a
 * rectangle among others already placed. riseClearOf only looks upwards, and moveClearOf uses its
 * answer as the fallback that shorter moves have to beat.
 */
#include "ui/common/UIGameHud.h"

#include "app/services/GameResourceHelper.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIGameHud);

void UIGameHud::initialize(Ref<Node> positionObject)
{
    initialize(positionObject, UIHelper::instance()->canvasGroup().getFirstCanvas().canvas(), Camera::main(), false);
}

float riseClearOf(Rect mine, std::vector<Rect> taken, float gap)
{
    // From the lowest edge up, one pass is enough: a rise can only run into rectangles still to
    // come. With a gap of 2, a span of 0 to 10 among 5 to 15 and 20 to 30 rises to 17, then to 32.
    std::ranges::sort(taken, {}, [](const Rect& rect) { return rect.min.y; });
    const float start = mine.min.y;
    for (const Rect& other : taken) {
        if (mine.overlaps({other.min - gap, other.max + gap}))
            mine = {{mine.min.x, other.max.y + gap}, {mine.max.x, other.max.y + gap + mine.height()}};
    }
    return mine.min.y - start;
}

Vec2 moveClearOf(const Rect& mine, const std::vector<Rect>& taken, float gap)
{
    const auto around = [gap](const Rect& rect) { return Rect{rect.min - gap, rect.max + gap}; };
    const auto isClearAfter = [&](Vec2 move) {
        const Rect moved{mine.min + move, mine.max + move};
        return std::ranges::none_of(taken, [&](const Rect& other) { return moved.overlaps(around(other)); });
    };
    if (isClearAfter(Vec2(0)))
        return Vec2(0);
    Vec2 best(0, riseClearOf(mine, taken, gap));
    for (const Rect& other : taken) {
        const Rect room = around(other);
        // Just past one rectangle: above, below, left or right of it.
        for (const Vec2& move : {Vec2(0, room.max.y - mine.min.y), Vec2(0, room.min.y - mine.max.y),
                                 Vec2(room.min.x - mine.max.x, 0), Vec2(room.max.x - mine.min.x, 0)}) {
            // Must be strictly shorter and clear of all the others, so the earlier move wins a
            // tie.
            if (glm::length(move) < glm::length(best) && isClearAfter(move))
                best = move;
        }
    }
    return best;
}

Ref<Node> UIGameHud::createRoot(Ref<Node> parent, eResource resourceId)
{
    const Ref<Node> root = GameResourceHelper::instance()->instantiate(resourceId, parent);
    UIHelper::setParent(parent, root, SetParentOption::notFullAndReset());
    return root;
}

} // namespace orefall
