#include "ui/tutorial/HintPlaces.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Projection.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIHud.h"
#include "framework/ui/UIWindow.h"
#include "ui/colony/ColonyBars.h"
#include "ui/common/SmallWidgets.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "ui/tutorial/UITutorialHelper.h"

namespace orefall::HintPlaces {

namespace {

/// Between the arrow and its bubble, and between the bubble and the screen's edge.
constexpr float gap = 6, margin = 12;
using Arrow = UIQuestGuideArrowImage;

float overlap(const Rect& one, const Rect& other)
{
    const Rect both = intersection(one, other);
    return both.width() * both.height();
}

bool isInside(const Rect& inner, const Rect& outer)
{
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x
        && inner.max.y <= outer.max.y;
}

/// Where the bubble stands to the arrow: beyond its tail, there with its side or the other at the arrow, or beside it.
enum class eHintAt { Beyond, BeyondOneSide, BeyondOtherSide, OneSide, OtherSide };

Rect around(Vec2 middle, Vec2 half)
{
    return {middle - half, middle + half};
}

/// The arrow goes out from the control's edge the `outward` way, `slide` from the middle of that edge, and the bubble,
/// of that size, stands to it `at` that place.
Place placeAt(const Request& request, Vec2 outward, float slide, eHintAt at, Vec2 size)
{
    const Vec2 across(-outward.y, outward.x);
    Place place{.outward = outward};
    place.pointer = request.control.center() + outward * request.control.size() / 2.0f + across * slide;
    const Vec2 arrowHalf =
        glm::abs(outward) * (Arrow::farEnd - Arrow::nearEnd) / 2.0f + glm::abs(across) * Arrow::halfWidth;
    const Vec2 arrowMiddle = place.pointer + outward * (Arrow::farEnd + Arrow::nearEnd) / 2.0f;
    place.arrow = around(arrowMiddle, arrowHalf);
    if (!request.bubble)
        return place;

    const Vec2 half = size / 2.0f;
    const float halfAlong = glm::dot(glm::abs(outward), half), halfAcross = glm::dot(glm::abs(across), half);
    const Vec2 beyond = place.pointer + outward * (Arrow::farEnd + gap + halfAlong);
    const Vec2 aside = across * (halfAcross - Arrow::halfWidth);
    const Vec2 beside = across * (Arrow::halfWidth + gap + halfAcross);
    switch (at) {
    case eHintAt::Beyond: place.hint = beyond; break;
    case eHintAt::BeyondOneSide: place.hint = beyond - aside; break;
    case eHintAt::BeyondOtherSide: place.hint = beyond + aside; break;
    case eHintAt::OneSide: place.hint = arrowMiddle - beside; break;
    case eHintAt::OtherSide: place.hint = arrowMiddle + beside; break;
    }
    // The screen's edge pushes it in, even onto the arrow, which `cost` then tells.
    const Rect& area = request.hintArea.value_or(request.area);
    for (int axis : {0, 1}) {
        const float low = area.min[axis] + margin + half[axis];
        const float high = area.max[axis] - margin - half[axis];
        place.hint[axis] = low <= high ? std::clamp(place.hint[axis], low, high) : area.center()[axis];
    }
    place.bubble = around(place.hint, half);
    return place;
}

/// What a place hides: the texts that it covers, and much more for each piece that the screen cuts or that crosses
/// the other.
float cost(const Request& request, const Place& place)
{
    constexpr float cut = 1e7f;
    float hidden = 0;
    if (request.withArrow)
        hidden += (isInside(place.arrow, request.area) ? 0 : cut) + covered(place.arrow, request.texts);
    if (!request.bubble)
        return hidden;
    hidden += isInside(place.bubble, request.hintArea.value_or(request.area)) ? 0 : cut;
    hidden += request.withArrow && place.bubble.overlaps(place.arrow) ? cut * 10 : 0;
    return hidden + covered(place.bubble, request.texts);
}

/// The parts of hints, beacons and hands, and the tutorial's dimming, which hide no text.
bool isSeeThrough(const Node& node)
{
    const bool isDimming = !UITutorialHelper::isInactive() && UITutorialHelper::instance()->isDimming(node);
    return isDimming || node.find<UIQuestGuideArrowBase>() || node.find<UIQuestGuideBeacon>()
        || node.find<UIClickHand>();
}

/// The window that a node is drawn in; none below all windows.
const Node* windowOf(const Node& node)
{
    const Ref<UIWindow> window = node.findInParents<UIWindow>();
    return window ? &window->node() : nullptr;
}

/// The bubble moved a little from where `placeAt` puts it, nearest first.
const std::vector<Vec2>& nudges()
{
    static const std::vector<Vec2> all = [] {
        constexpr float step = 16;
        std::vector<Vec2> made;
        for (int x = -3; x <= 3; ++x) {
            for (int y = -3; y <= 3; ++y)
                made.emplace_back(x * step, y * step);
        }
        std::ranges::stable_sort(made, {}, [](Vec2 nudge) { return glm::length(nudge); });
        return made;
    }();
    return all;
}

/// The nudges, then the moves that take the bubble just past each text that it covers, up, down or to either side,
/// so that it also finds a gap that is barely its own size, which the nudges' steps would miss.
std::vector<Vec2> withSlips(const Request& request, const Place& place)
{
    constexpr float clear = 1, reach = 48;
    std::vector<Vec2> all = nudges();
    for (const Rect& text : request.texts) {
        if (overlap(place.bubble, text) == 0)
            continue;
        for (const Vec2& slip :
             {Vec2{0, text.max.y - place.bubble.min.y + clear}, Vec2{0, text.min.y - place.bubble.max.y - clear},
              Vec2{text.max.x - place.bubble.min.x + clear, 0}, Vec2{text.min.x - place.bubble.max.x - clear, 0}}) {
            if (glm::length(slip) <= reach)
                all.push_back(slip);
        }
    }
    return all;
}

/// The icons of the bottom bar's buttons, by which they are read as much as by their labels, but for that of the button
/// that holds the hint.
void addBarIcons(const Node& hint, std::vector<Rect>& texts)
{
    std::function<void(const Node&)> walk = [&](const Node& node) {
        if (!node.isActive())
            return;
        if (!node.find<UIColonyMainBottom>()) {
            for (const Ref<Node>& child : node.children())
                walk(*child);
            return;
        }
        for (const Ref<Image>& icon : node.findAllInChildren<Image>()) {
            const Ref<Node> button = icon->node().parent();
            if (icon->node().name() != "Icon" || !icon->isVisible() || !button || hint.isBelowOrSame(*button))
                continue;
            if (const std::optional<Rect> seen = visibleScreenRect(icon->rect()))
                texts.push_back(*seen);
        }
    };
    for (Canvas* canvas : Canvas::inOrder()) {
        if (!canvas->isWorld())
            walk(canvas->node());
    }
}

} // namespace

float covered(const Rect& piece, const std::vector<Rect>& texts)
{
    float hidden = 0;
    for (const Rect& text : texts)
        hidden += overlap(piece, text);
    return hidden;
}

bool isArrowInTheWay(const Request& request, const Place& place)
{
    return !isInside(place.arrow, request.area) || covered(place.arrow, request.texts) > 0;
}

Place choose(const Request& request)
{
    std::vector<eHintAt> order{eHintAt::Beyond, eHintAt::BeyondOneSide, eHintAt::BeyondOtherSide, eHintAt::OneSide,
                               eHintAt::OtherSide};
    if (request.isHintBeside)
        std::ranges::rotate(order, order.begin() + 3);
    // The template's bubble, then ones with its text on more lines or on fewer, and two smaller ones, in which the text
    // may shrink a little.
    const Vec2 natural = request.bubble.value_or(Vec2(0));
    const std::vector<Vec2> sizes{natural, natural * Vec2{0.75f, 1.4f}, natural * Vec2{1.35f, 0.7f},
                                  natural * Vec2{0.8f, 1.1f}, natural * Vec2{0.8f, 0.95f}};
    const float side = request.side > 0 ? 1.0f : -1.0f;

    std::optional<Place> best;
    float least = 0;
    const auto consider = [&](const Place& place) {
        const float hidden = cost(request, place);
        if (!best || hidden < least) {
            best = place;
            least = hidden;
        }
        return least == 0;
    };
    for (const Vec2& outward : {Vec2{0, side}, Vec2{0, -side}, Vec2{-1, 0}, Vec2{1, 0}}) {
        // Along its edge the arrow may also stand towards either end, where a text in front of the middle leaves room.
        const float end = glm::dot(glm::abs(Vec2(-outward.y, outward.x)), request.control.size()) / 2.0f;
        for (const float slide : {0.0f, -end / 2, end / 2, -end, end}) {
            if (!request.bubble) {
                if (consider(placeAt(request, outward, slide, eHintAt::Beyond, natural)))
                    return *best;
                continue;
            }
            for (const eHintAt at : order) {
                for (const Vec2& size : sizes) {
                    const Place first = placeAt(request, outward, slide, at, size);
                    for (const Vec2& nudge : withSlips(request, first)) {
                        Place place = first;
                        place.hint += nudge;
                        place.bubble = around(place.hint, size / 2.0f);
                        if (consider(place))
                            return *best;
                    }
                }
            }
        }
    }
    if (!request.bubble)
        return *best;
    // Where every place beside the control hides something, as around a button of a bar between others, the hint goes
    // further out above or below it, nearest first, to the first gap that is its size.
    constexpr float step = 16;
    const Rect& hintArea = request.hintArea.value_or(request.area);
    for (float farther = step; farther < request.area.height(); farther += step) {
        for (const Vec2& outward : {Vec2{0, side}, Vec2{0, -side}}) {
            const float end = request.control.width() / 2.0f;
            for (const float slide : {0.0f, -end, end, -2 * end, 2 * end}) {
                for (const Vec2& size : {natural, natural * Vec2{1.35f, 0.7f}}) {
                    Place place = placeAt(request, outward, 0, eHintAt::Beyond, size);
                    place.hint += outward * farther + Vec2(slide, 0);
                    const Vec2 half = size / 2.0f;
                    if (!isInside(around(place.hint, half + margin), hintArea))
                        continue;
                    place.bubble = around(place.hint, half);
                    if (consider(place))
                        return *best;
                }
            }
        }
    }
    return *best;
}

Rect windowExtent(const Node& window)
{
    for (const std::string_view path : {"Body/Frame", "Body"}) {
        if (const Ref<Node> part = window.findChild(path); part && part->isActive())
            return RectNode::of(*part).screenRect();
    }
    return RectNode::of(const_cast<Node&>(window)).screenRect();
}

Rect areaAround(const Node& hint)
{
    Rect area = Screen::safeArea();
    if (const Node* window = windowOf(hint))
        area = intersection(area, windowExtent(*window));
    for (Ref<Node> above = hint.parent(); above; above = above->parent()) {
        if (above->find<RectMask>() || above->find<ScrollRect>())
            area = intersection(area, RectNode::of(*above).screenRect());
    }
    return area;
}

std::vector<Rect> textsAround(const Node& hint, std::vector<Rect>* riding)
{
    const Node* window = windowOf(hint);
    const std::vector<Canvas*> canvases = Canvas::inOrder();
    const auto drawnAt = [&](const Node& node) { return std::ranges::find(canvases, Canvas::above(node)); };
    std::vector<Rect> texts;
    for (const auto& [label, ink] : readableInk(isSeeThrough)) {
        const Node& node = label->node();
        if (node.findInParents<UIQuestGuideArrowDialog>() || windowOf(node) != window)
            continue;
        const bool isRiding = node.findInParents<UIHud>() != nullptr;
        if (isRiding && !riding)
            continue;
        if (window || drawnAt(node) <= drawnAt(hint))
            (isRiding ? *riding : texts).push_back(ink);
    }
    if (!window)
        addBarIcons(hint, texts);
    return texts;
}

} // namespace orefall::HintPlaces
