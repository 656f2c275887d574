#pragma once

#include "engine/render/Display.h"

#include <GLES3/gl3.h>

#include <map>

namespace engine {

/// What is known of the one OpenGL context.
class Gl {
public:
    static void contextOpened();
    static void contextClosed();
    /// Differs for each context, and is 0 while there is none.
    static int context();
    /// Whether the context's driver draws on the processor rather than on a graphics card.
    static bool isSoftwareDriver();
    /// Whether a driver that names its renderer so draws on the processor; one in a layer over another names both.
    static bool isSoftwareRenderer(std::string_view renderer);

    static const Display::Statistics& statistics();
    /// Counts from nothing again; the frame before has been finished.
    static void startFrame();
    /// Counts a draw call. A software driver rasterises only what it has been handed, so once enough triangles have
    /// come since the last hand-over, it is handed them, and its threads start while this one prepares the rest. A
    /// graphics card needs no such help, and a tiled one would pay for it with another pass over its tiles.
    static void drew(int triangles);
    static void setCountingByNode(bool isCounting);
    /// While counting by node, adds triangles of a call to the node that they belong to.
    static void drewFor(const Node* node, int triangles);
    /// Limits drawing to a rectangle of pixels, or lifts the limit.
    static void clip(const std::optional<Rect>& pixels);
    /// Points the vertex attribute `index` into the bound buffer. Whole-number types are read as fractions.
    static void attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset);
};

/// Owns one OpenGL name. It may outlive its context, and is then made anew in the next.
class GlObject {
public:
    enum class eKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(eKind kind) : m_kind(kind) {}
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    bool exists() const { return m_context != 0 && m_context == Gl::context(); }
    /// Makes the object if it does not exist.
    GLuint name();

private:
    eKind m_kind;
    GLuint m_name = 0;
    int m_context = 0;
};

/// One variant of shaders/<file>.glsl, which holds both stages and tells them apart by VERTEX and FRAGMENT.
class Program {
public:
    /// Compiles it if need be and makes it current. `defines` are names with a space after each.
    static Program& use(const std::string& file, const std::string& defines);

    void set(const char* uniform, float value);
    void set(const char* uniform, Vec3 value);
    void set(const char* uniform, Vec4 value);
    void set(const char* uniform, Color value) { set(uniform, value.vec4()); }
    void set(const char* uniform, const Mat4& value);

private:
    void link(const std::string& file, const std::string& defines);
    GLint location(const char* uniform);

    GlObject m_object{GlObject::eKind::Program};
    std::map<std::string, GLint, std::less<>> m_locations;
};

/// A colour and a depth buffer to draw into. Its colours have premultiplied alpha.
class Framebuffer {
public:
    /// Draws into a framebuffer for as long as it lives, then finishes the picture and goes back to the one before.
    class Scope {
    public:
        explicit Scope(Framebuffer& target);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Framebuffer& m_target;
        Framebuffer* m_outer;
    };

    Framebuffer(int width, int height, bool isAntialiased);

    /// The one being drawn into; null for the window's own.
    static Framebuffer* inScope();

    bool matches(int width, int height, bool isAntialiased) const;
    bool exists() const { return m_picture.exists(); }
    bool isAntialiased() const { return m_isAntialiased; }
    /// Bounds every clip, clear and resolve while it is in scope, in pixels from its bottom left; none lifts the bound.
    void setRegion(const std::optional<Rect>& pixels) { m_region = pixels; }

    // Both work on the framebuffer in scope.
    static void clear(Color color);
    static void clearDepth();

    void bindTexture();
    /// Covers the framebuffer in scope with this one's picture, its edges' stairs smoothed.
    void drawWithSmoothEdges();
    /// Lays the picture of its region over the same pixels of the framebuffer in scope, which is as large.
    void drawRegionOver();
    Bitmap read();
    void copyToWindow();

private:
    friend class Gl;

    void bind();
    void resolve();
    void copyTo(GLuint from, GLuint to) const;
    /// Draws one triangle over the framebuffer in scope with a program that reads this one's picture.
    void cover(const std::string& program);
    void attach(GlObject& buffer, GLenum format, GLenum attachment) const;

    int m_width, m_height;
    bool m_isAntialiased;
    std::optional<Rect> m_region;
    GlObject m_texture{GlObject::eKind::Texture};
    GlObject m_picture{GlObject::eKind::Framebuffer};
    GlObject m_samples{GlObject::eKind::Framebuffer};
    GlObject m_sampleColors{GlObject::eKind::Renderbuffer};
    GlObject m_depths{GlObject::eKind::Renderbuffer};
};

} // namespace engine
