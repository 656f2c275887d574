#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "playtest/Player.h"

#include <map>

namespace orefall {
class UIQuestGuideArrow;
}

namespace playtest {

/// The labels with a text that are on the screen, covered or not.
std::vector<engine::Ref<engine::Label>> visibleLabels();
/// A finger is on a node when it hits the node, something inside it, or the control that the node is a part of.
bool isReachedAt(const engine::Node& node, engine::Vec2 point);
/// The nodes that would answer a finger on their middle.
std::vector<engine::Ref<engine::Node>> reachableControls();

/// What is wrong with the quests' hints on the screen just now, each fault with the text that it hides: an arrow that
/// crosses its own bubble or is cut off, a hint that leaves its window or shows over a window that covers its own, a
/// bubble that stands away from its halo and its arrow, two halos at once; with texts, a hint or arrow that hides a
/// text, `withPassing` also one that rides on a ship or a dock; with hands, also a hand that hides one, and two
/// pointers at once.
std::vector<std::pair<std::string, std::string>> hintFaults(bool withTexts, bool withHands, bool withPassing);
/// The quest arrows whose halo marks a control in front: in the window on top, or on the screen when none is open, or
/// on the tutorial while it dims the rest. In reading order. `withBeacons` also counts those whose control is under a
/// bar or off the screen, where the beacon at the edge marks it in place of the halo.
std::vector<engine::Ref<orefall::UIQuestGuideArrow>> shownMarks(bool withBeacons = false);
/// The windows that show, in the order in which they are drawn.
std::vector<engine::Ref<engine::Node>> shownWindows();
/// The window that is drawn last, or none.
engine::Ref<engine::Node> topWindow();
/// The window that a node is drawn in; none on the screen below all windows or in the world.
engine::Ref<engine::Node> windowOf(const engine::Node& node);
/// A quest's hint, arrow or beacon, or a hand: the hint watch judges what they cover.
bool isGuidePiece(const engine::Node& node);
/// Drags the node's list until the node is in its view.
void scrollIntoView(Player& player, const engine::Ref<engine::Node>& node);
/// A finger's tap at that point.
void tapAt(Player& player, engine::Vec2 point);
/// A finger's stroke from one point to the other.
void dragAt(Player& player, engine::Vec2 from, engine::Vec2 to);

/// Fails a script at a quest's hint or arrow that covers a text, or at an arrow that crosses its own bubble, for
/// longer than a window takes to slide in. An arrow that bounces over a text now and then counts as covering it. Also
/// at a bubble that moves to another place beside its halo twice in a short time, while the halo stays.
class HintWatch {
public:
    /// Takes a look in some of the frames, numbered from 1. Throws `Failure`.
    void look(int frame);

private:
    /// Where a bubble stood from its halo, and where that was, when last seen and since when, and whether a text was
    /// under it; and the frames in which it moved from a place that it had stood in, with no text come under it.
    struct Track {
        engine::Vec2 offset{0}, halo{0};
        engine::Rect seen;
        int frame = 0, since = 0;
        bool isOnText = false;
        std::vector<int> moves;
    };

    void followBubbles(int frame);

    /// The first and the last frame in which each fault was seen.
    std::map<std::string, std::pair<int, int>> m_seen;
    std::map<std::string, Track> m_bubbles;
};

/// What a script points at: a node by name or path, a text, or a place on the screen.
class Target {
public:
    explicit Target(Words& words);

    /// The active nodes that it stands for, on the screen or not, in reading order.
    std::vector<engine::Ref<engine::Node>> matches() const;
    /// Where a finger reaches it just now; none when it is hidden or covered.
    std::optional<engine::Vec2> reach() const;
    /// Waits a little for it to come within reach and to rest. Throws `Failure`, saying what is in the way.
    engine::Vec2 awaitReach(Player& player) const;

    /// The middle of the part of a node that is on the screen.
    static std::optional<engine::Vec2> screenPoint(const engine::Node& node);

private:
    std::string whyUnreachable() const;

    std::optional<engine::Vec2> m_point;
    Word m_name;
    /// From 1; 0 for any.
    std::size_t m_ordinal = 0;
};

} // namespace playtest
