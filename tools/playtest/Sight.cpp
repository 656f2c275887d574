/*
 * Finds nodes and labels by what a script calls them, and judges what a player could see or press
 * there. A `Target` reads its words once but searches the active nodes anew at each call of
 * `matches`, so it follows a scene that changes. The conditions compare visible rectangles, texts
 * and hit tests, and return a `Verdict` with what they found. `Target::awaitReach` waits through
 * the player until there is a point to press. `mark` and `moved` share one list, so `moved` cannot
 * hold before a `mark`.
 */
#include "playtest/Sight.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace playtest {

namespace {

/// Long enough for a window to open or a loading screen to uncover.
constexpr double reachPatience = 5;

// Adds parents before their children. A node that is inactive or doomed leaves out everything
// below it as well.
void collectActive(const std::vector<Ref<Node>>& nodes, std::vector<Ref<Node>>& all)
{
    for (const Ref<Node>& node : nodes) {
        if (node->isActive() && !node->isDoomed()) {
            all.push_back(node);
            collectActive(node->children(), all);
        }
    }
}

std::vector<Ref<Node>> activeNodes()
{
    std::vector<Ref<Node>> all;
    collectActive(Node::roots(), all);
    return all;
}

/// "A/B" fits a B anywhere below an A.
bool fitsPath(const Node& node, std::string_view path)
{
    // Without a slash this is `npos`, and `npos + 1` wraps to 0, so the whole path is compared
    // with the name.
    const std::size_t slash = path.rfind('/');
    if (node.name() != path.substr(slash + 1))
        return false;
    // Tries the rest of the path on every node above, not just on the parent: for `Shop/Buy`, a
    // `Buy` in a `Row` in a `Shop` fits, as `Row` is passed over.
    for (Ref<Node> above = node.parent(); above && slash != path.npos; above = above->parent()) {
        if (fitsPath(*above, path.substr(0, slash)))
            return true;
    }
    // Reached with a slash only when no node above fitted the rest; a bare name has matched by
    // now.
    return slash == path.npos;
}

} // namespace

// Whether a finger put down at the point would land on the node, by what the hit test finds there.
bool isReachedAt(const Node& node, Vec2 point)
{
    const Ref<Node> hit = Pointers::hitTest(point);
    // A node without a rectangle stands in the world, so it is reached only where the hit test
    // finds nothing in front of it.
    if (!RectNode::on(node))
        return !hit;
    const Ref<Node> pressed = Pointers::pressTargetAt(point);
    // Two ways count as reaching it. The hit is the node or a part of it, such as the icon in a
    // button; or the node lies in the control that would take the press, such as the caption of a
    // button.
    return hit && (hit->isBelowOrSame(node) || node.isBelowOrSame(pressed ? *pressed : *hit));
}

namespace {

// The sort key for `matches`: top rows first, then left to right. Screen y grows upwards, hence
// the minus. Heights are rounded to steps of 8 pixels, so nodes at 802 and 798 both fall in row
// 100 and are ordered by x alone.
std::pair<float, float> readingOrder(const Ref<Node>& node)
{
    const RectNode* rect = RectNode::on(*node);
    const Vec2 middle = rect ? rect->screenRect().center() : Target::screenPoint(*node).value_or(Vec2(0));
    return {-std::round(middle.y / 8), middle.x};
}

// Gives y from the top of the screen, as a script writes a point, so a printed position can be
// typed back as a target.
std::string describe(Vec2 point)
{
    return fmt::format("{:.0f} {:.0f}", point.x, Screen::size().y - point.y);
}

/// As a player reads it: a space that keeps a number on its word's line is a space.
std::string readText(const Label& label)
{
    std::string text = label.plainText();
    for (std::size_t at = 0; (at = text.find("\u00a0", at)) != text.npos;)
        text.replace(at, std::string_view("\u00a0").size(), " ");
    return text;
}

// The text has to be within a single label. The loop goes on after a match, so the verdict lists
// all the visible labels.
const Condition text("text TEXT", "A label on the screen contains the text", [](Words& words) {
    const std::string& wanted = words.text();
    Verdict verdict{false, "the screen says:"};
    for (const Ref<Label>& label : visibleLabels()) {
        verdict.holds |= readText(*label).find(wanted) != std::string::npos;
        verdict.found += " \"" + readText(*label) + '"';
    }
    return verdict;
});

// The label's whole text has to be equal, unlike `text`, where a part is enough. A hidden label
// cannot make this hold, though its text is listed too.
const Condition says("says NODE TEXT", "A label on or below that node has exactly the text", [](Words& words) {
    const Target target(words);
    const std::string& wanted = words.text();
    Verdict verdict{false, "it says:"};
    for (const Ref<Node>& node : target.matches()) {
        for (const Ref<Label>& label : node->findAllInChildren<Label>()) {
            verdict.holds |= label->isVisible() && readText(*label) == wanted;
            verdict.found += " \"" + readText(*label) + '"';
        }
    }
    return verdict;
});

// One match with a visible point is enough. It may still be covered; `reachable` asks about that.
const Condition visible("visible TARGET", "It is on the screen", [](Words& words) {
    const bool isSeen =
        std::ranges::any_of(Target(words).matches(), [](const auto& node) { return !!Target::screenPoint(*node); });
    return Verdict{isSeen, isSeen ? "it is on the screen" : "it is not on the screen"};
});

/// Whether the screen's edge cuts what the masks above a rectangle leave of it: the part seen ends at an edge of the
/// screen, and the rest reaches past it.
bool isCutByScreen(const Rect& box, const Rect& seen)
{
    // Half a pixel of rounding at an edge does not count as a cut.
    constexpr float slack = 0.5f;
    const Vec2 screen = Screen::size();
    // A dim that takes the taps beside a window is meant to reach past every edge.
    if (glm::all(glm::lessThanEqual(box.min, Vec2(slack))) && glm::all(glm::greaterThanEqual(box.max, screen - slack)))
        return false;
    // Both halves of each test are needed. On a screen 1080 wide, a box that ends at 1100 and is
    // seen up to 1080 is cut by the screen; if a mask already ends it at 1050, as in a scrolled
    // list, it is not.
    for (int axis : {0, 1}) {
        if ((box.min[axis] < -slack && seen.min[axis] <= slack)
            || (box.max[axis] > screen[axis] + slack && seen.max[axis] >= screen[axis] - slack))
            return true;
    }
    return false;
}

/// What of a node, or of its letters, the screen's edge cuts off: none when nothing is.
std::optional<Rect> cutOff(const Node& node)
{
    // Letters are measured by their ink and not by the label's box, which may reach past the edge
    // with nothing drawn there.
    if (const Ref<Label> label = node.find<Label>(); label && label->isVisible() && !label->text().empty()) {
        const std::optional<Rect> seen = visibleInkRect(*label);
        if (seen && isCutByScreen(inkScreenRect(*label), *seen))
            return inkScreenRect(*label);
    }
    // A part that can be pressed is judged by its whole rectangle, even if its letters fit.
    const auto answers = [](const auto& component) { return !!dynamic_cast<PressHandler*>(component.get()); };
    const RectNode* rect = RectNode::on(node);
    if (rect && std::ranges::any_of(node.components(), answers)) {
        // What is not seen at all has no rectangle here and is not reported as cut.
        const std::optional<Rect> seen = visibleScreenRect(*rect);
        if (seen && isCutByScreen(rect->screenRect(), *seen))
            return rect->screenRect();
    }
    return std::nullopt;
}

// Holds the target to a stricter rule than its parts: its own rectangle has to lie within the
// screen, while a part counts only when the screen's edge cuts what is seen of it.
const Condition
    whole("whole TARGET",
          "No edge of it, nor of a text or a control in it that the screen shows, is cut off by the screen's",
          [](Words& words) {
              const std::vector<Ref<Node>> nodes = Target(words).matches();
              Verdict verdict{!nodes.empty(), nodes.empty() ? "it is not there" : "it lies whole on the screen"};
              // The screen, widened by half a pixel on each side against rounding.
              const Rect screen{Vec2(-0.5f), Screen::size() + 0.5f};
              // Each call replaces the verdict, so the message names the last fault found. The
              // corners are given from top left to bottom right.
              const auto fault = [&](const Node& node, const Rect& box) {
                  verdict = {false, fmt::format("{} reaches from {} to {}", node.path(),
                                                describe({box.min.x, box.max.y}), describe({box.max.x, box.min.y}))};
              };
              for (const Ref<Node>& node : nodes) {
                  const RectNode* rect = RectNode::on(*node);
                  const Rect box = rect ? rect->screenRect() : Rect{};
                  if (rect
                      && !(glm::all(glm::greaterThanEqual(box.min, screen.min))
                           && glm::all(glm::lessThanEqual(box.max, screen.max))))
                      fault(*node, box);
                  std::vector<Ref<Node>> inside;
                  collectActive(node->children(), inside);
                  for (const Ref<Node>& part : inside) {
                      if (const std::optional<Rect> cut = cutOff(*part))
                          fault(*part, *cut);
                  }
              }
              return verdict;
          });

// The target's words are read before the number. Nodes that are active but scrolled away or
// covered count, and `count NAME 0` holds when there are none.
const Condition count("count TARGET N", "Exactly so many are active, on the screen or not", [](Words& words) {
    const std::size_t found = Target(words).matches().size();
    return Verdict{static_cast<double>(found) == words.number(), fmt::format("there are {}", found)};
});

const Condition apart("apart TARGET TARGET", "Nothing of the first overlaps anything of the second on the screen",
                      [](Words& words) {
                          // The declarators are initialised from left to right, so the first
                          // target's words are read first.
                          const std::vector<Ref<Node>> ones = Target(words).matches(), others = Target(words).matches();
                          Verdict verdict{true, "they are apart"};
                          // An empty side has to fail here, because the loops below would find no
                          // overlap and leave the verdict true.
                          if (ones.empty() || others.empty())
                              verdict = {false, "one of them is not there"};
                          for (const Ref<Node>& one : ones) {
                              for (const Ref<Node>& other : others) {
                                  const RectNode *a = RectNode::on(*one), *b = RectNode::on(*other);
                                  // Only the visible parts are compared, so a node that is masked
                                  // away or off the screen overlaps nothing.
                                  const std::optional<Rect> seenA = a ? visibleScreenRect(*a) : std::nullopt;
                                  const std::optional<Rect> seenB = b ? visibleScreenRect(*b) : std::nullopt;
                                  if (seenA && seenB && seenA->overlaps(*seenB))
                                      verdict = {false, one->path() + " overlaps " + other->path()};
                              }
                          }
                          return verdict;
                      });

// Each node of the first target needs some node of the second close by, not the same one for all.
const Condition
    near("near TARGET TARGET PIXELS", "All of the first stand within so many pixels of the second", [](Words& words) {
        const std::vector<Ref<Node>> ones = Target(words).matches(), others = Target(words).matches();
        const float pixels = words.number();
        Verdict verdict{!ones.empty() && !others.empty(), "one of them is not there"};
        // With either side empty there is nothing to walk, and the verdict keeps its first text.
        for (const Ref<Node>& one : verdict.holds ? ones : std::vector<Ref<Node>>()) {
            const RectNode* a = RectNode::on(*one);
            const std::optional<Rect> seen = a ? visibleScreenRect(*a) : std::nullopt;
            // Stays infinite when either side has no visible rectangle, so what cannot be seen is
            // never near.
            float nearest = std::numeric_limits<float>::infinity();
            for (const Ref<Node>& other : others) {
                const RectNode* b = RectNode::on(*other);
                const std::optional<Rect> to = b ? visibleScreenRect(*b) : std::nullopt;
                if (seen && to) {
                    // The free space on each axis, or 0 where the two overlap on it. The larger
                    // one counts, not the diagonal: gaps of 30 and 40 pixels make a distance of
                    // 40.
                    const Vec2 gap = glm::max(glm::max(seen->min - to->max, to->min - seen->max), Vec2(0));
                    nearest = std::min(nearest, std::max(gap.x, gap.y));
                }
            }
            verdict = nearest <= pixels ? Verdict{true, fmt::format("{} is {:.0f} away", one->path(), nearest)}
                                        : Verdict{false, fmt::format("{} is {:.0f} away", one->path(), nearest)};
            // Stops at the first node that is too far, so that a later one cannot turn the verdict
            // back.
            if (!verdict.holds)
                break;
        }
        return verdict;
    });

const Condition spaced("spaced TARGET...",
                       "The letters of no two labels on or below them overlap on the screen, but for two of one parent",
                       [](Words& words) {
                           std::vector<Ref<Label>> labels;
                           // Reads targets until the line ends; at least one is needed.
                           do {
                               for (const Ref<Node>& node : Target(words).matches()) {
                                   for (const Ref<Label>& label : node->findAllInChildren<Label>()) {
                                       // A label below two of the targets is kept once, or it
                                       // would be compared with itself and overlap.
                                       if (!std::ranges::count(labels, label))
                                           labels.push_back(label);
                                   }
                               }
                           } while (!words.isEmpty());
                           Verdict verdict{true, "their letters are apart"};
                           for (std::size_t i = 0; i < labels.size(); ++i) {
                               for (std::size_t j = i + 1; j < labels.size(); ++j) {
                                   const std::optional<Rect> one = visibleInkRect(*labels[i]),
                                                             other = visibleInkRect(*labels[j]);
                                   // Labels with the same parent are left out, so letters that are
                                   // layered there on purpose do not count.
                                   const bool isLaidOutTogether =
                                       labels[i]->node().parent() == labels[j]->node().parent();
                                   if (one && other && !isLaidOutTogether && one->overlaps(*other))
                                       verdict = {false, fmt::format("{} \"{}\" overlaps {} \"{}\"",
                                                                     labels[i]->node().path(), labels[i]->plainText(),
                                                                     labels[j]->node().path(), labels[j]->plainText())};
                               }
                           }
                           return verdict;
                       });

// Hidden images and those without a sprite are neither compared nor listed. The name is a prefix:
// `Kit/Button` also fits `Kit/ButtonGreen`.
const Condition sprite("sprite TARGET NAME",
                       "An image on or below it shows a sprite whose name begins so, such as Kit/Button",
                       [](Words& words) {
                           const Target target(words);
                           const std::string& wanted = words.text();
                           Verdict verdict{false, "its images show:"};
                           for (const Ref<Node>& node : target.matches()) {
                               for (const Ref<Image>& image : node->findAllInChildren<Image>()) {
                                   if (!image->isVisible() || !image->sprite())
                                       continue;
                                   verdict.holds |= image->sprite()->path().starts_with(wanted);
                                   verdict.found += ' ' + image->sprite()->path();
                               }
                           }
                           return verdict;
                       });

// Searches all reachable controls and keeps those within the target, so naming a window is enough
// to ask whether anything in it can be pressed. The message names the last one found.
const Condition reachable("reachable TARGET", "A control on or below it takes a finger", [](Words& words) {
    const std::vector<Ref<Node>> nodes = Target(words).matches();
    Verdict verdict{false, "no control there takes a finger"};
    for (const Ref<Node>& control : reachableControls()) {
        if (std::ranges::any_of(nodes, [&](const Ref<Node>& node) { return control->isBelowOrSame(*node); }))
            verdict = {true, control->path() + " takes a finger"};
    }
    return verdict;
});

/// Where the nodes of the last `mark` stood then.
std::vector<std::pair<Ref<Node>, Vec3>> marked;

const Command mark("mark TARGET", "Notes where all that it stands for are, for `moved`", [](Player&, Words& words) {
    // A new `mark` forgets the one before, even when it then fails for want of a match.
    marked.clear();
    for (const Ref<Node>& node : Target(words).matches())
        marked.emplace_back(node, node->position());
    if (marked.empty())
        throw Failure("there is nothing of that name");
});

const Condition moved("moved", "One of the nodes of the last `mark` has left its place", [](Words&) {
    Verdict verdict{false, "they stand where they stood"};
    for (const auto& [node, place] : marked) {
        // A node that is gone is skipped and does not count as moved. The small distance keeps
        // rounding from passing for a move.
        if (node && distance(node->position(), place) > 0.001f)
            verdict = {true, node->path() + " has moved"};
    }
    return verdict;
});

/// The size at which a label shows its letters, in units of the canvas that it is on: its shrinking and every scale
/// above it count.
float shownSize(const Label& label)
{
    // The topmost rectangle above the label stands for the canvas.
    const RectNode* canvas = &label.rect();
    while (canvas->parentRect())
        canvas = canvas->parentRect();
    // Pixels for each unit, once for the canvas and once for the label; their ratio is the scale
    // between them. If the canvas shows 2 pixels a unit and the label only 1, a font size of 30
    // counts as 15.
    const float canvasPixels = canvas->screenRect().height() / canvas->height();
    const float ownPixels = label.rect().screenRect().height() / label.rect().height();
    return label.shownFontSize() * ownPixels / canvasPixels;
}

/// The nearest node above the label, or the label's own, that takes a finger; none where it is on no control.
Ref<Node> controlOf(const Label& label)
{
    // Starts at the label's own node, so a label that is itself a control is its own answer.
    for (Ref<Node> above = &label.node(); above; above = above->parent()) {
        if (above->find<Control>())
            return above;
    }
    return nullptr;
}

bool isOnControl(const Label& label)
{
    return controlOf(label) != nullptr;
}

/// Whether the label's letters are wider than the control that it names, as a caption that stands beyond its button. A
/// quest's hint hangs on the control that it points at, and names none.
bool isWiderThanControl(const Label& label)
{
    constexpr float leeway = 1;
    const Ref<Node> control = controlOf(label);
    // Looks at the nodes from the label up to its control, the control left out, for a piece of a
    // hint.
    for (Ref<Node> above = &label.node(); above && above != control; above = above->parent()) {
        if (isGuidePiece(*above))
            return false;
    }
    const RectNode* box = control ? RectNode::on(*control) : nullptr;
    // Compares the ink with the control on the screen, so scales count on both sides; one pixel
    // over is allowed.
    return box && inkScreenRect(label).width() > box->screenRect().width() + leeway;
}

/// Whether a part lets the letters below it show, though the test of boxes would have it hide them: light that adds to
/// what is below, and a turned part, whose box on the screen is larger than itself.
bool isSeeThroughCover(const Node& node)
{
    const Ref<Image> image = node.find<Image>();
    return (image && image->additive() > 0) || node.localRotation() != noRotation;
}

/// The labels of the window on top whose letters something that the window draws after them hides in part.
std::vector<Ref<Label>> partlyHidden()
{
    // Keeps small letters from being reported for a pixel or two, where a quarter of their size
    // would be less than this.
    constexpr float leastOverlap = 4;
    const Ref<Node> top = topWindow();
    if (!top)
        return {};
    // What other windows, and the quests' hints, cover is judged elsewhere.
    const std::vector<std::pair<Ref<Label>, Rect>> readable = readableInk([&](const Node& node) {
        return isGuidePiece(node) || isSeeThroughCover(node) || (windowOf(node) != top && !top->isBelowOrSame(node));
    });
    // Gathers labels by comparing two rectangles: the ink that masks and screen leave visible, and
    // the ink left once the covers are taken off.
    std::vector<Ref<Label>> hidden;
    for (const auto& [label, left] : readable) {
        const std::optional<Rect> seen = windowOf(label->node()) == top ? visibleInkRect(*label) : std::nullopt;
        // The letters' box is a whole line high: a neighbour that only touches it hides no letter.
        const Vec2 lost = seen ? seen->size() - left.size() : Vec2(0);
        // One axis is enough, but the loss there has to be at least 4 pixels and at least a
        // quarter of the size. Letters 200 by 40 are reported from 50 pixels of width or 10 of
        // height.
        if (seen && glm::any(glm::greaterThanEqual(lost, glm::max(Vec2(leastOverlap), seen->size() / 4.0f))))
            hidden.push_back(label);
    }
    return hidden;
}

// Checks the whole screen in one go and lists each label at fault with its size. Spilling, missing
// glyphs and the size are judged in any window, the hiding only in the one on top.
const Condition legible("legible",
                        "No label on the screen spills or lacks a glyph, none on a control is below 20 units or wider "
                        "than the control, and none in the window on top "
                        "is hidden in part by what the window draws after it",
                        [](Words&) {
                            constexpr float leastSize = 20;
                            Verdict verdict{true, "these labels are not:"};
                            // Worked out once before the loop, as it covers all the labels of the
                            // window together.
                            const std::vector<Ref<Label>> hidden = partlyHidden();
                            for (const Ref<Label>& label : visibleLabels()) {
                                const float size = shownSize(*label);
                                // Only a label on a control has a least size. The 0.01 lets a 20
                                // through that scaling has made 19.995.
                                const bool isSmall = isOnControl(*label) && size < leastSize - 0.01f;
                                const bool isHidden = std::ranges::count(hidden, label) > 0;
                                const bool isWide = isWiderThanControl(*label);
                                if (label->spills() || label->hasMissingGlyph() || isSmall || isHidden || isWide) {
                                    verdict.holds = false;
                                    verdict.found += fmt::format(
                                        "\n  {} \"{}\" at {:.1f}{}{}", label->node().path(), label->plainText(), size,
                                        isHidden ? ", hidden in part" : "", isWide ? ", wider than its control" : "");
                                }
                            }
                            return verdict;
                        });

// Prints kind, top left corner, size and path in columns. The node needs a rectangle, as its box
// is read without a test.
void printLine(std::string_view kind, const Node& node, const std::string& text)
{
    const Rect box = RectNode::on(node)->screenRect();
    fmt::print("{:<6} {:>9} {:>4.0f}x{:<4.0f} {}{}\n", kind, describe({box.min.x, box.max.y}), box.width(),
               box.height(), node.path(), text);
}

const Command ui("ui", "Prints the labels on the screen and the controls within reach", [](Player& player, Words&) {
    player.step(0);
    for (const Ref<Label>& label : visibleLabels())
        printLine("label", label->node(), " \"" + label->plainText() + '"');
    for (const Ref<Node>& control : reachableControls())
        printLine("button", *control, "");
});

} // namespace

// The labels come in the order of the tree, not in the reading order that `Target::matches` gives.
// Empty labels are left out.
std::vector<Ref<Label>> visibleLabels()
{
    std::vector<Ref<Label>> labels;
    for (const Ref<Node>& node : activeNodes()) {
        if (const Ref<Label> label = node->find<Label>(); label && !label->text().empty() && label->isVisible())
            labels.push_back(label);
    }
    return labels;
}

// A control is kept if a press on the middle of its visible part would go to that very node. A
// button under a window drops out, as does one whose middle is taken by another control.
std::vector<Ref<Node>> reachableControls()
{
    std::vector<Ref<Node>> controls = activeNodes();
    std::erase_if(controls, [](const Ref<Node>& node) {
        const auto answers = [](const auto& component) { return !!dynamic_cast<PressHandler*>(component.get()); };
        const auto point = std::ranges::any_of(node->components(), answers) ? Target::screenPoint(*node) : std::nullopt;
        return !point || Pointers::pressTargetAt(*point) != node;
    });
    return controls;
}

// A number comes first only for a point, which takes two: on a screen 1920 high, `540 100` is
// stored as 540, 1820, since y is written from the top. Any other word is a name or, in quotes, a
// label's text.
Target::Target(Words& words)
{
    if (words.isNumberNext()) {
        const double x = words.number();
        m_point = Vec2(x, Screen::size().y - words.number());
        return;
    }
    m_name = words.word();
    // `Slot@2` means the second `Slot` in reading order. In a quoted text the `@` is an ordinary
    // character.
    if (const std::size_t at = m_name.text.rfind('@'); at != std::string::npos && !m_name.isQuoted) {
        m_ordinal = std::stoul(m_name.text.substr(at + 1));
        m_name.text.resize(at);
    }
}

std::vector<Ref<Node>> Target::matches() const
{
    std::vector<Ref<Node>> nodes = activeNodes();
    std::erase_if(nodes, [this](const Ref<Node>& node) {
        // An unquoted name is a path of node names. A quoted one has to equal the whole text of a
        // label on the node itself.
        if (!m_name.isQuoted)
            return !fitsPath(*node, m_name.text);
        const Ref<Label> label = node->find<Label>();
        return !label || readText(*label) != m_name.text;
    });
    // Sorted before the ordinal is applied, so `@1` is the topmost and leftmost match and not the
    // first in the tree.
    std::ranges::stable_sort(nodes, {}, readingOrder);
    if (m_ordinal == 0)
        return nodes;
    // Ordinals count from 1. One beyond the last match gives an empty list, the same as a name
    // that fits nothing.
    return m_ordinal <= nodes.size() ? std::vector{nodes[m_ordinal - 1]} : std::vector<Ref<Node>>();
}

std::optional<Vec2> Target::screenPoint(const Node& node)
{
    if (const RectNode* rect = RectNode::on(node)) {
        // The middle of the part that is seen, so a row half scrolled out of its list still has a
        // point that can be pressed.
        const std::optional<Rect> seen = visibleScreenRect(*rect);
        return seen ? std::optional(seen->center()) : std::nullopt;
    }
    const Ref<Camera> camera = Camera::main();
    // Without a camera the depth is -1, which the test below rejects along with points behind the
    // camera.
    const Vec3 point = camera ? camera->worldToScreen(node.position()) : Vec3(-1);
    return point.z > 0 && Rect{Vec2(0), Screen::size()}.contains(point) ? std::optional<Vec2>(point) : std::nullopt;
}

// A point written in the script is taken as it is, without a hit test. For a name, the first match
// in reading order that is not covered wins, so a covered one does not block the next.
std::optional<Vec2> Target::reach() const
{
    if (m_point)
        return m_point;
    for (const Ref<Node>& node : matches()) {
        if (const std::optional<Vec2> point = screenPoint(*node); point && isReachedAt(*node, *point))
            return point;
    }
    return std::nullopt;
}

Vec2 Target::awaitReach(Player& player) const
{
    std::optional<Vec2> point;
    // Compares this look with the one before, so at least two are needed, and less than 6 pixels
    // between them counts as rest. This keeps a press from aiming at a window that is still
    // sliding in.
    const auto isAtRest = [&] {
        const std::optional<Vec2> before = std::exchange(point, reach());
        return point && before && glm::distance(*point, *before) < 6;
    };
    // Running out of time is a failure only if there is no point at the last look; something that
    // never stops moving is pressed where it was seen last. Either way `point` is set at the
    // return.
    if (!player.waitFor(isAtRest, reachPatience) && !point)
        throw Failure(whyUnreachable());
    return *point;
}

// Explains by the first match that has a point on the screen, naming what the hit test finds
// there.
std::string Target::whyUnreachable() const
{
    const std::vector<Ref<Node>> nodes = matches();
    for (const Ref<Node>& node : nodes) {
        if (const std::optional<Vec2> point = screenPoint(*node)) {
            const Ref<Node> cover = Pointers::hitTest(*point);
            return fmt::format("{} at {} is {}", node->path(), describe(*point),
                               cover ? "covered by " + cover->path() : "nothing that takes a tap");
        }
    }
    // No match had a point: either there are no active matches at all, or they are there but out
    // of sight.
    return fmt::format("'{}' is {}", m_name.text, nodes.empty() ? "hidden or not there" : "off the screen");
}

} // namespace playtest
