/*
 * Keeps pictures in memory as bytes and hands them to OpenGL when they are bound. A `Texture` gets
 * its pixels from a bitmap, from `write` or from a painter that runs on first need, and remembers
 * which rows are not uploaded yet. `bind` creates the storage if there is none and uploads those
 * rows, premultiplied, while the copy in memory keeps straight alpha. A `RenderTexture` binds and
 * reads a framebuffer instead, made when it is first asked for.
 */
#include "engine/render/Texture.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/Gl.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

/// An atlas page's sprites have a margin that lasts for this many halvings.
constexpr int clampedMipLevels = 2;
// A repeated picture borders on itself, so it may shrink further: one of 256 pixels goes down to
// 8.
constexpr int repeatedMipLevels = 5;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, which may be null. The pixels are copied once more because a
// surface's rows may be padded, while a bitmap's are tight.
std::optional<Bitmap> takeSurface(SDL_Surface* loaded)
{
    const Surface original(loaded, SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), surface->w * 4);
    return bitmap;
}

// Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
void premultiply(std::vector<std::uint8_t>& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel)
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * bytes[i + 3] + 127) / 255);
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width)
    , height(height)
    , bytes(static_cast<std::size_t>(width) * height * 4)
{
    const std::uint32_t pixel = glm::packUnorm4x8(fill.vec4());
    // The bytes start as zero, so a transparent fill needs no pass.
    for (std::size_t i = 0; pixel != 0 && i < bytes.size(); i += 4)
        std::memcpy(&bytes[i], &pixel, 4);
}

std::optional<Bitmap> Bitmap::decode(std::string_view file)
{
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream)
        return std::nullopt;
    SDL_Surface* surface = IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream)
                         : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                             : nullptr;
    SDL_RWclose(stream);
    return takeSurface(surface);
}

Bitmap Bitmap::fromSvg(const std::string& svg, int width, int height)
{
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    std::optional<Bitmap> bitmap = takeSurface(stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr);
    // Closed before the throw below, which would otherwise leak it.
    if (stream)
        SDL_RWclose(stream);
    if (!bitmap)
        throw std::runtime_error(fmt::format("cannot read the SVG: {}", SDL_GetError()));
    return std::move(*bitmap);
}

Color Bitmap::at(int x, int y) const
{
    // The check covers the index as a whole, so callers must keep `x` within the row themselves.
    const std::uint8_t* pixel = &bytes.at((static_cast<std::size_t>(y) * width + x) * 4);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::set(int x, int y, Color color)
{
    const std::uint32_t pixel = glm::packUnorm4x8(color.vec4());
    std::memcpy(&bytes.at((static_cast<std::size_t>(y) * width + x) * 4), &pixel, 4);
}

// Parts that stick out are clipped, so x and y may be negative. With straight alpha the colours
// are weighted by their share of the result: half over half gives an alpha of 0.75 and a weight of
// 0.5 / 0.75 = 2/3 for the upper one. A clear upper pixel is skipped, which also avoids dividing
// by 0.
void Bitmap::overlay(const Bitmap& top, int x, int y)
{
    for (int row = std::max(y, 0); row < std::min(y + top.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + top.width, width); ++column) {
            const Color over = top.at(column - x, row - y);
            const Color under = at(column, row);
            const float alpha = over.a + under.a * (1 - over.a);
            if (over.a > 0)
                set(column, row, lerpClamped(under, over, over.a / alpha).withAlpha(alpha));
        }
    }
}

void Bitmap::savePng(const std::filesystem::path& file) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

Texture::Texture(int width, int height, eFormat format)
    : m_width(std::max(width, 1))
    , m_height(std::max(height, 1))
    , m_format(format)
    , m_object(std::make_unique<GlObject>(GlObject::eKind::Texture))
{
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height)
{
    m_pixels = std::move(bitmap.bytes);
}

// `paint` must give a picture of this same size, as nothing but its bytes is taken over.
Texture::Texture(int width, int height, eWrap wrap, std::function<Bitmap()> paint) : Texture(width, height)
{
    m_wrap = wrap;
    m_paint = std::move(paint);
}

// Defined here because `GlObject` is an incomplete type in the header.
Texture::~Texture() = default;

void Texture::ensurePixels()
{
    // The painter is cleared before it runs, so one that throws is not run again and the texture
    // is transparent from then on.
    if (m_paint)
        m_pixels = std::exchange(m_paint, nullptr)().bytes;
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height * bytesPerPixel());
}

void Texture::write(int x, int y, int width, int height, const std::uint8_t* pixels)
{
    if (x < 0 || y < 0 || x + width > m_width || y + height > m_height)
        throw std::out_of_range("the block does not fit the texture");
    // Has to come first, or a painter still waiting would later replace the block.
    ensurePixels();
    const int rowBytes = width * bytesPerPixel();
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + row * rowBytes, rowBytes, m_pixels.begin() + ((y + row) * m_width + x) * bytesPerPixel());
    // One range covers all writes since the last upload: rows 100 to 140 and then 20 to 60 make 20
    // to 140.
    m_staleTop = m_staleTop < m_staleBottom ? std::min(m_staleTop, y) : y;
    m_staleBottom = std::max(m_staleBottom, y + height);
}

Bitmap Texture::read()
{
    ensurePixels();
    Bitmap bitmap(m_width, m_height, Color::white);
    if (m_format == eFormat::Rgba)
        bitmap.bytes = m_pixels;
    // The one channel becomes the alpha of a white picture.
    for (std::size_t i = 0; m_format == eFormat::OneChannel && i < m_pixels.size(); ++i)
        bitmap.bytes[i * 4 + 3] = m_pixels[i];
    return bitmap;
}

void Texture::bind()
{
    const bool isNew = !m_object->exists();
    const bool hasMipmaps = m_format == eFormat::Rgba;
    glBindTexture(GL_TEXTURE_2D, m_object->name());
    if (isNew) {
        const bool isRepeated = m_wrap == eWrap::Repeat;
        // An atlas page of 2048 could be halved 11 times but stops at 2, which makes 3 levels.
        const int halvings =
            std::min(std::ilogb(std::max(m_width, m_height)), isRepeated ? repeatedMipLevels : clampedMipLevels);
        glTexStorage2D(GL_TEXTURE_2D, hasMipmaps ? halvings + 1 : 1, hasMipmaps ? GL_RGBA8 : GL_R8, m_width, m_height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, isRepeated ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, isRepeated ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // Fresh storage has no content, so all rows are due, whatever was uploaded to an earlier
        // object.
        m_staleTop = 0;
        m_staleBottom = m_height;
    }
    if (m_staleTop < m_staleBottom)
        uploadStaleRows();
    // Chosen at each bind, so that a change of quality also reaches textures that exist already.
    const GLint mipFilter = Screen::quality() == eQuality::High ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? mipFilter : GL_LINEAR);
}

void Texture::prepare(const std::vector<Texture*>& textures)
{
    std::vector<Texture*> unique;
    for (Texture* texture : textures) {
        // A camera's target would only take video memory before it is drawn into.
        if (texture && !dynamic_cast<RenderTexture*>(texture) && std::ranges::find(unique, texture) == unique.end())
            unique.push_back(texture);
    }
    for (Texture* texture : unique)
        texture->bind();
}

void Texture::uploadStaleRows()
{
    ensurePixels();
    const int rowBytes = m_width * bytesPerPixel();
    // A copy, since `m_pixels` must keep straight alpha for `read` and for the next upload, which
    // would otherwise multiply it a second time.
    std::vector<std::uint8_t> rows(m_pixels.begin() + m_staleTop * rowBytes,
                                   m_pixels.begin() + m_staleBottom * rowBytes);
    const bool isRgba = m_format == eFormat::Rgba;
    if (isRgba)
        premultiply(rows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleTop, m_width, m_staleBottom - m_staleTop, isRgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, rows.data());
    if (isRgba)
        glGenerateMipmap(GL_TEXTURE_2D);
    m_staleTop = m_staleBottom = 0;
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

RenderTexture::~RenderTexture() = default;

Framebuffer& RenderTexture::framebuffer()
{
    // Made on first use, and again after `release` or when the old one no longer exists.
    if (!m_framebuffer || !m_framebuffer->exists())
        m_framebuffer = std::make_unique<Framebuffer>(width(), height(), true);
    return *m_framebuffer;
}

Bitmap RenderTexture::read()
{
    return m_framebuffer && m_framebuffer->exists() ? m_framebuffer->read() : Bitmap(width(), height());
}

void RenderTexture::bind()
{
    framebuffer().bindTexture();
}

void RenderTexture::release()
{
    m_framebuffer.reset();
}

} // namespace engine
