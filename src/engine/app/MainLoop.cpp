/*
 * Drives the game in real time. Each pass empties SDL's event queue, then either steps one frame
 * by the time since the last one or, in the background, waits without stepping. Events become quit
 * requests, pause changes, size updates or input.
 */
#include "engine/app/MainLoop.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A signal only sets a flag that the next look at the queue turns into an event.
constexpr int backgroundPollMilliseconds = 200;

int framesPerSecond = 30;

void setInBackground(bool isInBackground)
{
    if (isInBackground)
        Input::cancelFingers();
    Frame::setAppPaused(isInBackground);
}

void handleWindowEvent(const SDL_WindowEvent& event, Display& display)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return display.syncSize();
    default: return;
    }
}

void handleEvent(const SDL_Event& event, Display& display)
{
    switch (event.type) {
    case SDL_QUIT: return Frame::requestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return setInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return setInBackground(false);
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window, display);
    default: return Input::translate(event, display.windowSize(), Screen::size());
    }
}

} // namespace

int MainLoop::frameRate()
{
    return framesPerSecond;
}

void MainLoop::setFrameRate(int rate)
{
    // At least 1, because `run` divides by it.
    framesPerSecond = std::max(rate, 1);
}

void MainLoop::setScreenMaySleep(bool maySleep)
{
    // Before SDL's video is up this does nothing, and the wish is not kept for later.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

int MainLoop::run(Display& display)
{
    Mesh::setBuildingAside(true);
    auto lastFrame = SteadyClock::now();
    while (!Frame::isQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handleEvent(event, display);

        if (Frame::isAppPaused()) {
            // With a null event SDL leaves what arrived in the queue, for the poll above to
            // handle.
            SDL_WaitEventTimeout(nullptr, backgroundPollMilliseconds);
            // Otherwise the first frame after the pause would be given all the time spent away.
            lastFrame = SteadyClock::now();
            continue;
        }
        const auto now = SteadyClock::now();
        Frame::step(Seconds(now - std::exchange(lastFrame, now)).count());
        // Counted from the frame's start: at 30 a second, a frame that took 10 ms sleeps about 23
        // ms more. One that overran 33 ms does not sleep, and the lost time is not caught up.
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / framesPerSecond));
    }
    Mesh::setBuildingAside(false);
    Frame::quit();
    return Frame::exitCode();
}

} // namespace engine
