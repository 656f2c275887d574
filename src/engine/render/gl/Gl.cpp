/*
 * Keeps the state shared by all drawing through OpenGL: which context is open, which framebuffer
 * is in scope and what the frame has drawn so far. GL objects are made when their name is first
 * asked for and remember the context they belong to, so after a new context opens they count as
 * missing and are made again. Programs build on this, compiling each variant on first use.
 * Framebuffers nest through Scope, which binds the target, resolves its samples at the end and
 * returns to the outer one. Gl::clip ties in with them, since it also applies the region of the
 * framebuffer in scope.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr int antialiasingSamples = 4;
/// Enough to keep the driver's threads busy; each hand-over costs it a pass over the picture's tiles.
constexpr int trianglesPerHandOver = 12'000;

// Only ever counts up, so a number is not given to two contexts and an object of a closed one
// cannot pass for one of the present.
int contextsOpened = 0;
int currentContext = 0;
bool isSoftware = false;
bool isCountingByNode = false;
Display::Statistics frameStatistics;
int trianglesNotHandedOver = 0;
// Changed only by Framebuffer::Scope, and null outside every scope. Gl::clip reads it to find the
// region that bounds drawing.
Framebuffer* framebufferInScope = nullptr;

std::string shaderText(const std::string& file)
{
    const std::optional<std::string> text = Assets::readText("shaders/" + file + ".glsl");
    if (!text)
        throw std::runtime_error("the shader " + file + " is missing");
    return *text;
}

// Builds the source in a fixed order: `#version` has to come first, and the defines must stand
// before the file's text that tests them. "UNLIT TEXTURED " becomes two `#define` lines, and the
// trailing space adds nothing.
void attachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines)
{
    std::string source = "#version 300 es\nprecision highp float;\n";
    source +=
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
    std::istringstream names(defines);
    for (std::string name; names >> name;)
        source += "#define " + name + '\n';
    // Restarts the numbering, so that line numbers in the compiler's log match the file and not
    // the text with the lines put before it.
    source += "#line 1\n" + shaderText(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes when the program lets
    // go of it. Doing this before the check means that a failed compilation leaves no loose shader
    // behind.
    glDeleteShader(shader);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("shaders/{}.glsl: {}", file, log.data()));
}

/// Light that was added over nothing has no alpha of its own: it gets as much as it needs to show.
void unpremultiply(std::uint8_t* pixel)
{
    // Alpha becomes the largest of the four bytes, so no channel exceeds it and the division below
    // stays within 255. Added light of (100, 50, 0, 0) becomes (255, 127, 0, 100). A pixel of
    // zeros skips the division and stays zero.
    const int alpha = *std::max_element(pixel, pixel + 4);
    for (int channel = 0; alpha > 0 && channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * 255 / alpha);
    pixel[3] = static_cast<std::uint8_t>(alpha);
}

} // namespace

void Gl::contextOpened()
{
    // The number has to be set before any object is made, as GlObject::name() refuses to work
    // while it is 0.
    currentContext = ++contextsOpened;
    isSoftware = isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by their alpha. A colour with alpha 0 is then purely
    // added to what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets rows of pixels follow one another without padding to four bytes, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

void Gl::contextClosed()
{
    currentContext = 0;
}

int Gl::context()
{
    return currentContext;
}

bool Gl::isSoftwareDriver()
{
    return isSoftware;
}

bool Gl::isSoftwareRenderer(std::string_view renderer)
{
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](std::string_view name) { return renderer.find(name) != renderer.npos; });
}

const Display::Statistics& Gl::statistics()
{
    return frameStatistics;
}

void Gl::startFrame()
{
    frameStatistics = {};
    trianglesNotHandedOver = 0;
}

void Gl::drew(int triangles)
{
    ++frameStatistics.drawCalls;
    frameStatistics.triangles += triangles;
    trianglesNotHandedOver += triangles;
    // With calls of 5,000 triangles, the third brings the sum to 15,000, so it flushes and the
    // count starts again from 0.
    if (isSoftware && trianglesNotHandedOver >= trianglesPerHandOver) {
        glFlush();
        trianglesNotHandedOver = 0;
        ++frameStatistics.handOvers;
    }
}

void Gl::drewFor(const Node* node, int triangles)
{
    if (isCountingByNode && triangles > 0)
        frameStatistics.trianglesByNode[node] += triangles;
}

void Gl::setCountingByNode(bool isCounting)
{
    isCountingByNode = isCounting;
}

void Gl::clip(const std::optional<Rect>& pixels)
{
    std::optional<Rect> bound = pixels;
    // A limit asked for inside a region is cut down to what both share: 10 to 50 within a region
    // of 20 to 100 leaves 20 to 50. Without a limit the region alone holds, and without either the
    // scissor test goes off.
    if (const std::optional<Rect>& region = framebufferInScope ? framebufferInScope->m_region : std::nullopt)
        bound = pixels ? Rect{glm::max(pixels->min, region->min), glm::min(pixels->max, region->max)} : *region;
    if (!bound) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    constexpr float farOutside = 1e6f;
    // Clamped before the conversion, as a float too large for an int has no defined result. Both
    // corners are rounded, rather than a corner and a size, so rectangles that share an edge
    // neither overlap nor leave a gap.
    const glm::ivec2 corner(glm::round(glm::clamp(bound->min, 0.0f, farOutside)));
    // Rectangles that do not meet would give a negative size, which glScissor rejects; 0 makes it
    // draw nothing.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::clamp(bound->max, 0.0f, farOutside))) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Gl::attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    // Types other than float are normalised: an unsigned byte of 255 reaches the shader as 1.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

GlObject::~GlObject()
{
    // A name from an earlier context is not deleted, because in the present one the same number
    // may belong to another object.
    if (!exists())
        return;
    switch (m_kind) {
    case eKind::Texture: glDeleteTextures(1, &m_name); break;
    case eKind::Buffer: glDeleteBuffers(1, &m_name); break;
    case eKind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
    case eKind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
    case eKind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
    case eKind::Program: glDeleteProgram(m_name); break;
    }
}

GLuint GlObject::name()
{
    if (exists())
        return m_name;
    if (Gl::context() == 0)
        throw std::logic_error("drawing needs an open display");
    switch (m_kind) {
    case eKind::Texture: glGenTextures(1, &m_name); break;
    case eKind::Buffer: glGenBuffers(1, &m_name); break;
    case eKind::VertexArray: glGenVertexArrays(1, &m_name); break;
    case eKind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case eKind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case eKind::Program: m_name = glCreateProgram(); break;
    }
    m_context = Gl::context();
    return m_name;
}

Program& Program::use(const std::string& file, const std::string& defines)
{
    static std::map<std::pair<std::string, std::string>, Program> programs;
    // The map's entries stay where they are as it grows, so the reference returned remains valid.
    Program& program = programs[{file, defines}];
    if (!program.m_object.exists())
        program.link(file, defines);
    glUseProgram(program.m_object.name());
    return program;
}

void Program::link(const std::string& file, const std::string& defines)
{
    // Locations belong to a linked program, and those found in an earlier context may not fit the
    // new one.
    m_locations.clear();
    attachStage(m_object.name(), GL_VERTEX_SHADER, file, defines);
    attachStage(m_object.name(), GL_FRAGMENT_SHADER, file, defines);
    glLinkProgram(m_object.name());
    GLint isLinked = 0;
    glGetProgramiv(m_object.name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(m_object.name(), log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("shaders/{}.glsl: {}", file, log.data()));
    }
}

GLint Program::location(const char* uniform)
{
    auto found = m_locations.find(uniform);
    // A uniform that the variant lacks is remembered as -1, which glUniform ignores. Callers may
    // thus set values that only some variants use. The setters write to the current program, so
    // `use` must have chosen this one last.
    if (found == m_locations.end())
        found = m_locations.emplace(uniform, glGetUniformLocation(m_object.name(), uniform)).first;
    return found->second;
}

void Program::set(const char* uniform, float value)
{
    glUniform1f(location(uniform), value);
}

void Program::set(const char* uniform, Vec3 value)
{
    glUniform3fv(location(uniform), 1, &value.x);
}

void Program::set(const char* uniform, Vec4 value)
{
    glUniform4fv(location(uniform), 1, &value.x);
}

void Program::set(const char* uniform, const Mat4& value)
{
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

Framebuffer::Scope::Scope(Framebuffer& target) : m_target(target), m_outer(std::exchange(framebufferInScope, &target))
{
    target.bind();
}

Framebuffer::Scope::~Scope()
{
    // Resolved while the target is still in scope, because a blit obeys the scissor: with the
    // outer framebuffer in scope, that one's region would cut the copy. Scopes must end in the
    // reverse order of their start.
    m_target.resolve();
    framebufferInScope = m_outer;
    if (m_outer)
        m_outer->bind();
}

Framebuffer::Framebuffer(int width, int height, bool isAntialiased)
    : m_width(width)
    , m_height(height)
    , m_isAntialiased(isAntialiased)
{
    bindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.name(), 0);
    if (isAntialiased) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_samples.name());
        attach(m_sampleColors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Joins whichever framebuffer was bound last: the one with samples if there is antialiasing,
    // else the picture itself. The depth buffer's sample count must match that of the colours
    // beside it.
    attach(m_depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);

    // New storage has undefined contents. The scope clears it, resolves the clear into the texture
    // and then binds the outer framebuffer again, if there is one.
    const Scope scope(*this);
    clear({0, 0, 0, 0});
}

void Framebuffer::attach(GlObject& buffer, GLenum format, GLenum attachment) const
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_isAntialiased ? antialiasingSamples : 0, format, m_width,
                                     m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

Framebuffer* Framebuffer::inScope()
{
    return framebufferInScope;
}

bool Framebuffer::matches(int width, int height, bool isAntialiased) const
{
    return exists() && width == m_width && height == m_height && isAntialiased == m_isAntialiased;
}

void Framebuffer::clear(Color color)
{
    // glClear obeys both the scissor and the depth mask, so leftovers from earlier drawing would
    // make it miss pixels or depths.
    Gl::clip(std::nullopt);
    glDepthMask(GL_TRUE);
    // Premultiplied like everything drawn: (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Framebuffer::clearDepth()
{
    Gl::clip(std::nullopt);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Framebuffer::bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_isAntialiased ? m_samples.name() : m_picture.name());
    glViewport(0, 0, m_width, m_height);
}

void Framebuffer::bindTexture()
{
    glBindTexture(GL_TEXTURE_2D, m_texture.name());
}

void Framebuffer::drawWithSmoothEdges()
{
    Gl::clip(std::nullopt);
    // The picture replaces what is below instead of blending with it, and the depths are cleared
    // after so that later drawing is not hidden by earlier depths.
    glDisable(GL_BLEND);
    cover("EdgeFilter");
    clearDepth();
}

void Framebuffer::drawRegionOver()
{
    Gl::clip(m_region);
    glEnable(GL_BLEND);
    cover("Overlay");
}

void Framebuffer::cover(const std::string& program)
{
    // Has no attributes, so the shader must work out the three corners by itself. Depth test and
    // culling are left off afterwards; whoever draws next sets what it needs.
    static GlObject noVertices(GlObject::eKind::VertexArray);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    bindTexture();
    Program::use(program, "");
    glBindVertexArray(noVertices.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Gl::drew(1);
    Gl::drewFor(nullptr, 1);
}

void Framebuffer::copyTo(GLuint from, GLuint to) const
{
    Gl::clip(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A multisampled picture is resolved only where it was drawn.
    const glm::ivec2 corner = m_region ? glm::ivec2(glm::floor(m_region->min)) : glm::ivec2(0);
    const glm::ivec2 end = m_region ? glm::ivec2(glm::ceil(m_region->max)) : glm::ivec2(m_width, m_height);
    // Source and target rectangles are the same, which OpenGL ES demands when it resolves samples.
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Framebuffer::resolve()
{
    if (m_isAntialiased)
        copyTo(m_samples.name(), m_picture.name());
}

void Framebuffer::copyToWindow()
{
    copyTo(m_picture.name(), 0);
}

Bitmap Framebuffer::read()
{
    // Reads the resolved picture, so an antialiased framebuffer must have left its scope before
    // its latest drawing shows here.
    Bitmap bitmap(m_width, m_height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_picture.name());
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());

    const auto row = [&](int y) { return bitmap.bytes.data() + y * m_width * 4; };
    // OpenGL gives the bottom row first. Swapping up to half the height turns the picture over in
    // place; of five rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < m_height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(m_height - 1 - y));
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4)
        unpremultiply(&bitmap.bytes[i]);
    return bitmap;
}

} // namespace engine
