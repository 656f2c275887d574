#pragma once

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <map>

struct SDL_Window;

namespace engine {

class Node;

/// The window, or the offscreen picture, that frames are drawn to. There is at most one; without it nothing is drawn.
class Display {
public:
    struct Options {
        std::string title;
        /// A window is made smaller, keeping its shape, until it fits the desktop.
        int width = 720, height = 1280;
        bool isOffscreen = false;
    };

    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// How often a software driver was given what was drawn so far, to rasterise while the rest is prepared.
        int handOvers = 0;
        /// Only while `setCountingByNode` is on: the triangles of each node's meshes, sprites, particles and lines,
        /// and of an overlay's quads. What the picture's own passes draw is counted for no node.
        std::map<const Node*, int> trianglesByNode;
    };

    /// Sets the screen's size. Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Display(const Options& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Null when none is open.
    static Display* current();
    /// A software driver pays for multisampling in every sample of every mesh, where the filter costs one pass over
    /// the picture; a graphics card multisamples all but free.
    static eAntialiasing antialiasingFor(eQuality quality, bool isSoftwareDriver);

    /// Whether the statistics tell which node drew what; off at first, as it costs a little on every draw call.
    static void setCountingByNode(bool isCounting);

    /// Whether each frame is drawn: at first, on for a window and off for an offscreen display.
    void setDrawing(bool isDrawing) { m_isDrawing = isDrawing; }
    bool isDrawing() const { return m_isDrawing; }

    /// Draws the tree as it stands, whether or not drawing is on, and waits for the picture to be finished.
    void draw();
    /// Draws likewise and reads the picture back.
    Bitmap capture();
    /// Of the last drawing.
    Statistics statistics() const { return m_statistics; }
    /// How the last drawing smoothed the world's edges.
    eAntialiasing antialiasing() const { return m_antialiasing; }

    /// Gives the screen the window's size. Call it when the window reports a new one.
    void syncSize();
    /// In the points that mouse events count, which may be larger than pixels.
    Vec2 windowSize() const;

private:
    void open(const Options& options);
    void close();
    void drawCameras();
    void present();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_isOffscreen;
    bool m_isDrawing;
    std::unique_ptr<Framebuffer> m_picture;
    /// The world before its edges are filtered into the picture; empty unless they are.
    std::unique_ptr<Framebuffer> m_world;
    Statistics m_statistics;
    eAntialiasing m_antialiasing = eAntialiasing::None;
};

} // namespace engine
