// What a player's hands do. Everything goes through the real input and hit test.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollRect.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

// Builds gestures out of finger events spread over played frames. `press` and `stroke` are the
// ways in which a finger goes down here, and both lift it and play on before they return, so that
// gestures never overlap. Commands first turn a target into a point on the screen; the random
// player and the functions at the end use the same helpers.
constexpr int dragFrames = 10;
// Bounds a scroll whose target keeps moving without arriving; `scrollTo` then returns without a
// failure.
constexpr int maxScrollStrokes = 200;

void press(Player& player, Vec2 point, double seconds)
{
    Input::pressFinger(0, point);
    // The game runs while the finger is down, so the press lasts for as long as `seconds` says.
    // The steps after the release let the game respond before the next command.
    player.wait(seconds);
    Input::releaseFinger(0, point);
    player.step(2);
}

/// Each pair is one finger's way. They rest before they lift, so nothing coasts on.
void stroke(Player& player, const std::vector<std::pair<Vec2, Vec2>>& ways)
{
    constexpr int restFrames = 6;
    // Frames run from 0 to 16: the press comes at 0, the end of the way is reached at 10, and the
    // finger stays there until the release at 16, as `lerpClamped` goes no further than `to`.
    for (int frame = 0; frame <= dragFrames + restFrames; ++frame) {
        // A finger's number is its place in `ways`. All of them act before the frame is played, so
        // the two fingers of a pinch move together.
        for (int finger = 0; const auto& [from, to] : ways) {
            const Vec2 point = lerpClamped(from, to, static_cast<float>(frame) / dragFrames);
            const auto act = frame == 0                      ? Input::pressFinger
                           : frame < dragFrames + restFrames ? Input::moveFinger
                                                             : Input::releaseFinger;
            act(finger++, point);
        }
        player.step();
    }
    player.step();
}

void spreadFingers(Player& player, float factor)
{
    const Vec2 middle = Screen::size() / 2.0f;
    // On a screen 800 wide, `reach` is 100: factor 2 takes the fingers from 300 and 500 to 200 and
    // 600, and factor 0.5 to 350 and 450.
    const Vec2 reach(Screen::size().x / 8, 0);
    stroke(player, {{middle - reach, middle - reach * factor}, {middle + reach, middle + reach * factor}});
}

/// Each time with the node that `find` gives, which may be another one after a stroke.
void scrollTo(Player& player, const std::function<Ref<Node>()>& find)
{
    for (int i = 0; i < maxScrollStrokes; ++i) {
        const Ref<Node> node = find();
        const Ref<ScrollRect> list = node ? node->findInParents<ScrollRect>() : nullptr;
        if (!list)
            throw Failure("it is in no list that scrolls");
        const Rect view = list->viewport().screenRect();
        const Vec2 before = RectNode::of(*node).screenRect().center();
        // The way that would bring the node to the view's middle, cut to 0.6 of the view on each
        // axis so that the stroke, centred on the view, stays inside it. In a view 500 high, a
        // node 1000 away gets a stroke of 300. The factor drops an axis on which the list does not
        // scroll.
        const Vec2 way = glm::clamp(view.center() - before, -view.size() * 0.6f, view.size() * 0.6f)
                       * Vec2(list->scrolls(0), list->scrolls(1));
        // Near enough: within an eighth of the view's diagonal, which is 62.5 for a view of 300 by
        // 400.
        if (glm::length(way) < glm::length(view.size()) / 8)
            return;
        stroke(player, {{view.center() - way / 2.0f, view.center() + way / 2.0f}});
        // Stops if the node is gone after the stroke, or has moved by less than 1, as at the end
        // of a list.
        if (!node || glm::distance(RectNode::of(*node).screenRect().center(), before) < 1)
            return;
    }
}

void playAtRandom(Player& player, Random& random, const std::vector<Ref<Node>>& controls)
{
    const auto anywhere = [&] { return Vec2{random.value(), random.value()} * Screen::size(); };
    // Of 100 equally likely rolls, 75 press a control, 3 of them for a second; 10 tap anywhere, 8
    // drag, 2 pinch, 2 press back, 1 leaves the game and 2 wait. Without controls the first 75
    // become taps anywhere, 85 in all.
    const int roll = random.range(0, 100);
    if (roll < 75 && !controls.empty()) {
        const Ref<Node> control = controls[random.range(0, static_cast<int>(controls.size()))];
        // Each control must still have a point on the screen, so the caller gathers them anew for
        // every turn.
        press(player, *Target::screenPoint(*control), roll < 3 ? 1 : Player::frameSeconds);
    } else if (roll < 85) {
        press(player, anywhere(), Player::frameSeconds);
    } else if (roll < 93) {
        stroke(player, {{anywhere(), anywhere()}});
    } else if (roll < 95) {
        spreadFingers(player, random.range(0.3f, 3.0f));
    } else if (roll < 97) {
        Input::pressKey(eKey::Back);
    } else if (roll < 98) {
        Frame::setAppPaused(true);
        // The clock moves on by up to two hours between pausing and resuming, so the game finds
        // that time gone when it comes back.
        Clock::advance(random.range(1.0f, 7200.0f));
        Frame::setAppPaused(false);
    } else {
        player.wait(random.range(1.0f, 5.0f));
    }
    player.step(random.range(1, 8));
}

const Command tap("tap TARGET", "Waits up to 5 seconds for it to be within reach, and taps it",
                  [](Player& player, Words& words) {
                      press(player, Target(words).awaitReach(player), Player::frameSeconds);
                  });

const Command hold("hold TARGET SECONDS", "Keeps a finger on it", [](Player& player, Words& words) {
    // The target is read first, because the seconds follow it in `words`.
    const Vec2 point = Target(words).awaitReach(player);
    press(player, point, words.number());
});

const Command drag("drag TARGET TARGET", "Moves a finger from one to the other", [](Player& player, Words& words) {
    const Vec2 from = Target(words).awaitReach(player);
    stroke(player, {{from, Target(words).awaitReach(player)}});
});

const Command scroll("scroll TARGET", "Drags its list until it is in view", [](Player& player, Words& words) {
    player.step();
    const Target target(words);
    scrollTo(player, [&] {
        // Looked up again before each stroke. A target that matches nothing gives null, which
        // `scrollTo` reports as a failure.
        const std::vector<Ref<Node>> nodes = target.matches();
        return nodes.empty() ? nullptr : nodes.front();
    });
});

const Command pinch("pinch FACTOR", "Moves two fingers apart (above 1) or together",
                    [](Player& player, Words& words) { spreadFingers(player, static_cast<float>(words.number())); });

const Command back("back", "Presses the back key", [](Player& player, Words&) {
    Input::pressKey(eKey::Back);
    player.step(2);
});

const Command space("space", "Presses the space key", [](Player& player, Words&) {
    Input::pressKey(eKey::Space);
    player.step(1);
});

/// Loading screens and the tutorial's pauses are shorter: a screen that offers nothing for longer has trapped the
/// player.
constexpr double patienceWithoutControls = 60;

std::string describeTrap()
{
    const Ref<Node> middle = Pointers::hitTest(Screen::size() / 2.0f);
    return fmt::format("for {:.0f} seconds nothing took a finger in scene {}; the middle of the screen shows {}",
                       patienceWithoutControls, Scenes::current(), middle ? middle->path() : "nothing that takes one");
}

const Command monkey("monkey TAPS", "Plays at random, by the seed; fails where nothing answers a finger for a minute",
                     [](Player& player, Words& words) {
                         // One draw from the game's generator seeds a separate one, so that the
                         // game's own draws during play do not shift the choices made here.
                         Random random(Random::game().range(0, std::numeric_limits<int>::max()));
                         player.step(0);
                         double lastReached = Time::unscaledNow();
                         for (double left = words.number(); left > 0; --left) {
                             // Each turn that finds a control restarts the minute. Unscaled time
                             // is used so that a screen which slows or stops the game's time still
                             // runs into the limit.
                             const std::vector<Ref<Node>> controls = reachableControls();
                             if (!controls.empty())
                                 lastReached = Time::unscaledNow();
                             else if (Time::unscaledNow() - lastReached > patienceWithoutControls)
                                 throw Failure(describeTrap());
                             playAtRandom(player, random, controls);
                         }
                     });

} // namespace

// Keeps to this one node, where the `scroll` command searches again by its target.
void scrollIntoView(Player& player, const Ref<Node>& node)
{
    scrollTo(player, [&] { return node; });
}

void tapAt(Player& player, Vec2 point)
{
    // Held for a single frame's time, like the `tap` command, but at a given point and without
    // waiting for anything to come within reach.
    press(player, point, Player::frameSeconds);
}

void dragAt(Player& player, Vec2 from, Vec2 to)
{
    stroke(player, {{from, to}});
}

} // namespace playtest
