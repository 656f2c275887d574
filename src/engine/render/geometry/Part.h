#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/geometry/Shape.h"

namespace engine {

/// One line of a mesh's `parts`: a primitive or a group, with its look, its place and its copies. See docs/models.md.
struct Part {
    /// A group's members start from the group's look.
    struct Look {
        Color color;
        std::optional<Color> topColor;
        float glow = 0, heat = 0, gloss = 0.3f;
        bool isFlat = false;
    };

    /// `pixel` is the size of a pixel in the shape's own units: what is smaller need not be made.
    using MakeShape = std::function<Shape(float pixel, int seed)>;

    /// Throws `DataError`.
    static Part readGroup(const Value& parts);

    /// Empty for a group.
    MakeShape makeShape;
    std::vector<Part> members;
    Look look;
    /// How much each face's brightness varies by chance.
    float mottle = 0;
    /// A quad shows a texture once; on everything else it lies across x and z.
    bool isPicture = false;
    int seed = 0;

    Vec2 taper{1}, nose{1}, lean{0};
    /// One for each copy.
    std::vector<Mat4> placements{Mat4(1)};
};

/// Merges a part and all below it. `pixel` is the size of a pixel in the mesh's units. Given an area in x and z, only
/// the copies of the root's members that stand in it are made, each as it would be among all.
MeshData buildMesh(const Part& root, float pixel, const Rect* area = nullptr);

} // namespace engine
