/*
 * Paints textures from recipes: a ground colour or gradient with layers of noise, cells, cracks,
 * glow or dots on top. `load` checks a recipe and wraps it in a texture without painting. When the
 * pixels are needed, `Recipe::paint` lays the layers in their order onto a floating-point
 * `Painting` and turns the result into bytes. Noise and cells repeat after a whole number of
 * periods and dots wrap round the edges, so that these patterns can be tiled.
 */
#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/render/geometry/Noise.h"

#include <thread>

namespace engine {
namespace {

ENUM(ePattern, clouds, glow, cracks, cells, spots, stars);

/// A picture in full precision, with the bottom row first.
struct Painting {
    glm::ivec2 size;
    std::vector<Color> pixels;

    /// Wraps round the edges.
    Color& at(glm::ivec2 pixel)
    {
        // The remainder of a negative number is negative, hence the second one: -3 in 256 becomes
        // 253.
        pixel = (pixel % size + size) % size;
        return pixels[pixel.y * size.x + pixel.x];
    }
};

/// One coat of a texture recipe. Places are in 0..1 from the bottom left; lengths are shares of the width.
struct Layer {
    ePattern pattern = ePattern::clouds;
    Color color;
    // `scale` counts the cells across the picture, and `count` the dots of stars and spots.
    int scale = 4, seed = 0, count = 100;
    // `cover` is for clouds; `warp` and `width` are measured in cells.
    float cover = 0.5f, soft = 0.3f, warp = 0.5f, width = 0.08f;
    Vec2 at{0.5f};
    /// The layer fades out towards this distance from `at`; 0 lays it everywhere.
    float radius = 0;
    /// Of stars and spots, in pixels: the smallest and the largest.
    Vec2 size{0.6f, 1.6f};
    bool isAdded = false, isHot = false;

    // The key that names the pattern also holds its colour. The first one found in the order of
    // `ePattern` counts.
    void describe(Fields& fields)
    {
        for (const ePattern candidate : enumValues<ePattern>()) {
            if (const Value* value = fields.take(enumName(candidate))) {
                pattern = candidate;
                color = readAs<Color>(*value, fields.context());
                break;
            }
        }
        // Set before the fields are read, so that the pattern gives the default and `add` can
        // still override it.
        isAdded = pattern == ePattern::glow || pattern == ePattern::stars;
        fields("scale", scale)("seed", seed)("count", count)("cover", cover)("soft", soft)("warp", warp)("width",
                                                                                                         width);
        fields("at", at)("radius", radius)("size", size)("add", isAdded)("hot", isHot);
    }

    void paint(Painting& painting) const
    {
        if (pattern == ePattern::stars || pattern == ePattern::spots)
            paintDots(painting);
        else
            paintField(painting);
    }

private:
    // A hot layer lowers the alpha and leaves the colour; the others change the colour and keep
    // the alpha. Sums may go beyond 1 and are cut off when the bitmap is written.
    void coat(Color& pixel, float amount) const
    {
        amount *= color.a;
        if (isHot)
            pixel.a *= 1 - clamp01(amount);
        else
            pixel = (isAdded ? pixel + color * amount : lerpClamped(pixel, color, amount)).withAlpha(pixel.a);
    }

    /// The distance from the nearest cell's edge, and that cell's own random number.
    Vec2 cellAt(Vec2 point, glm::ivec2 period) const
    {
        float nearest = 9, second = 9, shade = 0;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
            // Wrapped, so that cells beyond an edge get the same points as those at the opposite
            // edge.
            const glm::ivec2 id = (cell % period + period) % period;
            const float distance =
                glm::distance(point, Vec2(cell) + Vec2(hashed(id.x, id.y, seed), hashed(id.x, id.y, seed + 1)));
            // Has to come before `nearest` changes: with 0.5 and 0.8 so far, a distance of 0.3
            // makes 0.5 the second and then 0.3 the nearest.
            second = std::min(second, std::max(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                shade = hashed(id.x, id.y, seed + 2);
            }
        }
        return {second - nearest, shade};
    }

    float strengthAt(Vec2 place, float aspect) const
    {
        // Scaling y by the aspect keeps the fade round in a picture that is not square.
        const float reach = radius > 0 ? glm::length((place - at) * Vec2(1, aspect)) / radius : 0;
        if (reach >= 1)
            return 0;
        const float fade = 1 - glm::smoothstep(0.0f, 1.0f, reach);
        if (pattern == ePattern::glow)
            return fade * fade;

        // The cells must be whole in number, or the pattern would not meet at the edges: a scale
        // of 4 in a picture half as high as wide gives 4 by 2.
        const glm::ivec2 period = glm::max(glm::ivec2(scale, std::round(static_cast<float>(scale) * aspect)), 1);
        Vec2 point = place * Vec2(period);
        // Two noises with different seeds bend x and y independently. They share the period of the
        // pattern, so the edges still meet.
        point += (Vec2(fractalNoise(point, seed + 7, 3, period), fractalNoise(point, seed + 13, 3, period)) - 0.5f)
               * 2.0f * warp;
        if (pattern == ePattern::cells)
            return fade * cellAt(point, period).y;
        // Full on the border between two cells and gone where the difference in distance reaches
        // `width`. The 0.99 keeps the two limits apart when `soft` is 0.
        if (pattern == ePattern::cracks)
            return fade * (1 - glm::smoothstep(width * (0.99f - soft), width, cellAt(point, period).x));
        // With a cover of 0.5 and a softness of 0.3, noise below 0.2 gives nothing and above 0.8
        // the full coat.
        const float edge = 1 - cover, spread = std::max(soft, 0.005f);
        return fade * glm::smoothstep(edge - spread, edge + spread, fractalNoise(point, seed, 5, period));
    }

    /// A large picture is worked out for every other pixel, and blended between. The rows of the field are shared out
    /// between threads: the colony's backdrops would otherwise hold up its first frame.
    void paintField(Painting& painting) const
    {
        const int step = painting.size.x * painting.size.y > 512 * 512 ? 2 : 1;
        // Leaves room for the sample beyond the last pixel, which the blending below may read.
        const glm::ivec2 grid = painting.size / step + 2;
        const float aspect = static_cast<float>(painting.size.y) / static_cast<float>(painting.size.x);
        std::vector<float> field(static_cast<std::size_t>(grid.x * grid.y));
        const auto fillRows = [&](int firstRow, int endRow) {
            for (int i = firstRow * grid.x; i < endRow * grid.x; ++i)
                field[i] = strengthAt(Vec2(i % grid.x * step, i / grid.x * step) / Vec2(painting.size), aspect);
        };
        constexpr int mostThreads = 8;
        const int threadCount = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostThreads);
        const int rowsEach = (grid.y + threadCount - 1) / threadCount;
        {
            // The threads are joined at the end of this block, so the field is finished before it
            // is read. They write to separate rows, and the calling thread takes the first share:
            // 514 rows among 8 make shares of 65, with 59 for the last.
            std::vector<std::jthread> threads;
            for (int firstRow = rowsEach; firstRow < grid.y; firstRow += rowsEach)
                threads.emplace_back(fillRows, firstRow, std::min(firstRow + rowsEach, grid.y));
            fillRows(0, std::min(rowsEach, grid.y));
        }
        for (int y = 0; y < painting.size.y; ++y) {
            const float* below = &field[y / step * grid.x];
            const float* above = &field[(y + step - 1) / step * grid.x];
            for (int x = 0; x < painting.size.x; ++x) {
                // At a step of 1 the four samples are one and the same; at 2 an odd pixel lies
                // between two columns.
                const int left = x / step, right = (x + step - 1) / step;
                coat(painting.pixels[y * painting.size.x + x],
                     (below[left] + below[right] + above[left] + above[right]) / 4);
            }
        }
    }

    // A bright core, joined above a radius of 1.5 by a wide halo and by rays. The rays fade slowly
    // along an axis and fast beside it, which makes a cross.
    static float starlight(Vec2 offset, float radius)
    {
        const Vec2 away = glm::abs(offset) / radius;
        const float squared = glm::dot(away, away);
        const float rays = std::exp(-0.55f * std::max(away.x, away.y) - 3 * std::min(away.x, away.y) * radius / 2);
        return 1.3f * std::exp(-squared) + clamp01(radius - 1.5f) * (0.16f * std::exp(-squared / 12) + 0.7f * rays);
    }

    void paintDots(Painting& painting) const
    {
        Random random(seed);
        const bool isStar = pattern == ePattern::stars;
        for (int dot = 0; dot < count; ++dot) {
            // Braces fix the order in which the two numbers are drawn. Drawing in another order,
            // here or below, would change the pictures of existing recipes.
            const Vec2 center = Vec2{random.value(), random.value()} * Vec2(painting.size);
            // The cube favours small dots: with sizes from 0.6 to 1.6, a draw of 0.5 gives 0.6 +
            // 0.125 = 0.725.
            const float dotRadius = std::lerp(size.x, size.y, std::pow(random.value(), 3.0f));
            const float strength = random.range(0.35f, 1.0f);
            const int reach = static_cast<int>(dotRadius * (isStar ? 8 : 1)) + 2;
            for (int y = -reach; y <= reach; ++y) {
                for (int x = -reach; x <= reach; ++x) {
                    const glm::ivec2 pixel = glm::ivec2(center) + glm::ivec2(x, y);
                    const Vec2 offset = Vec2(pixel) - center;
                    const float amount =
                        isStar ? starlight(offset, dotRadius) : clamp01(dotRadius - glm::length(offset));
                    coat(painting.at(pixel), amount * strength);
                }
            }
        }
    }
};

struct Recipe {
    Vec2 size{256};
    bool isRepeated = false;
    Color color;
    std::optional<Color> topColor;
    std::vector<Layer> layers;

    void describe(Fields& fields)
    {
        fields("size", size)("repeat", isRepeated)("color", color)("topColor", topColor)("layers", layers);
    }

    Bitmap paint() const
    {
        Painting painting{size};
        for (int y = 0; y < painting.size.y; ++y) {
            const Color ground = lerpClamped(color, topColor.value_or(color), static_cast<float>(y) / size.y);
            painting.pixels.insert(painting.pixels.end(), painting.size.x, ground);
        }
        for (const Layer& layer : layers)
            layer.paint(painting);

        Bitmap bitmap(painting.size.x, painting.size.y);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Keeps dark gradients from showing bands.
                const float dither = (hashed(x, y, 0) - 0.5f) / 255;
                // The painting starts with the bottom row and a bitmap with the top one, so the
                // rows are flipped.
                bitmap.set(x, bitmap.height - 1 - y,
                           painting.pixels[y * bitmap.width + x] + Color{dither, dither, dither, 0});
            }
        }
        return bitmap;
    }
};

Ptr<Texture> load(std::string_view path)
{
    const std::optional<Value> source = Assets::readYaml(fmt::format("textures/{}.yaml", path));
    if (!source)
        return nullptr;
    Recipe recipe;
    fromValue(*source, recipe, ReadContext::eUnknownFields::Refuse);
    // The default size passes, so a size that fails was given in the file.
    if (recipe.size != glm::clamp(recipe.size, 1.0f, 2048.0f))
        source->at("size").fail("expected a size from 1 to 2048");
    const glm::ivec2 size = recipe.size;
    const auto wrap = recipe.isRepeated ? Texture::eWrap::Repeat : Texture::eWrap::Clamp;
    // The painter holds a copy of the recipe, since it runs after this function has returned.
    return makePtr<Texture>(size.x, size.y, wrap, [recipe] { return recipe.paint(); });
}

} // namespace

Ptr<Texture> Texture::find(std::string_view path)
{
    static AssetCache<Texture> cache;
    return cache.get(path, [&] { return load(path); });
}

} // namespace engine
