#include "ui/tutorial/HintPlaces.h"

#include "engine/render/Screen.h"
#include "engine/scene/ClassFacts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Projection.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIHud.h"
#include "framework/ui/UIWindow.h"
#include "framework/ui/widgets/UIEffects.h"
#include "ui/colony/ColonyBars.h"
#include "ui/colony/UIColonyScene.h"
#include "ui/colony/UIColonyScrollView.h"
#include "ui/common/SmallWidgets.h"
#include "ui/common/ThrowItemEvents.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "ui/tutorial/UITutorialHelper.h"

#include <numeric>
#include <unordered_map>

namespace orefall::HintPlaces {

namespace {

/// Between the arrow and its bubble, and between the bubble and the screen's edge; and how far the halo stands out of
/// its control.
constexpr float gap = 6, margin = 12, haloOut = 8;
using Arrow = UIQuestGuideArrowImage;

/// Which of the classes that the gathering tells apart a component is, found once for each class: the texts and faces
/// around a hint are gathered in every frame in which it shows, from every node on the screen, and most casts fail.
struct Marks {
    bool isScene = false, isWindow = false, isCanvas = false, isColonyList = false, isDialog = false, isRiding = false,
         isArrow = false, isControl = false, isImage = false;

    static Marks of(const Component& component) { return classFacts<&Marks::find>(component); }

private:
    static Marks find(const Component& component)
    {
        const Component* own = &component;
        return {.isScene = dynamic_cast<const UIColonyScene*>(own) != nullptr,
                .isWindow = dynamic_cast<const UIWindow*>(own) != nullptr,
                .isCanvas = dynamic_cast<const Canvas*>(own) != nullptr,
                .isColonyList = dynamic_cast<const UIColonyScrollView*>(own) != nullptr,
                .isDialog = dynamic_cast<const UIQuestGuideArrowDialog*>(own) != nullptr,
                // And the amounts that rise from a carrier as it unloads, and fade.
                .isRiding = dynamic_cast<const UIHud*>(own) != nullptr
                         || dynamic_cast<const UIAddValueEffect*>(own) != nullptr
                         || dynamic_cast<const UIAddValueEffectPool*>(own) != nullptr,
                .isArrow = dynamic_cast<const UIQuestGuideArrow*>(own) != nullptr,
                .isControl = dynamic_cast<const Control*>(own) != nullptr,
                .isImage = dynamic_cast<const Image*>(own) != nullptr};
    }
};

/// The first component on the node that is a `T`, as `Node::find` gives it.
template <class T>
T* findOn(const Node& node)
{
    for (const auto& component : node.components()) {
        if (isA<T>(*component))
            return dynamic_cast<T*>(component.get());
    }
    return nullptr;
}

/// On the node or the nearest one above it, as `Node::findInParents` gives it.
template <class T>
T* findAbove(const Node& node)
{
    for (Ref<Node> above = const_cast<Node*>(&node); above; above = above->parent()) {
        if (T* found = findOn<T>(*above))
            return found;
    }
    return nullptr;
}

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
    // Without the arrow, at the halo.
    const float length = request.withArrow ? Arrow::farEnd : haloOut;
    const Vec2 beyond = place.pointer + outward * (length + gap + halfAlong);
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

/// What a place hides: first the texts that it covers, and much more for each piece that the screen cuts or that
/// crosses the other; then the signs on controls, such as the plus of an empty slot; then how many controls it
/// stands on, as it would read as theirs.
struct Cost {
    float hidden = 0, signs = 0;
    int faces = 0;

    auto operator<=>(const Cost&) const = default;
};

/// At least this in either direction is standing on a control, not touching its edge; the arrow's extent, which
/// holds its bounce, may touch a sign by as much.
constexpr float leastOn = 4;

bool isOn(const Rect& piece, const Rect& under)
{
    const Rect both = intersection(piece, under);
    return both.width() >= leastOn && both.height() >= leastOn;
}

/// One of a request's lists of rectangles, which finds those that a piece overlaps without going through them all: a
/// search scores many thousand pieces against the same texts, and most pieces overlap few of them.
class Overlaps {
public:
    /// Ordered only where it is asked for many pieces.
    Overlaps(const std::vector<Rect>& rects, bool isOrdered) : m_rects(rects)
    {
        if (!isOrdered)
            return;
        m_byBottom.resize(rects.size());
        std::iota(m_byBottom.begin(), m_byBottom.end(), std::size_t{0});
        std::ranges::sort(m_byBottom, {}, [&](std::size_t at) { return rects[at].min.y; });
        for (const Rect& rect : rects)
            m_tallest = std::max(m_tallest, rect.height());
    }

    /// Where in the list those that share some area with the piece stand, in the list's order, so that sums over them
    /// come out as over the whole list.
    const std::vector<std::size_t>& of(const Rect& piece) const
    {
        m_found.clear();
        if (m_byBottom.empty() && !m_rects.empty()) {
            for (std::size_t at = 0; at < m_rects.size(); ++at) {
                if (piece.overlaps(m_rects[at]))
                    m_found.push_back(at);
            }
            return m_found;
        }
        const auto first = std::ranges::lower_bound(m_byBottom, piece.min.y - m_tallest, {},
                                                    [&](std::size_t at) { return m_rects[at].min.y; });
        for (auto at = first; at != m_byBottom.end() && m_rects[*at].min.y < piece.max.y; ++at) {
            if (piece.overlaps(m_rects[*at]))
                m_found.push_back(*at);
        }
        std::ranges::sort(m_found);
        return m_found;
    }

    /// Whether any shares some area with the piece, which a search that looks only for a place that fits asks of most
    /// pieces, and which is told by the first.
    bool isAny(const Rect& piece) const
    {
        if (m_byBottom.empty())
            return std::ranges::any_of(m_rects, [&](const Rect& rect) { return piece.overlaps(rect); });
        const auto first = std::ranges::lower_bound(m_byBottom, piece.min.y - m_tallest, {},
                                                    [&](std::size_t at) { return m_rects[at].min.y; });
        for (auto at = first; at != m_byBottom.end() && m_rects[*at].min.y < piece.max.y; ++at) {
            if (piece.overlaps(m_rects[*at]))
                return true;
        }
        return false;
    }

    const Rect& operator[](std::size_t at) const { return m_rects[at]; }

private:
    const std::vector<Rect>& m_rects;
    std::vector<std::size_t> m_byBottom;
    float m_tallest = 0;
    mutable std::vector<std::size_t> m_found;
};

/// A request with its lists ready to be scored against. Where only a place that fits counts, a piece that hides
/// anything is told from the first thing that it hides.
struct Search {
    Search(const Request& request, bool isOrdered, bool isFittingOnly = false)
        : request(request)
        , texts(request.texts, isOrdered)
        , signs(request.signs, isOrdered)
        , faces(request.faces, isOrdered)
        , isFittingOnly(isFittingOnly)
    {
    }

    const Request& request;
    Overlaps texts, signs, faces;
    bool isFittingOnly;
};

float coveredIn(const Rect& piece, const Overlaps& texts)
{
    float hidden = 0;
    for (const std::size_t at : texts.of(piece))
        hidden += overlap(piece, texts[at]);
    return hidden;
}

int facesUnder(const Rect& piece, const Overlaps& faces)
{
    return static_cast<int>(
        std::ranges::count_if(faces.of(piece), [&](std::size_t at) { return isOn(piece, faces[at]); }));
}

float signsUnder(const Rect& piece, const Overlaps& signs)
{
    float hidden = 0;
    for (const std::size_t at : signs.of(piece))
        hidden += isOn(piece, signs[at]) ? overlap(piece, signs[at]) : 0;
    return hidden;
}

/// Whether the arrow at that place hides nothing: it is the same for every bubble beside it.
bool isArrowClear(const Search& search, const Place& place)
{
    const Request& request = search.request;
    return !request.withArrow || (isInside(place.arrow, request.area) && !search.texts.isAny(place.arrow));
}

Cost cost(const Search& search, const Place& place)
{
    constexpr float cut = 1e7f;
    const Request& request = search.request;
    Cost total;
    if (search.isFittingOnly) {
        // Any of these hides something, and a place that fits hides nothing; the cheapest go first.
        const Rect& hintArea = request.hintArea.value_or(request.area);
        const bool isBubbleOut =
            request.bubble
            && (!isInside(place.bubble, hintArea) || (request.withArrow && place.bubble.overlaps(place.arrow))
                || isOn(place.bubble, request.control));
        const bool isHiding =
            isBubbleOut || !isArrowClear(search, place) || (request.bubble && search.texts.isAny(place.bubble));
        if (isHiding) {
            total.hidden = cut;
            return total;
        }
    }
    if (request.withArrow) {
        total.hidden += (isInside(place.arrow, request.area) ? 0 : cut) + coveredIn(place.arrow, search.texts);
        total.signs += signsUnder(place.arrow, search.signs);
        total.faces += facesUnder(place.arrow, search.faces);
    }
    if (!request.bubble)
        return total;
    // Over its own control the hint hides what it marks, as much as over a text; its halo's rim may go under it.
    total.hidden += isOn(place.bubble, request.control) ? overlap(place.bubble, request.control) : 0;
    total.hidden += isInside(place.bubble, request.hintArea.value_or(request.area)) ? 0 : cut;
    total.hidden += request.withArrow && place.bubble.overlaps(place.arrow) ? cut * 10 : 0;
    total.hidden += coveredIn(place.bubble, search.texts);
    if (request.isBubbleShading) {
        total.signs += coveredIn(place.bubble, search.signs);
        total.faces += facesUnder(place.bubble, search.faces);
    }
    return total;
}

/// The parts of hints, beacons and hands, and the tutorial's dimming, which hide no text.
bool isSeeThrough(const Node& node)
{
    const bool isDimming = !UITutorialHelper::isInactive() && UITutorialHelper::instance()->isDimming(node);
    return isDimming || findOn<UIQuestGuideArrowBase>(node) || findOn<UIQuestGuideBeacon>(node)
        || findOn<UIClickHand>(node);
}

/// The window that a node is drawn in; none below all windows.
const Node* windowOf(const Node& node)
{
    const UIWindow* window = findAbove<UIWindow>(node);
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

/// The nudges, then the moves that take the bubble just past each text or sign that it covers, up, down or to either
/// side, so that it also finds a gap that is barely its own size, which the nudges' steps would miss.
std::vector<Vec2> withSlips(const Search& search, const Place& place)
{
    constexpr float clear = 1, farthest = 48;
    std::vector<Vec2> all = nudges();
    for (const Overlaps* inTheWay : {&search.texts, &search.signs}) {
        for (const std::size_t at : inTheWay->of(place.bubble)) {
            const Rect& text = (*inTheWay)[at];
            for (const Vec2& slip :
                 {Vec2{0, text.max.y - place.bubble.min.y + clear}, Vec2{0, text.min.y - place.bubble.max.y - clear},
                  Vec2{text.max.x - place.bubble.min.x + clear, 0}, Vec2{text.min.x - place.bubble.max.x - clear, 0}}) {
                if (glm::length(slip) <= farthest)
                    all.push_back(slip);
            }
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
        if (!findOn<UIColonyMainBottom>(node)) {
            for (int i = 0; i < node.childCount(); ++i)
                walk(node.child(i));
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

std::vector<Rect> withLetterRoom(std::vector<Rect> texts)
{
    for (Rect& text : texts) {
        text.min.x -= letterRoom;
        text.max.x += letterRoom;
    }
    return texts;
}

std::vector<Rect> roomsAboveBars(const Rect& area, float barsTop, float barTop, float bubbleHeight)
{
    // How much higher than the lowest place the bubble may stand and still read as the button's.
    constexpr float nearAbove = 12;
    Rect above = area, justAbove = area, onTray = area;
    above.min.y = std::max(area.min.y, barsTop);
    justAbove.min.y = above.min.y;
    justAbove.max.y = std::min(area.max.y, above.min.y + bubbleHeight + 2 * margin + nearAbove);
    onTray.min.y = std::max(area.min.y, barTop);
    onTray.max.y = std::min(area.max.y, above.min.y + margin + nearAbove);
    return {justAbove, onTray, above};
}

bool isArrowInTheWay(const Request& request, const Place& place)
{
    return !isInside(place.arrow, request.area) || covered(place.arrow, request.texts) > 0;
}

bool fits(const Request& request, const Place& place)
{
    return cost(Search(request, false), place).hidden == 0;
}

float signsCovered(const Request& request, const Place& place)
{
    return cost(Search(request, false), place).signs;
}

namespace {

/// How far the bubble stands from its arrow, or from the halo where there is none, across and along the screen.
Vec2 bubbleGap(const Request& request, const Place& place)
{
    Rect from = request.control;
    if (request.withArrow)
        from = {glm::min(from.min, place.arrow.min), glm::max(from.max, place.arrow.max)};
    else
        from = {from.min - haloOut, from.max + haloOut};
    return glm::max(Vec2(0), glm::max(from.min - place.bubble.max, place.bubble.min - from.max));
}

/// Where no place tried leaves the texts readable, the one that hides the least may be short of a gap by less than a
/// nudge's step, as its nudges and the moves just past each text start from the place beside the arrow and do not
/// add up: that one moved just past each text that it covers, to the first move that hides nothing, and no further
/// from its arrow than it stood or than `reach`, nor in a room higher than `reachAbove` over its lower edge.
std::optional<Place> slippedClear(const Search& search, const Place& least)
{
    constexpr float clear = 1, farthest = 48;
    const Request& request = search.request;
    const Rect& hintArea = request.hintArea.value_or(request.area);
    const Vec2 allowed = glm::max(bubbleGap(request, least), Vec2(reach));
    const std::vector<std::size_t> under = search.texts.of(least.bubble);
    std::optional<Place> best;
    float nearest = farthest;
    for (const std::size_t at : under) {
        const Rect text = search.texts[at];
        for (const Vec2& slip :
             {Vec2{0, text.max.y - least.bubble.min.y + clear}, Vec2{0, text.min.y - least.bubble.max.y - clear},
              Vec2{text.max.x - least.bubble.min.x + clear, 0}, Vec2{text.min.x - least.bubble.max.x - clear, 0}}) {
            if (glm::length(slip) > nearest)
                continue;
            Place moved = least;
            moved.hint += slip;
            moved.bubble = around(moved.hint, least.bubble.size() / 2.0f);
            const Vec2 gap = bubbleGap(request, moved);
            const bool isNear = request.hintArea
                                  ? gap.x <= allowed.x && moved.bubble.min.y <= hintArea.min.y + reachAbove
                                  : gap.x <= allowed.x && gap.y <= allowed.y;
            if (isNear && cost(search, moved).hidden == 0) {
                best = moved;
                nearest = glm::length(slip);
            }
        }
    }
    return best;
}

/// The place that `choose` gives; where `search.isFittingOnly`, none instead of one that hides a text.
std::optional<Place> search(const Search& search)
{
    const Request& request = search.request;
    std::vector<eHintAt> order{eHintAt::Beyond, eHintAt::BeyondOneSide, eHintAt::BeyondOtherSide, eHintAt::OneSide,
                               eHintAt::OtherSide};
    if (request.isHintBeside)
        std::ranges::rotate(order, order.begin() + 3);
    // The template's bubble, then ones around its text, then ones with its text on more lines or on fewer, and two
    // smaller ones, in which the text may shrink a little.
    const Vec2 natural = request.bubble.value_or(Vec2(0));
    std::vector<Vec2> sizes{natural};
    if (request.bubble) {
        sizes.insert(sizes.end(), request.fittedBubbles.begin(), request.fittedBubbles.end());
        for (const Vec2& scale : {Vec2{0.75f, 1.4f}, Vec2{1.35f, 0.7f}, Vec2{0.8f, 1.1f}, Vec2{0.8f, 0.95f}})
            sizes.push_back(natural * scale);
    }
    const float side = request.side > 0 ? 1.0f : -1.0f;

    // The places go by the arrow's side and the hint's place beside it, in the order of preference: the first whose
    // best size and nudge hides no text wins, and before it one that leaves the signs clear too.
    struct Best {
        Place place;
        Cost cost;
    };
    std::optional<Best> leastHidden, firstFitting, firstClear;
    const auto note = [&](const Best& best) {
        if (!leastHidden || best.cost.hidden < leastHidden->cost.hidden)
            leastHidden = best;
        if (best.cost.hidden == 0 && !firstFitting)
            firstFitting = best;
        if (best.cost.hidden == 0 && best.cost.signs == 0 && !firstClear)
            firstClear = best;
    };
    for (const Vec2& outward : {Vec2{0, side}, Vec2{0, -side}, Vec2{-1, 0}, Vec2{1, 0}}) {
        // Along its edge the arrow may also stand towards either end, where a text in front of the middle leaves room,
        // and just past each text that it would cover, as in the gap between two buttons.
        const Vec2 across(-outward.y, outward.x);
        const float end = glm::dot(glm::abs(across), request.control.size()) / 2.0f;
        // Where a piece lies along the way that the arrow slides.
        const auto along = [&](const Rect& piece) {
            const float one = glm::dot(across, piece.min), other = glm::dot(across, piece.max);
            return std::pair(std::min(one, other), std::max(one, other));
        };
        std::vector<float> slides{0.0f, -end / 2, end / 2, -end, end};
        for (std::size_t i = 0, tried = slides.size(); request.withArrow && i < tried; ++i) {
            const Rect arrow = placeAt(request, outward, slides[i], eHintAt::Beyond, natural).arrow;
            const auto [low, high] = along(arrow);
            for (const std::size_t at : search.texts.of(arrow)) {
                const auto [textLow, textHigh] = along(search.texts[at]);
                for (const float slip : {textHigh - low + 1, textLow - high - 1}) {
                    if (std::abs(slides[i] + slip) <= end)
                        slides.push_back(slides[i] + slip);
                }
            }
        }
        for (const float slide : slides) {
            // Where only a place that fits counts, none beside an arrow that hides a text does.
            if (search.isFittingOnly
                && !isArrowClear(search, placeAt(request, outward, slide, eHintAt::Beyond, natural)))
                continue;
            for (const eHintAt at : request.bubble ? order : std::vector{eHintAt::Beyond}) {
                std::optional<Best> group;
                for (const Vec2& size : sizes) {
                    const Place first = placeAt(request, outward, slide, at, size);
                    for (const Vec2& nudge : request.bubble ? withSlips(search, first) : std::vector<Vec2>{Vec2(0)}) {
                        Place place = first;
                        place.hint += nudge;
                        place.bubble = around(place.hint, size / 2.0f);
                        const Cost hidden = cost(search, place);
                        if (search.isFittingOnly && hidden.hidden > 0)
                            continue;
                        if (!group || hidden < group->cost)
                            group = Best{place, hidden};
                        if (group->cost == Cost{})
                            return group->place;
                    }
                }
                if (!group)
                    continue;
                note(*group);
                if (firstClear && firstClear->cost.faces == 0)
                    return firstClear->place;
            }
        }
    }
    if (firstClear || firstFitting)
        return (firstClear ? firstClear : firstFitting)->place;
    if (!request.bubble)
        return search.isFittingOnly ? std::nullopt : std::optional(leastHidden->place);
    // Where every place beside the control hides a text, as around a button of a bar between others, the hint goes a
    // little further out above or below it, nearest first, to the first gap that is its size; not so far that it would
    // read as another's.
    constexpr float step = 16;
    const Rect& hintArea = request.hintArea.value_or(request.area);
    for (float farther = step; farther <= (request.hintArea ? reachAbove : reach) - margin - gap; farther += step) {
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
                    if (cost(search, place).hidden == 0)
                        return place;
                }
            }
        }
    }
    if (search.isFittingOnly)
        return std::nullopt;
    return slippedClear(search, leastHidden->place).value_or(leastHidden->place);
}

} // namespace

Place choose(const Request& request)
{
    // Most requests have a place that fits, which the quicker search finds as the whole one would.
    if (const std::optional<Place> fitting = search(Search(request, true, true)))
        return *fitting;
    return *search(Search(request, true));
}

std::optional<Place> chooseFitting(const Request& request)
{
    return search(Search(request, true, true));
}

Request withinReach(const Request& request)
{
    // An arrow stands on the control's edge, anywhere along it, and reaches out at most this far, bounce included.
    constexpr float arrowReach = std::max({Arrow::farEnd, -Arrow::nearEnd, Arrow::halfWidth}) + 1;
    const Rect arrows{request.control.min - arrowReach, request.control.max + arrowReach};
    const Rect& room = request.hintArea.value_or(request.area);
    const auto reached = [&](const std::vector<Rect>& rects) {
        std::vector<Rect> kept;
        for (const Rect& rect : rects) {
            if (rect.overlaps(arrows) || rect.overlaps(room))
                kept.push_back(rect);
        }
        return kept;
    };
    Request within = request;
    within.texts = reached(request.texts);
    within.faces = reached(request.faces);
    within.signs = reached(request.signs);
    return within;
}

Place chooseLeastHidden(const Request& request)
{
    return *search(Search(request, true));
}

std::optional<Place> slipFitting(const Request& request, const Place& place)
{
    if (!request.bubble)
        return std::nullopt;
    return slippedClear(Search(request, false), place);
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

namespace {

/// What stays over the colony's list, as `inkOverColony` reads it, found once for all the labels of a screen.
struct ColonyCovers {
    const UIColonyScene* scene = nullptr;
    std::vector<Ref<Node>> nodes;
    std::vector<Rect> seen;
};

/// What stands at or above a node that tells how its letters count, found once for each node of a gathering: the
/// labels of a screen share most of what is above them.
struct Above {
    const UIColonyScene* scene = nullptr;
    const Node* window = nullptr;
    const Canvas* canvas = nullptr;
    bool isInColonyList = false, isInDialog = false, isRiding = false;
};

class AboveNodes {
public:
    const Above& of(const Node& node)
    {
        if (const auto found = m_known.find(&node); found != m_known.end())
            return found->second;
        const Ref<Node> parent = node.parent();
        Above above = parent ? of(*parent) : Above{};
        // The nearest, and on a node the first, as `findAbove` finds them.
        bool hasScene = false, hasCanvas = false;
        for (const auto& component : node.components()) {
            const Component& one = *component;
            const Marks marks = Marks::of(one);
            if (!hasScene && marks.isScene) {
                above.scene = dynamic_cast<const UIColonyScene*>(&one);
                hasScene = true;
            }
            if (!hasCanvas && marks.isCanvas) {
                above.canvas = dynamic_cast<const Canvas*>(&one);
                hasCanvas = true;
            }
            if (marks.isWindow)
                above.window = &node;
            above.isInColonyList |= marks.isColonyList;
            above.isInDialog |= marks.isDialog;
            above.isRiding |= marks.isRiding;
        }
        return m_known.emplace(&node, above).first->second;
    }

private:
    std::unordered_map<const Node*, Above> m_known;
};

Rect inkOverColony(const Label& label, Rect ink, ColonyCovers& covers, const Above& above)
{
    const Node& node = label.node();
    const UIColonyScene* scene = above.scene;
    if (!scene || !above.isInColonyList)
        return ink;
    if (covers.scene != scene) {
        covers = {scene, scene->coversOfList(), {}};
        for (const Ref<Node>& cover : covers.nodes)
            covers.seen.push_back(RectNode::of(*cover).screenRect());
    }
    if (std::ranges::any_of(covers.nodes, [&](const Ref<Node>& cover) { return node.isBelowOrSame(*cover); }))
        return ink;
    for (const Rect& cover : covers.seen)
        ink = uncoveredInk(ink, cover);
    return ink;
}

} // namespace

Rect inkOverColony(const Label& label, Rect ink)
{
    ColonyCovers covers;
    AboveNodes above;
    return inkOverColony(label, ink, covers, above.of(label.node()));
}

std::vector<Rect> textsAround(const Node& hint, std::vector<Rect>* riding)
{
    AboveNodes aboveNodes;
    const Node* window = aboveNodes.of(hint).window;
    const std::vector<Canvas*> canvases = Canvas::inOrder();
    const auto drawnAt = [&](const Above& above) { return std::ranges::find(canvases, above.canvas); };
    const auto hintDrawnAt = drawnAt(aboveNodes.of(hint));
    std::vector<Rect> texts;
    ColonyCovers covers;
    for (const auto& [label, seen] : readableInk(isSeeThrough)) {
        const Above& above = aboveNodes.of(label->node());
        if (above.isInDialog || above.window != window)
            continue;
        const Rect ink = inkOverColony(*label, seen, covers, above);
        if (ink.width() <= 0 || ink.height() <= 0 || (above.isRiding && !riding))
            continue;
        if (window || drawnAt(above) <= hintDrawnAt)
            (above.isRiding ? *riding : texts).push_back(ink);
    }
    if (!window)
        addBarIcons(hint, texts);
    return texts;
}

std::vector<Rect> facesAround(const Node& hint, std::vector<Rect>& signs)
{
    AboveNodes aboveNodes;
    const Node* window = aboveNodes.of(hint).window;
    const std::vector<Canvas*> canvases = Canvas::inOrder();
    const auto drawnAt = [&](const Canvas* canvas) { return std::ranges::find(canvases, canvas); };
    const auto hintDrawnAt = drawnAt(aboveNodes.of(hint).canvas);
    const Rect screen = Screen::safeArea();
    std::vector<Rect> faces;
    // The icons below each face, gathered as the walk goes: those of a face come after it, in the order of the tree.
    struct Face {
        Rect seen;
        std::vector<Rect> signs;
    };
    std::vector<Face> found;
    std::vector<std::size_t> open;
    // A mark's own halo and arrow are not a control's, nor is anything below the hint or what goes at the end of the
    // frame, which `Sight` does not show.
    std::function<void(const Sight&, const Node*, bool)> walk = [&](const Sight& sight, const Node* itsWindow,
                                                                    bool isInMark) {
        const Node& node = sight.node();
        if (!sight.isShown() || &node == &hint)
            return;
        const Control* control = nullptr;
        bool hasImage = false;
        for (const auto& component : node.components()) {
            const Component& one = *component;
            const Marks marks = Marks::of(one);
            if (marks.isWindow)
                itsWindow = &node;
            isInMark |= marks.isArrow;
            if (!control && marks.isControl)
                control = static_cast<const Control*>(&one);
            hasImage |= marks.isImage;
        }
        const std::optional<Rect> seen =
            control && control->isEnabled() ? sight.visible(control->rect()) : std::nullopt;
        const bool isBackdrop = seen && seen->width() * seen->height() > screen.width() * screen.height() / 4;
        const bool isFace =
            seen && !isBackdrop && itsWindow == window && (window || drawnAt(sight.canvas()) <= hintDrawnAt);
        if (!isInMark && hasImage && !open.empty()) {
            for (const auto& component : node.components()) {
                if (!Marks::of(*component).isImage)
                    continue;
                const std::optional<Rect> sign = sight.visible(static_cast<const Image&>(*component));
                for (const std::size_t at : sign ? open : std::vector<std::size_t>()) {
                    if (sign->width() * sign->height() < found[at].seen.width() * found[at].seen.height() / 2)
                        found[at].signs.push_back(*sign);
                }
            }
        }
        if (isFace) {
            open.push_back(found.size());
            found.push_back({*seen, {}});
        }
        // What is not shown, and the hint itself, end the walk before their components are read.
        for (int i = 0; i < node.childCount(); ++i) {
            if (const Node& child = node.child(i); child.isActive() && !child.isDoomed() && &child != &hint)
                walk(sight.below(child), itsWindow, isInMark);
        }
        if (isFace)
            open.pop_back();
    };
    for (Canvas* canvas : canvases) {
        if (!canvas->isWorld())
            walk(Sight::of(canvas->node()), aboveNodes.of(canvas->node()).window,
                 findAbove<UIQuestGuideArrow>(canvas->node()) != nullptr);
    }
    for (Face& face : found) {
        faces.push_back(face.seen);
        signs.insert(signs.end(), face.signs.begin(), face.signs.end());
    }
    return faces;
}

} // namespace orefall::HintPlaces
