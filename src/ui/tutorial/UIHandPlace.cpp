#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Projection.h"
#include "ui/tutorial/HintPlaces.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

/// Turns a tapping hand to whichever side leaves the texts around its fingertip readable, the amounts that rise beside
/// it and the labels that ride by too, and keeps it out of sight while a quest's arrow shows, so that one pointer shows
/// at a time, and while a window covers what it taps. It stays out meanwhile and shows again as they go: a hand that
/// the game shows once is not lost to a window. The fingertip is at its node's origin.
class UIHandPlace : public Component {
public:
    void describe(Fields& fields) override { fields("m_turn", m_turn)("m_hand", m_hand)("m_group", m_group); }

private:
    /// A side of the fingertip on each axis (negative where it is turned) and how far the tip moves, in the units of
    /// its canvas.
    struct Way {
        Vec2 flip{1}, nudge{0};
    };

    void onLateUpdate() override
    {
        m_group->setAlpha(UIQuestGuideArrowImage::shownCount() > 0 || isUnderAnotherWindow(node()) ? 0 : 1);
        const float pixels = m_hand->screenRect().height() / std::max(m_hand->height(), 1.0f);
        const Vec2 tip = RectNode::of(node()).screenRect().center();
        const Vec2 turned(m_turn->localScale()), moved = RectNode::of(*m_turn).screenRect().center() - tip;
        // As it would be unturned and unmoved: mirrored back about the fingertip, and over its whole tap, which
        // moves it by a quarter of its height.
        Rect swept = mirrored(m_hand->screenRect(), tip + moved, turned);
        swept = {swept.min - moved - Vec2(0, swept.height() / 4), swept.max - moved + Vec2(0, swept.height() / 4)};

        std::vector<Rect> riding;
        std::vector<Rect> texts = HintPlaces::textsAround(node(), &riding);
        texts.insert(texts.end(), riding.begin(), riding.end());
        const Rect screen = Screen::safeArea();
        const auto hidden = [&](const Way& way) {
            Rect rect = mirrored(swept, tip, way.flip);
            rect = {rect.min + way.nudge * pixels, rect.max + way.nudge * pixels};
            const Rect kept = intersection(rect, screen);
            return rect.width() * rect.height() - kept.width() * kept.height() + HintPlaces::covered(rect, texts);
        };
        // It stays where it taps for as long as that leaves the texts readable: an amount that rises from under it, or
        // a label that rides by, moves it once, not to and fro.
        if (!m_way || hidden(*m_way) > 0)
            m_way = choose(hidden);
        m_turn->setLocalScale({m_way->flip, 1});
        if (const std::optional<Vec3> place = RectNode::of(node()).screenToWorld(tip + m_way->nudge * pixels))
            m_turn->setPosition(*place);
    }

    /// The first way that hides nothing, or else the one that hides the least.
    static Way choose(const std::function<float(const Way&)>& hidden)
    {
        std::optional<Way> best;
        float least = 0;
        // The fingertip may move a little, on what it taps.
        for (const Vec2& nudge : {Vec2(0), Vec2(16, 0), Vec2(-16, 0), Vec2(0, 16), Vec2(0, -16), Vec2(32, 0),
                                  Vec2(-32, 0), Vec2(0, 32), Vec2(0, -32), Vec2(32, 32), Vec2(-32, 32), Vec2(32, -32),
                                  Vec2(-32, -32), Vec2(48, 0), Vec2(-48, 0), Vec2(0, 48), Vec2(0, -48)}) {
            for (const Vec2& flip : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
                const Way way{flip, nudge};
                const float hides = hidden(way);
                if (!best || hides < least) {
                    best = way;
                    least = hides;
                }
            }
            if (least == 0)
                break;
        }
        return *best;
    }

    /// Turned about `tip` on each axis where `flip` is negative.
    static Rect mirrored(const Rect& rect, Vec2 tip, Vec2 flip)
    {
        Rect turned = rect;
        for (int axis : {0, 1}) {
            if (flip[axis] < 0) {
                turned.min[axis] = 2 * tip[axis] - rect.max[axis];
                turned.max[axis] = 2 * tip[axis] - rect.min[axis];
            }
        }
        return turned;
    }

    Ref<Node> m_turn;
    Ref<RectNode> m_hand;
    Ref<CanvasGroup> m_group;
    /// None before it is first placed.
    std::optional<Way> m_way;
};
REGISTER_COMPONENT(UIHandPlace);

} // namespace orefall
