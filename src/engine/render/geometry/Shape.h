#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A surface of convex faces that share their corners.
struct Shape {
    static constexpr int flat = -1;

    struct Face {
        std::vector<int> corners;
        /// Faces of one group are shaded as one smooth surface.
        int group = flat;
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;

    /// Points outwards; its length is twice the face's area.
    Vec3 areaNormal(const Face& face) const;
    void flipFaces();

    // All are centred on the origin, with their axis along y, unless they say otherwise.
    static Shape box(Vec3 size, float bevel);
    /// Turns an outline of (radius, height) points about y. Its ends are closed, unless they meet and make a ring.
    /// It is shaded smoothly across each bend of less than `creaseDegrees`.
    static Shape lathe(std::vector<Vec2> outline, int sides, float creaseDegrees);
    /// Lies in x and z. An arc of less than 360 degrees is centred on +z.
    static Shape torus(float radius, float thickness, float arcDegrees, int steps, int sides);
    /// Along a path, with a radius for each of its points.
    static Shape tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides);
    /// An outline in x and y, which need not be convex, thickened along z.
    static Shape extrusion(std::vector<Vec2> outline, float depth, float bevel);
    /// Stands on the origin.
    static Shape crystal(float radius, float height, int sides, int seed);
    /// About 1 in radius.
    static Shape rock(float roughness, int seed, bool isFine);
    /// Hills in x and z round a level `clearing` at height 0.
    static Shape terrain(Vec2 size, float cellSize, float height, Vec2 clearing, int seed);
    /// In x and y, facing -z.
    static Shape quad(Vec2 size);
};

} // namespace engine
