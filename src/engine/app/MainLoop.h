#pragma once

namespace engine {

class Display;

/// Runs frames in real time on a window, sleeping between them.
class MainLoop {
public:
    static int frameRate();
    static void setFrameRate(int framesPerSecond);
    static void setScreenMaySleep(bool maySleep);

    /// Until the window is closed, the process is told to end or the game asks to quit; then runs the quit hooks.
    /// While the window is minimised the app is in the background. Returns the exit code.
    static int run(Display& display);
};

} // namespace engine
