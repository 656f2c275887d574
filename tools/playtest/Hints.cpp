// Hints that hide what the player reads: every frame of every script is watched for them.

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Projection.h"
#include "framework/ui/UIHud.h"
#include "framework/ui/UIWindow.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/colony/ColonyBars.h"
#include "ui/colony/UIColonyScrollStationItem.h"
#include "ui/colony/UIColonyScrollView.h"
#include "ui/common/SmallWidgets.h"
#include "ui/tutorial/HintPlaces.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "ui/tutorial/UITutorialHelper.h"

using namespace engine;
using namespace orefall;

namespace playtest {

namespace {

/// A quest's bubble, arrow or beacon, or a hand, as it is on the screen.
struct Piece {
    Ref<Node> node;
    Rect seen;
    bool isPointer = false;
    /// The bubble's own text, and the arrow that stands with it.
    Ref<Node> ownText;
    Ref<UIQuestGuideArrow> guide;
    /// Whether the screen or a list's edge cuts off part of an arrow or a bubble; never for a hand.
    bool isClipped = false;
};

Ref<Image> findImage(const Node& node, std::string_view name)
{
    for (const Ref<Image>& image : node.findAllInChildren<Image>()) {
        if (image->node().name() == name && image->isVisible())
            return image;
    }
    return nullptr;
}

std::optional<Rect> seenImage(const Node& node, std::string_view name)
{
    const Ref<Image> image = findImage(node, name);
    return image ? visibleScreenRect(image->rect()) : std::nullopt;
}

/// Less than this in either direction is the edge of a letter's box, not a letter hidden.
constexpr float leastOverlap = 4;

bool isCut(const Rect& whole, const Rect& seen, float least = leastOverlap)
{
    return whole.width() - seen.width() >= least || whole.height() - seen.height() >= least;
}

/// A bubble or an arrow that sticks out of its window's frame by more than the rounding of a pixel stands on what the
/// window covers, such as the dimmed screen below it.
constexpr float leastOut = 1;

void collectPieces(Node& node, bool withHands, std::vector<Piece>& pieces)
{
    if (!node.isActive() || node.isDoomed())
        return;
    if (const Ref<UIQuestGuideArrowDialog> dialog = node.find<UIQuestGuideArrowDialog>()) {
        if (const std::optional<Rect> seen = visibleScreenRect(dialog->bubble())) {
            const bool isClipped = isCut(dialog->bubble().screenRect(), *seen);
            pieces.push_back({&node, *seen, false, &node, node.findInParents<UIQuestGuideArrow>(), isClipped});
        }
        return;
    }
    if (node.find<UIQuestGuideArrowImage>()) {
        const Ref<Image> arrow = findImage(node, "Arrow");
        if (const std::optional<Rect> seen = arrow ? visibleScreenRect(arrow->rect()) : std::nullopt) {
            const bool isClipped = isCut(arrow->rect().screenRect(), *seen);
            pieces.push_back({&node, *seen, true, nullptr, node.findInParents<UIQuestGuideArrow>(), isClipped});
        }
        return;
    }
    if (const Ref<UIQuestGuideBeacon> beacon = node.find<UIQuestGuideBeacon>()) {
        const Ref<Image> mark = beacon->mark()->isActive() ? beacon->mark()->find<Image>() : nullptr;
        if (const std::optional<Rect> seen = mark ? visibleScreenRect(mark->rect()) : std::nullopt)
            pieces.push_back({beacon->mark(), *seen, true, nullptr, node.findInParents<UIQuestGuideArrow>()});
        return;
    }
    if (withHands && node.find<UIClickHand>()) {
        if (const std::optional<Rect> seen = seenImage(node, "Hand"))
            pieces.push_back({&node, *seen, true});
        return;
    }
    for (const Ref<Node>& child : node.children())
        collectPieces(*child, withHands, pieces);
}

bool isOnTutorial(const Node& node)
{
    return !UITutorialHelper::isInactive() && node.isBelowOrSame(UITutorialHelper::instance()->node());
}

/// From the back to the front; world canvases all come first.
int drawnAt(const Node& node)
{
    const std::vector<Canvas*> canvases = Canvas::inOrder();
    const Canvas* own = Canvas::above(node);
    const auto found = std::ranges::find(canvases, own);
    return own && own->isWorld() ? -1 : static_cast<int>(found - canvases.begin());
}

/// Whether the label and the piece are drawn in front of the same thing, so that one would hide the other: the same
/// window, or both below any. What a canvas above the piece's shows, such as a toast, is meant to cover it. The
/// tutorial's own pieces are over the window on top.
bool isSeenWith(const Piece& piece, const Node& label, const Ref<Node>& top)
{
    if (isOnTutorial(*piece.node))
        return isOnTutorial(label) || windowOf(label) == top;
    return windowOf(label) == windowOf(*piece.node) && drawnAt(label) <= drawnAt(*piece.node);
}

/// The nodes from the root down to this one.
std::vector<const Node*> lineage(const Node& node)
{
    std::vector<const Node*> line;
    for (const Node* above = &node; above; above = above->parent().get())
        line.insert(line.begin(), above);
    return line;
}

/// Whether the first comes after the second in the order of the tree, as a canvas draws them.
bool isLaterInTree(const Node& one, const Node& other)
{
    const std::vector<const Node*> first = lineage(one), second = lineage(other);
    for (std::size_t i = 1; i < std::min(first.size(), second.size()); ++i) {
        if (first[i] != second[i])
            return first[i]->parent() == second[i]->parent() && first[i]->siblingIndex() > second[i]->siblingIndex();
    }
    return first.size() > second.size();
}

/// Whether a piece is drawn after the window: from a later canvas, later in the tree, or held back to the end of a
/// group that holds the window, as what is drawn on top is.
bool isDrawnOver(const Node& piece, const Node& window)
{
    if (piece.isBelowOrSame(window))
        return false;
    if (Canvas::above(piece) != Canvas::above(window))
        return drawnAt(piece) > drawnAt(window);
    for (const Node* onTop = &piece; onTop; onTop = onTop->parent().get()) {
        if (!onTop->find<DrawnOnTop>())
            continue;
        for (const Node* group = onTop->parent().get(); group; group = group->parent().get()) {
            if (group->find<CanvasGroup>() || group->find<Canvas>())
                return window.isBelowOrSame(*group) || isLaterInTree(piece, window);
        }
    }
    return isLaterInTree(piece, window);
}

/// The quest whose guide shows, read as the quest panel reads it.
std::optional<std::pair<eQuest, int>> currentQuest()
{
    if (LocalDataHelper::isNullInstance())
        return std::nullopt;
    const auto res = tryRequest(Req_GetQuest{});
    return res ? std::optional(std::pair(res->quest->questType(), res->quest->typeArg())) : std::nullopt;
}

/// From the top left, as `ui` prints.
std::string describe(const Rect& rect)
{
    return fmt::format("{:.0f} {:.0f} {:.0f}x{:.0f}", rect.min.x, Screen::size().y - rect.max.y, rect.width(),
                       rect.height());
}

bool isCovering(const Rect& one, const Rect& other)
{
    const Rect both = intersection(one, other);
    return both.width() >= leastOverlap && both.height() >= leastOverlap;
}

/// Whether a bubble lies on letters: a letter's box is its line's height, but its sides are the letter's own, whose
/// outline reaches a little past them, so that a bubble that reaches them at all reads as lying on the letter.
bool isOnLetters(const Rect& bubble, const Rect& ink)
{
    constexpr float letterRoom = 3, leastAcross = 1;
    const Rect both = intersection(bubble, {ink.min - Vec2(letterRoom, 0), ink.max + Vec2(letterRoom, 0)});
    return both.width() >= leastAcross && both.height() >= leastOverlap;
}

/// The letters that are read, with those of the colony's list cut to what its bars and tray leave in sight.
std::vector<std::pair<Ref<Label>, Rect>> readableOverColony(const std::function<bool(const Node&)>& isSeeThrough)
{
    std::vector<std::pair<Ref<Label>, Rect>> readable = readableInk(isSeeThrough);
    for (auto& [label, ink] : readable)
        ink = HintPlaces::inkOverColony(*label, ink);
    std::erase_if(readable, [](const auto& text) { return text.second.width() <= 0 || text.second.height() <= 0; });
    return readable;
}

/// Where a mark's bubble must reach to read as its own: its halo and the arrow that stands with it, and for a button of
/// the bottom bar the room above the bar and its tray, where its bubble stands, with some room around it all; none
/// without a halo in sight.
std::optional<Rect> neighbourhood(const UIQuestGuideArrow& guide, const std::vector<Piece>& pieces);

/// What stays over the colony as it scrolls: its top and bottom bars, the station's tray above the bottom one, and the
/// quest strip while it is out.
std::vector<std::pair<Ref<Node>, Rect>> colonyBars()
{
    std::vector<std::pair<Ref<Node>, Rect>> bars;
    const auto add = [&](const Ref<Node>& bar) {
        if (bar && bar->isActive()) {
            if (const std::optional<Rect> seen = visibleScreenRect(RectNode::of(*bar)))
                bars.emplace_back(bar, *seen);
        }
    };
    std::function<void(Node&)> walk = [&](Node& node) {
        if (!node.isActive())
            return;
        if (node.find<UIColonyMainTop>()) {
            add(&node);
            if (const Ref<Node> area = node.parent())
                add(area->findChild("QuestPlace/QuestPanel/Strip"));
        }
        if (node.find<UIColonyMainBottom>())
            add(&node);
        if (node.find<UIColonyScrollStationItem>())
            add(node.findChild("Shortcuts"));
        for (const Ref<Node>& child : node.children())
            walk(*child);
    };
    for (Canvas* canvas : Canvas::inOrder())
        walk(canvas->node());
    return bars;
}

std::optional<Rect> neighbourhood(const UIQuestGuideArrow& guide, const std::vector<Piece>& pieces)
{
    std::optional<Rect> near = seenImage(guide.node(), "Halo");
    const Ref<UIQuestGuideArrowDialog> dialog = guide.node().findInChildren<UIQuestGuideArrowDialog>();
    if (!near || !dialog)
        return std::nullopt;
    const auto join = [&](const Rect& more) {
        near = Rect{glm::min(near->min, more.min), glm::max(near->max, more.max)};
    };
    for (const Piece& piece : pieces) {
        if (piece.isPointer && piece.guide.get() == &guide)
            join(piece.seen);
    }
    // A button of the bottom bar has its hint above the bar and its tray, and may go a little further up.
    const bool isInBar = guide.node().findInParents<UIColonyMainBottom>() != nullptr;
    for (const auto& [bar, seen] : isInBar ? colonyBars() : std::vector<std::pair<Ref<Node>, Rect>>()) {
        if (seen.center().y < Screen::size().y / 2.0f)
            join({near->min, {near->max.x, std::max(near->max.y, seen.max.y)}});
    }
    // As far as the place beyond the arrow's end may be nudged, and the image's bounce falls short of that end.
    constexpr float bounce = 24;
    const RectNode& bubble = dialog->bubble();
    const float pixels = bubble.screenRect().height() / std::max(bubble.height(), 1.0f);
    const Vec2 room(((isInBar ? HintPlaces::reachAbove : HintPlaces::reach) + bounce) * pixels);
    return Rect{near->min - room, near->max + room};
}

} // namespace

Ref<Node> windowOf(const Node& node)
{
    const Ref<UIWindow> window = node.findInParents<UIWindow>();
    return window ? Ref<Node>(&window->node()) : nullptr;
}

bool isGuidePiece(const Node& node)
{
    return node.find<UIQuestGuideArrowBase>() || node.find<UIQuestGuideBeacon>() || node.find<UIClickHand>();
}

std::vector<Ref<Node>> shownWindows()
{
    std::vector<Ref<Node>> windows;
    std::function<void(const Node&)> walk = [&](const Node& node) {
        if (!node.isActive())
            return;
        if (node.find<UIWindow>())
            windows.emplace_back(const_cast<Node*>(&node));
        for (const Ref<Node>& child : node.children())
            walk(*child);
    };
    for (Canvas* canvas : Canvas::inOrder())
        walk(canvas->node());
    return windows;
}

Ref<Node> topWindow()
{
    const std::vector<Ref<Node>> windows = shownWindows();
    return windows.empty() ? nullptr : windows.back();
}

std::vector<Ref<UIQuestGuideArrow>> shownMarks(bool withBeacons)
{
    const Ref<Node> top = topWindow();
    const bool isTutorialShown = !UITutorialHelper::isInactive() && UITutorialHelper::instance()->isRunning();
    std::vector<Ref<UIQuestGuideArrow>> marks;
    std::function<void(Node&)> walk = [&](Node& node) {
        if (!node.isActive() || node.isDoomed())
            return;
        if (const Ref<UIQuestGuideArrow> mark = node.find<UIQuestGuideArrow>()) {
            const bool isInFront = isTutorialShown ? isOnTutorial(node) : windowOf(node) == top;
            const auto beacon = withBeacons ? node.findInChildren<UIQuestGuideBeacon>() : nullptr;
            if (isInFront && (seenImage(node, "Halo") || (beacon && beacon->isMarking())))
                marks.push_back(mark);
            return;
        }
        for (const Ref<Node>& child : node.children())
            walk(*child);
    };
    for (Canvas* canvas : Canvas::inOrder())
        walk(canvas->node());
    return marks;
}

std::vector<std::pair<std::string, std::string>> hintFaults(bool withTexts, bool withHands, bool withPassing)
{
    std::vector<Piece> pieces;
    for (Canvas* canvas : Canvas::inOrder())
        collectPieces(canvas->node(), withHands, pieces);
    std::vector<std::pair<std::string, std::string>> faults;
    const Ref<Node> top = topWindow();
    // A quest whose guide has no hub marks every hub row, and nothing else with them; no two things otherwise.
    const std::vector<Ref<UIQuestGuideArrow>> marks = shownMarks();
    const std::optional<std::pair<eQuest, int>> quest = marks.size() > 1 ? currentQuest() : std::nullopt;
    const bool isEveryRowMarked = !top && quest && quest->first == eQuest::BuyTurret && quest->second == 0
                               && std::ranges::all_of(marks, [](const Ref<UIQuestGuideArrow>& mark) {
                                      return mark->node().findInParents<UIColonyScrollView>() != nullptr;
                                  });
    if (marks.size() > 1 && !isEveryRowMarked)
        faults.emplace_back(fmt::format("{} halos show at once, such as {} and {}", marks.size(),
                                        marks[0]->node().path(), marks[1]->node().path()),
                            "");
    // A control that moves with the colony is marked only while the whole of it shows between the bars.
    for (const Ref<UIQuestGuideArrow>& mark : marks) {
        const std::optional<Rect> halo = seenImage(mark->node(), "Halo");
        if (!halo || !mark->node().findInChildren<UIQuestGuideBeacon>())
            continue;
        for (const auto& [bar, seen] : colonyBars()) {
            if (isCovering(*halo, seen))
                faults.emplace_back(mark->node().path() + "'s halo is half under " + bar->path(),
                                    fmt::format("(at {}, the bar at {})", describe(*halo), describe(seen)));
        }
    }
    if (pieces.empty())
        return faults;

    // What the pieces themselves hide does not count, nor what follows a ship through the world and passes by.
    const std::vector<std::pair<Ref<Label>, Rect>> readable =
        withTexts ? readableOverColony(isGuidePiece) : std::vector<std::pair<Ref<Label>, Rect>>();
    // A bubble's own letters, cut by what its canvas draws after it in the same window, as a button beside the one
    // that its arrow marks. Another window, or a canvas above, such as the loading screen, is meant to cover it.
    for (const Piece& piece : withTexts ? pieces : std::vector<Piece>()) {
        if (!piece.ownText)
            continue;
        const auto isElsewhere = [&](const Node& node) {
            return isGuidePiece(node) || Canvas::above(node) != Canvas::above(*piece.node)
                || windowOf(node) != windowOf(*piece.node);
        };
        const std::vector<std::pair<Ref<Label>, Rect>> own = readableInk(isElsewhere);
        for (const Ref<Label>& label : piece.ownText->findAllInChildren<Label>()) {
            const std::optional<Rect> whole = label->isVisible() ? visibleInkRect(*label) : std::nullopt;
            if (!whole)
                continue;
            const auto found = std::ranges::find(own, label, &std::pair<Ref<Label>, Rect>::first);
            const Rect left = found == own.end() ? Rect{whole->min, whole->min} : found->second;
            if (whole->width() - left.width() >= leastOverlap || whole->height() - left.height() >= leastOverlap)
                faults.emplace_back(piece.node->path() + " is hidden in part",
                                    fmt::format("\"{}\" (at {}, of which {} is seen)", label->plainText(),
                                                describe(*whole), describe(left)));
        }
    }
    for (const Piece& piece : pieces) {
        if (isOnTutorial(*piece.node))
            continue;
        const Ref<Node> own = windowOf(*piece.node);
        // Over or dimmed under it, a hint of a window that another covers speaks of what the player cannot reach.
        if (top && own != top && isCovering(piece.seen, HintPlaces::windowExtent(*top)))
            faults.emplace_back(piece.node->path() + " shows " + (isDrawnOver(*piece.node, *top) ? "over " : "under ")
                                    + top->path() + ", which covers its own",
                                "(at " + describe(piece.seen) + ")");
        if (own && isCut(piece.seen, intersection(piece.seen, HintPlaces::windowExtent(*own)), leastOut))
            faults.emplace_back(piece.node->path() + " leaves " + own->path(),
                                fmt::format("(at {}, the window at {})", describe(piece.seen),
                                            describe(HintPlaces::windowExtent(*own))));
        if (piece.isClipped)
            faults.emplace_back(piece.node->path() + " is cut off", "(" + describe(piece.seen) + " of it is seen)");
        if (const std::optional<Rect> near =
                piece.ownText && piece.guide ? neighbourhood(*piece.guide, pieces) : std::nullopt;
            near && !isCovering(piece.seen, *near))
            faults.emplace_back(
                piece.node->path() + " stands away from what it marks",
                fmt::format("(at {}, its halo and arrow within reach at {})", describe(piece.seen), describe(*near)));
        // A list scrolled away from the marked control leaves the bubble pointing at nothing.
        const Ref<Node> halo = piece.ownText && piece.guide ? piece.guide->node().findChild("Halo") : nullptr;
        if (halo && halo->isActive() && !seenImage(*halo, "Halo"))
            faults.emplace_back(piece.node->path() + " shows while what it marks is out of sight",
                                "(at " + describe(piece.seen) + ")");
        // Over the control that its halo rings it hides what it points at; the halo's rim may go under it.
        if (const std::optional<Rect> marked =
                halo && seenImage(*halo, "Halo") ? visibleScreenRect(RectNode::of(piece.guide->node())) : std::nullopt;
            marked && isCovering(piece.seen, *marked))
            faults.emplace_back(piece.node->path() + " covers what it marks",
                                "(at " + describe(piece.seen) + " over " + describe(*marked) + ")");
    }
    // The bottom bar's buttons are read by their icons as much as by their labels.
    for (const auto& [bar, barSeen] : withTexts ? colonyBars() : std::vector<std::pair<Ref<Node>, Rect>>()) {
        if (!bar->find<UIColonyMainBottom>())
            continue;
        for (const Ref<Image>& icon : bar->findAllInChildren<Image>()) {
            const std::optional<Rect> seen =
                icon->node().name() == "Icon" && icon->isVisible() ? visibleScreenRect(icon->rect()) : std::nullopt;
            const Ref<Node> button = icon->node().parent();
            for (const Piece& piece : seen&& button ? pieces : std::vector<Piece>()) {
                const bool isOwn = piece.guide && piece.guide->node().isBelowOrSame(*button);
                if (!isOwn && !windowOf(*piece.node) && !isOnTutorial(*piece.node) && isCovering(piece.seen, *seen))
                    faults.emplace_back(piece.node->path() + " covers " + icon->node().path(),
                                        "(at " + describe(piece.seen) + " over " + describe(*seen) + ")");
            }
        }
    }
    for (const auto& [label, ink] : readable) {
        // Labels that ride on ships and docks, which a passing one crosses for a moment.
        if (!withPassing && label->node().findInParents<UIHud>())
            continue;
        for (const Piece& piece : pieces) {
            const bool isOwn = piece.ownText && label->node().isBelowOrSame(*piece.ownText);
            const bool isOn = piece.ownText ? isOnLetters(piece.seen, ink) : isCovering(piece.seen, ink);
            if (!isOwn && isOn && isSeenWith(piece, label->node(), top))
                faults.emplace_back(
                    piece.node->path() + " covers " + label->node().path(),
                    fmt::format("\"{}\" (at {} over {})", label->plainText(), describe(piece.seen), describe(ink)));
        }
    }
    // A pointer below a window, or below the tutorial's dimming, is out of sight; the beacon stands over the colony,
    // which the tutorial's dimming leaves in sight.
    const bool isTutorialShown = !UITutorialHelper::isInactive() && UITutorialHelper::instance()->isRunning();
    std::vector<const Piece*> pointers;
    for (const Piece& piece : pieces) {
        const bool isBeacon = piece.node->findInParents<UIQuestGuideBeacon>() != nullptr;
        const bool isInSight = isTutorialShown && !isBeacon ? isOnTutorial(*piece.node) : windowOf(*piece.node) == top;
        if (piece.isPointer && isInSight)
            pointers.push_back(&piece);
        for (const Piece& other : pieces) {
            if (!piece.isPointer && other.isPointer && piece.guide && piece.guide == other.guide
                && isCovering(piece.seen, other.seen))
                faults.emplace_back(other.node->path() + " crosses its own bubble", "");
        }
    }
    if (withHands && pointers.size() > 1)
        faults.emplace_back(fmt::format("{} pointers show at once, such as {} and {}", pointers.size(),
                                        pointers[0]->node->path(), pointers[1]->node->path()),
                            "");
    return faults;
}

namespace {

const Condition hints("hints [hands]",
                      "No quest's hint, arrow or beacon covers a text or crosses the other, and no bubble stands away "
                      "from its halo; with hands, no hand covers a text and one pointer at most shows",
                      [](Words& words) {
                          Verdict verdict{true, "they do:"};
                          for (const auto& [fault, text] : hintFaults(true, words.accept("hands"), false)) {
                              verdict.holds = false;
                              verdict.found += "\n  " + fault + ' ' + text;
                          }
                          return verdict;
                      });

} // namespace

void HintWatch::followBubbles(int frame)
{
    // A bubble that moves while its halo stays, to another place beside it: twice in a second and a half is more than
    // a reader can follow. What a list's scrolling or a window's sliding moves, moves the halo too; a bubble that has
    // just come may still be finding its place, as the screen around it fades in; and one that a text came under, such
    // as a passing ship's, makes way for it.
    constexpr int within = 45, step = 3, settling = 9;
    constexpr float still = 1, moved = 8;
    const std::vector<std::pair<Ref<Label>, Rect>> readable = readableOverColony(isGuidePiece);
    std::map<std::string, Track> seen;
    for (Canvas* canvas : Canvas::inOrder()) {
        std::vector<Piece> pieces;
        collectPieces(canvas->node(), false, pieces);
        for (const Piece& piece : pieces) {
            const std::optional<Rect> halo =
                piece.ownText && piece.guide ? seenImage(piece.guide->node(), "Halo") : std::nullopt;
            if (!halo)
                continue;
            const std::string path = piece.node->path();
            const auto isOnText = [&](const Rect& place) {
                return std::ranges::any_of(readable, [&](const auto& text) {
                    return !text.first->node().isBelowOrSame(*piece.node) && isOnLetters(place, text.second);
                });
            };
            Track track{piece.seen.center() - halo->center(),
                        halo->center(),
                        piece.seen,
                        frame,
                        frame,
                        isOnText(piece.seen),
                        {}};
            if (const auto last = m_bubbles.find(path); last != m_bubbles.end() && last->second.frame == frame - step) {
                track.moves = last->second.moves;
                track.since = last->second.since;
                std::erase_if(track.moves, [&](int at) { return frame - at > within; });
                const bool isHaloStill = glm::distance(track.halo, last->second.halo) < still;
                if (glm::distance(track.offset, last->second.offset) > moved) {
                    const bool isMadeWay = last->second.isOnText || isOnText(last->second.seen);
                    if (isHaloStill && frame - track.since > settling && !isMadeWay)
                        track.moves.push_back(frame);
                    track.since = frame;
                }
                if (track.moves.size() >= 2)
                    throw Failure(fmt::format("{} moves between places twice within a second and a half, now to {}",
                                              path, describe(piece.seen)));
            }
            seen[path] = std::move(track);
        }
    }
    m_bubbles = std::move(seen);
}

void HintWatch::look(int frame)
{
    // Half a second: a window sliding in or a list scrolling by may pass a hint over a text for less.
    constexpr int lasting = 15, gap = 24;
    if (frame % 3 != 0)
        return;
    followBubbles(frame);
    for (const auto& [fault, text] : hintFaults(true, true, true)) {
        auto [seen, isNew] = m_seen.try_emplace(fault, frame, frame);
        if (frame - seen->second.second > gap)
            seen->second.first = frame;
        seen->second.second = frame;
        if (frame - seen->second.first >= lasting)
            throw Failure(fmt::format("for half a second, {} {}", fault, text));
    }
}

} // namespace playtest
