#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

#include <filesystem>
#include <functional>

namespace engine {

class Framebuffer;

/// Pixels in memory: red, green, blue and straight alpha, a byte each, the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// A PNG or JPEG file's content; none when it is neither.
    static std::optional<Bitmap> decode(std::string_view file);
    /// Throws when the text is no SVG.
    static Bitmap fromSvg(const std::string& svg, int width, int height);

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
    /// Lays `top` over this picture, with its top left corner at (x, y).
    void overlay(const Bitmap& top, int x, int y);
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

/// A picture that can be drawn with. Nothing is painted or uploaded before it is first drawn or prepared.
class Texture {
public:
    enum class eFormat { Rgba, OneChannel };
    enum class eWrap { Clamp, Repeat };

    /// textures/<path>.yaml, a recipe (see docs/models.md); none when there is no such file.
    static Ptr<Texture> find(std::string_view path);

    /// Transparent until written to.
    Texture(int width, int height, eFormat format = eFormat::Rgba);
    explicit Texture(Bitmap bitmap);
    Texture(int width, int height, eWrap wrap, std::function<Bitmap()> paint);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Vec2 size() const { return {m_width, m_height}; }
    /// The texture coordinates of the picture's bottom left (`min`) and top right corner. The pixel (x, y), counted
    /// from the top left as in `write`, is at (x / width, y / height).
    virtual Rect uv() const { return {{0, 1}, {1, 0}}; }

    /// Replaces a block whose top left pixel is (x, y): tight rows, the top one first, four bytes or one to a pixel.
    void write(int x, int y, int width, int height, const std::uint8_t* pixels);
    virtual Bitmap read();

    /// Makes this the texture that shaders sample, with premultiplied alpha. Needs an open display.
    virtual void bind();
    /// Paints and uploads each of them once, so that the frame that first draws them does not. Needs an open display.
    static void prepare(const std::vector<Texture*>& textures);

private:
    int bytesPerPixel() const { return m_format == eFormat::Rgba ? 4 : 1; }
    void ensurePixels();
    void uploadStaleRows();

    int m_width, m_height;
    eFormat m_format = eFormat::Rgba;
    eWrap m_wrap = eWrap::Clamp;
    std::function<Bitmap()> m_paint;
    std::vector<std::uint8_t> m_pixels;
    int m_staleTop = 0, m_staleBottom = 0;
    std::unique_ptr<class GlObject> m_object;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    Rect uv() const override { return {{0, 0}, {1, 1}}; }
    /// Transparent when nothing has been drawn.
    Bitmap read() override;
    void bind() override;
    /// Gives its video memory back until it is next drawn into.
    void release();

    Framebuffer& framebuffer();

private:
    std::unique_ptr<Framebuffer> m_framebuffer;
};

} // namespace engine
