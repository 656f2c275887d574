#pragma once

#include <string>

namespace engine {

/// Tells a player who started the game from a desktop menu, and so sees no standard error, why it stopped: shows the
/// text in a box and waits until it is closed. Shows nothing where nobody would see it: without a desktop, under a
/// video driver that draws nowhere, or in an unattended run (`CI` set), which a box would hold up.
/// `button` names the one button, which Return and Escape press too.
void showErrorBox(const std::string& title, const std::string& text, const std::string& button = "OK");

} // namespace engine
