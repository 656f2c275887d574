#pragma once

#include "engine/core/Math.h"
#include "framework/Framework.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
class Node;
} // namespace engine

namespace orefall::HintPlaces {

/// What a quest's arrow and hint are placed around, all in one space: the hint's own, in which y rises.
struct Request {
    /// The control that the arrow points at.
    Rect control;
    /// The hint's bubble; none when only the arrow shows.
    std::optional<Vec2> bubble;
    /// What the screen leaves in view.
    Rect area;
    /// The letters of the other texts on the screen, which must stay readable.
    std::vector<Rect> texts;
    /// The places to try first: the arrow above the control (1) or below it (-1), then on the other of the two, then to
    /// its left and right; the hint beyond the arrow or, first, beside it.
    int side = 1;
    bool isHintBeside = false;
    /// Without it only the bubble is placed, and the arrow's place counts for nothing.
    bool withArrow = true;
    /// Where the bubble may stand, where that is less than the area.
    std::optional<Rect> hintArea;
    /// The faces of the controls, its own too, and the signs on them, which the arrow rather leaves clear, and the
    /// bubble too where `isBubbleShading`, as in a window, where a bubble reads as belonging to the button that it
    /// stands on.
    std::vector<Rect> faces, signs;
    bool isBubbleShading = true;
    /// The bubble around its text, where that is smaller than the template's.
    std::vector<Vec2> fittedBubbles;

    bool operator==(const Request&) const = default;
};

struct Place {
    /// The way from the control to the arrow, such as (0, 1) for an arrow above it that points down.
    Vec2 outward{0, 1};
    /// Where the arrow's tip is, on the control's edge, and the middle of the bubble.
    Vec2 pointer{0}, hint{0};
    /// The arrow's extent, bounce included, and the bubble's.
    Rect arrow, bubble;
};

/// How much of the texts, in area, a piece of that extent covers.
float covered(const Rect& piece, const std::vector<Rect>& texts);

/// Whether the arrow at that place covers a text or leaves the area.
bool isArrowInTheWay(const Request& request, const Place& place);

/// Whether neither the arrow nor the hint at that place covers a text, leaves the screen or crosses the other.
bool fits(const Request& request, const Place& place);

/// How much of the signs on controls the arrow and the hint at that place cover, in area.
float signsCovered(const Request& request, const Place& place);

/// Of the places beside the control that fit, the one that leaves the other controls' faces and signs the most clear,
/// and of those the first in the order of preference; where none fits, the one that covers the least text. A bubble
/// stands beyond its arrow, or without one at the control's halo, and where the arrow goes into a bar, just past it.
Place choose(const Request& request);

/// The place that `choose` gives where it fits; none where every place hides a text, which takes less to find out.
std::optional<Place> chooseFitting(const Request& request);

/// The request with only the texts, faces and signs that a place which fits can meet: those in the room where the
/// bubble may stand (`hintArea`, else `area`) or within the arrow's reach of the control. `chooseFitting` finds the
/// same for both, so that a room in which it found none has none while that part of the request stands.
Request withinReach(const Request& request);

/// The place that `choose` gives where `chooseFitting` has found none: the one that covers the least text, without
/// looking again for one that fits.
Place chooseLeastHidden(const Request& request);

/// The place with its bubble moved the least way just past a text that it covers, where that leaves every text readable
/// and the bubble as near its arrow; none otherwise. A hint that a text came under makes way for it so, without looking
/// again.
std::optional<Place> slipFitting(const Request& request, const Place& place);

/// How far a bubble may stand from the end of its arrow, or from the halo where there is no arrow, in the units of its
/// canvas; and from the lower edge of the room where it may stand, which keeps the hint of a bar's button above the
/// bar's other buttons.
inline constexpr float reach = 64, reachAbove = 2 * reach;

/// How far a hint keeps from the sides of letters, in the units of its canvas: a letter's outline reaches past its
/// box, and a bubble that touches one reads as lying on it.
inline constexpr float letterRoom = 5;

/// The letters widened by `letterRoom` to either side.
std::vector<Rect> withLetterRoom(std::vector<Rect> texts);

/// Where the hint of a button on the bars at the bottom of the screen may stand, nearest first, in the hint's space:
/// just above the bars, where the bubble reads as the button's; then lower, over the faces of the tray between the bar
/// and the top of the bars, clear of their labels; then anywhere above the bars. `area` is what the screen leaves in
/// view, `barsTop` the height that the bars and the tray reach, `barTop` that of the bar alone, and `bubbleHeight` that
/// of the smallest bubble that the hint takes.
std::vector<Rect> roomsAboveBars(const Rect& area, float barsTop, float barTop, float bubbleHeight);

/// Where a window's own things stand, in pixels: its frame, or the whole of a window that has none.
Rect windowExtent(const Node& window);

/// Where a hint below `hint` is seen, in pixels: on the screen, within the frame of its window and within the lists
/// that clip it.
Rect areaAround(const Node& hint);

/// What the colony's bars, its tray and what else stays over its list leave in sight of a label in the list, in
/// pixels: they are drawn over the list, and hide the letters where they span them, also between the tray's buttons.
Rect inkOverColony(const Label& label, Rect ink);

/// The letters on the screen, in pixels, that a hint below `hint` must leave readable: those of the window that it is
/// in, or, outside windows, those of the screen below it and of the world. Other hints' bubbles do not count. Those
/// of labels that ride on ships and docks go to `riding` where it is given, and are left out otherwise. Outside
/// windows, the icons of the bottom bar's other buttons count as their labels do.
std::vector<Rect> textsAround(const Node& hint, std::vector<Rect>* riding = nullptr);

/// The faces of the controls that a hint below `hint` is seen with, in pixels, and in `signs` the icons on them: those
/// of its window, or of the screen below all windows, its own control's too, but not a control as large as a backdrop.
std::vector<Rect> facesAround(const Node& hint, std::vector<Rect>& signs);

} // namespace orefall::HintPlaces
