/*
 * Judges from environment variables whether a desktop can show a box, then wraps the text and
 * blocks in SDL's message box until it is closed.
 */
#include "engine/app/ErrorBox.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string_view>

namespace engine {
namespace {

// Empty, "0" and "false" count as unset, so `CI=0` still allows the box.
bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value && std::string_view(value) != "0" && std::string_view(value) != "false";
}

bool isSeen()
{
    // A box opens a display connection of its own, whichever driver the game was asked to use.
    const std::string_view driver = isSet("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy")
        return false;
    return !isSet("CI") && (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
}

/// The box is as wide as its longest line.
std::string wrapped(const std::string& text)
{
    constexpr std::size_t longestLine = 64;
    std::string lines;
    std::size_t lineStart = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The 1 is the space before the word: a line of 60 takes a word of 3, but one of 4 makes
        // 65 and moves down. A word above 64 stays whole on a line of its own.
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + word.size() > longestLine) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines += word;
    }
    return lines;
}

} // namespace

void showErrorBox(const std::string& title, const std::string& text, const std::string& button)
{
    if (!isSeen())
        return;
    const std::string lines = wrapped(text);
    const SDL_MessageBoxButtonData close{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()};
    // SDL gets bare pointers here, so `lines` needs a name that lives until the box is closed.
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), lines.c_str(), 1, &close, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

} // namespace engine
