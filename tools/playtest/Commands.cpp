// Time, the life cycle and the device.

#include "engine/app/MainLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "playtest/Player.h"

#include <cstdio>

using namespace engine;

namespace playtest {
namespace {

constexpr double usualPatience = 30;

void awaitCondition(Player& player, Words& words, double seconds)
{
    Verdict verdict;
    Words rest = words;
    const auto holds = [&] {
        // Evaluating a condition uses up its words, so each try starts from a new copy. `words`
        // itself stays untouched until the condition has held.
        rest = words;
        verdict = Condition::evaluate(rest);
        return verdict.holds;
    };
    if (!player.waitFor(holds, seconds))
        throw Failure(verdict.found);
    // Hands back what the last try left over, so that the caller goes on after the condition
    // instead of reading it again.
    words = rest;
}

const Command wait("wait SECONDS", "Lets the game run",
                   [](Player& player, Words& words) { player.wait(words.number()); });

// The optional number is taken off `words` before `awaitCondition` starts, which therefore finds
// the condition at the front.
const Command until("until [SECONDS] CONDITION", "Runs until it holds, for 30 seconds at most unless told",
                    [](Player& player, Words& words) { awaitCondition(player, words, words.numberOr(usualPatience)); });

const Command expect("expect CONDITION", "Fails unless it holds now",
                     [](Player& player, Words& words) { awaitCondition(player, words, 0); });

const Command announce("announce TEXT", "An error entry with this text must come, and is no failure",
                       [](Player& player, Words& words) { player.announce(words.text()); });

const Command load("load SCENE", "Loads a scene directly; as the first command, in place of the game",
                   [](Player& player, Words& words) { player.loadScene(words.text()); });

const Command shot("shot FILE.png", "Draws the screen into a file", [](Player& player, Words& words) {
    // A step of zero seconds before the capture, so that taking a picture does not move the game's
    // time on.
    player.step(0);
    player.display().capture().savePng(words.text());
});

const Command live("live", "Hands the game to a real window of the screen's size and a mouse until that is closed",
                   [](Player& player, Words&) {
                       player.step(0);
                       Display window(
                           {.title = "Orefall playtest", .width = Screen::width(), .height = Screen::height()});
                       MainLoop::run(window);
                   });

const Command resize("resize WxH", "Gives the window a new size, as dragging its edge does, and plays a frame",
                     [](Player& player, Words& words) {
                         const std::string& size = words.text();
                         int width = 0, height = 0, read = 0;
                         // `%n` stores how many characters were read and does not count towards
                         // the result, hence 2. "720x1080" reads 8 of 8 characters; "720x1080p"
                         // also gives two numbers but reads 8 of 9 and is refused. So are zero and
                         // negative sizes.
                         if (std::sscanf(size.c_str(), "%dx%d%n", &width, &height, &read) != 2
                             || read != static_cast<int>(size.size()) || width < 1 || height < 1)
                             throw Failure(fmt::format("'{}' is no size such as 720x1080", size));
                         player.resize(width, height);
                     });

const Command clock("clock +SECONDS", "Moves the wall clock, also backwards",
                    [](Player&, Words& words) { Clock::advance(words.number()); });

const Command background("background", "Leaves the game", [](Player&, Words&) {
    // Fingers are cancelled before the pause, so that no press is held across the time away.
    Input::cancelFingers();
    Frame::setAppPaused(true);
});

const Command foreground("foreground", "Comes back to it", [](Player& player, Words&) {
    Frame::setAppPaused(false);
    // One frame is played at once, so the next command meets a game that has already run since its
    // return.
    player.step();
});

const Command restart("restart [kill] [+SECONDS]", "Quits or is killed, stays away, and starts again on the same save",
                      [](Player& player, Words& words) {
                          // "kill" has to stand before the seconds. Without a number the game
                          // stays away for 1 second.
                          const bool isKilled = words.accept("kill");
                          player.restart(isKilled, words.numberOr(1));
                      });

const Command device("device SERVICE OUTCOME", "Tells a stand-in how to answer; see docs/device.md",
                     [](Player&, Words& words) {
                         // Taken in a statement of its own, because C++ does not fix the order in
                         // which a call's arguments are evaluated, and both words come off the
                         // same list.
                         const std::string& service = words.text();
                         platform::Device::tell(service, words.text());
                     });

const Condition scene("scene NAME", "That scene is loaded", [](Words& words) {
    return Verdict{Scenes::current() == words.text(), "the scene is " + Scenes::current()};
});

const Condition quit("quit", "The game has asked to end", [](Words&) {
    return Verdict{Frame::isQuitRequested(), Frame::isQuitRequested() ? "it has" : "it is still running"};
});

const Condition called("called SERVICE TEXT", "A stand-in has had a call that contains the text", [](Words& words) {
    // The service is read first and the wanted text second, as the syntax has them.
    const std::vector<std::string>& calls = platform::Device::calls(words.text());
    const std::string& wanted = words.text();
    // The text may stand anywhere in a call. With no calls at all `any_of` is false, so the
    // condition does not hold.
    return Verdict{std::ranges::any_of(calls, [&](const std::string& call) { return call.find(wanted) != call.npos; }),
                   fmt::format("its calls are: {}", fmt::join(calls, "; "))};
});

} // namespace
} // namespace playtest
