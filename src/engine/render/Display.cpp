/*
 * Opens one SDL window or offscreen target with an OpenGL ES 3 context and draws the cameras into
 * it. A function registered for the frame's drawing phase calls draw() on the open display, which
 * renders the cameras into a picture, keeps the statistics and then presents the picture. The
 * world may take a detour through a second framebuffer to have its edges filtered, in which case
 * the interface is drawn on top afterwards. The context must be open before anything is drawn, and
 * a failed opening is undone by the constructor itself.
 */
#include "engine/render/Display.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

#include <SDL.h>

namespace engine {
namespace {

/// Of the desktop; the rest is left for the window's frame.
constexpr float largestWindowShare = 0.92f;

Display* openDisplay = nullptr;

void drawFrame()
{
    if (openDisplay && openDisplay->isDrawing())
        openDisplay->draw();
}

[[maybe_unused]] const bool isAdded = Frame::addSystem(ePhase::Drawing, drawFrame);

[[noreturn]] void failWithCause(std::string_view message)
{
    throw std::runtime_error(fmt::format("{} ({})", message, SDL_GetError()));
}

glm::ivec2 fitToDesktop(Vec2 size)
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    // The tighter side decides, and the 1 keeps a small window from being enlarged. On a usable
    // desktop of 1920 by 1080, a size of 720 by 1280 gives room of 2.45 and 0.776, so the window
    // becomes 559 by 994.
    const Vec2 room = Vec2(desktop.w, desktop.h) * largestWindowShare / size;
    return glm::round(size * std::min({room.x, room.y, 1.0f}));
}

/// Finding no desktop, SDL falls back on a driver that shows nothing.
bool isInvisibleFallback()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Without the overlays, which their own camera draws.
std::vector<Ref<Camera>> camerasByDepth()
{
    std::vector<Ref<Camera>> cameras(Camera::all().begin(), Camera::all().end());
    for (const Camera* camera : Camera::all()) {
        // An overlay is drawn by the camera that lists it; left in this list, it would be drawn a
        // second time.
        for (const Ref<Camera>& overlay : camera->overlays())
            std::erase(cameras, overlay);
    }
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth(); });
    return cameras;
}

void drawStack(const Camera& camera, bool isOverlay)
{
    // The window's picture is made opaque, while a texture keeps the background's alpha. An
    // overlay clears depth alone: the colours beneath it stay, yet nothing beneath can hide it.
    if (!isOverlay && camera.clear() == Camera::eClear::Color)
        Framebuffer::clear(camera.targetTexture() ? camera.background() : camera.background().withAlpha(1));
    else
        Framebuffer::clearDepth();
    guarded([&] { CameraPass(camera, Lighting::scene()).drawScene(); });
    // Overlays go one level deep: the overlays of an overlay are not drawn.
    if (isOverlay)
        return;
    for (const Ref<Camera>& overlay : camera.overlays()) {
        if (overlay && overlay->isActiveAndEnabled())
            drawStack(*overlay, true);
    }
}

} // namespace

Display::Display(const Options& options) : m_isOffscreen(options.isOffscreen), m_isDrawing(!options.isOffscreen)
{
    if (openDisplay)
        throw std::logic_error("a display is open already");
    if (m_isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads an offscreen display's events, so a signal must keep its usual meaning.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        failWithCause("There is no display to open a window on");
    // No destructor runs for a constructor that throws, so what open() had already made is
    // released here. The global pointer is set last and stays null after a failure, which lets a
    // later attempt get past the check above.
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
    openDisplay = this;
}

void Display::open(const Options& options)
{
    if (!m_isOffscreen && isInvisibleFallback())
        throw std::runtime_error("There is no display to open a window on");
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 wanted(options.width, options.height);
    const glm::ivec2 size = m_isOffscreen ? wanted : fitToDesktop(wanted);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window)
        m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        failWithCause("This device's graphics driver does not offer OpenGL ES 3");
    SDL_SetWindowMinimumSize(m_window, size.x / 4, size.y / 4);
    SDL_GL_SetSwapInterval(0);
    Gl::contextOpened();
    // An offscreen display keeps this size, as syncSize() returns at once for it; a window's is
    // replaced by its size in pixels.
    Screen::setSize(size.x, size.y);
    syncSize();
}

Display::~Display()
{
    close();
    openDisplay = nullptr;
}

void Display::close()
{
    m_picture.reset();
    Gl::contextClosed();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::current()
{
    return openDisplay;
}

void Display::syncSize()
{
    if (m_isOffscreen)
        return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    Screen::setSize(width, height);
}

Vec2 Display::windowSize() const
{
    int width = 1, height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

void Display::draw()
{
    Gl::startFrame();
    drawCameras();
    // Taken before present(), so the copy to the window is not counted.
    m_statistics = Gl::statistics();
    present();
}

void Display::setCountingByNode(bool isCounting)
{
    Gl::setCountingByNode(isCounting);
}

eAntialiasing Display::antialiasingFor(eQuality quality, bool isSoftwareDriver)
{
    if (quality == eQuality::Low)
        return eAntialiasing::None;
    return quality == eQuality::Medium && isSoftwareDriver ? eAntialiasing::EdgeFilter : eAntialiasing::Multisample;
}

void Display::drawCameras()
{
    std::vector<Ref<Camera>> cameras = camerasByDepth();
    // Textures come first, whatever their cameras' depth, so that the cameras drawn below can show
    // this frame's picture in them.
    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture()) {
            const Framebuffer::Scope scope(camera->targetTexture()->framebuffer());
            drawStack(*camera, false);
        }
    }
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->targetTexture() != nullptr; });

    // The cameras after the main one draw the interface, whose text and sprites are smooth already.
    const Ref<Camera> main = Camera::main();
    // Not found when there is no main camera, or when it draws to a texture or is another camera's
    // overlay.
    const auto mainCamera = std::ranges::find(cameras, main);
    eAntialiasing antialiasing = antialiasingFor(Screen::quality(), Gl::isSoftwareDriver());
    if (main && !main->isAntialiased())
        antialiasing = eAntialiasing::None;
    else if (antialiasing == eAntialiasing::EdgeFilter && mainCamera == cameras.end())
        antialiasing = eAntialiasing::Multisample;
    m_antialiasing = antialiasing;
    // With cameras A, main and B in depth order, A and main make up the world and B the interface.
    // Without a main camera all of them count as world, which is why the edge filter was ruled out
    // above: it would treat the interface too.
    const auto afterWorld = mainCamera == cameras.end() ? cameras.end() : mainCamera + 1;

    const auto prepare = [](std::unique_ptr<Framebuffer>& framebuffer, bool isMultisampled) {
        if (!framebuffer || !framebuffer->matches(Screen::width(), Screen::height(), isMultisampled))
            framebuffer = std::make_unique<Framebuffer>(Screen::width(), Screen::height(), isMultisampled);
    };
    prepare(m_picture, antialiasing == eAntialiasing::Multisample);
    if (antialiasing == eAntialiasing::EdgeFilter)
        prepare(m_world, false);
    else
        m_world.reset();

    // A model in a window multisamples itself where the world's edges are filtered.
    const auto drawInterface = [&] {
        for (auto camera = afterWorld; camera != cameras.end(); ++camera)
            drawStack(**camera, false);
    };
    {
        const Framebuffer::Scope scope(m_world ? *m_world : *m_picture);
        Framebuffer::clear(Color::black);
        for (auto camera = cameras.begin(); camera != afterWorld; ++camera)
            drawStack(**camera, false);
        if (!m_world)
            drawInterface();
    }
    if (!m_world)
        return;
    const Framebuffer::Scope scope(*m_picture);
    m_world->drawWithSmoothEdges();
    drawInterface();
}

void Display::present()
{
    if (m_isOffscreen) {
        // With no swap to end the frame, this waits until the graphics commands are done.
        glFinish();
    } else {
        m_picture->copyToWindow();
        SDL_GL_SwapWindow(m_window);
    }
}

Bitmap Display::capture()
{
    // Drawing afresh makes this work while drawing is off, and ensures that the picture exists
    // before it is read.
    draw();
    return m_picture->read();
}

} // namespace engine
