#pragma once

#include "engine/core/Fields.h"
#include "framework/Framework.h"

namespace engine {
class Node;
}

namespace CorvaneHelper {

/// A closed range of floats.
struct fMinMax {
    float min = 0;
    float max = 0;

    /// From a list cell: one value stands for both ends.
    static fMinMax fromList(const std::vector<float>& values);

    float length() const { return std::abs(max - min); }
    float center() const { return (max + min) * 0.5f; }
    /// A random pick.
    float value() const;
    fMinMax copy() const { return *this; }
    float clamp(float v) const { return v < min ? min : v > max ? max : v; }
    bool isIn(float v) const { return min <= v && v <= max; }
    bool isInMaxExclusive(float v) const { return min <= v && v < max; }
    /// Touching ends count.
    bool isCollision(const fMinMax& other) const;
    float lerp(float t) const { return lerpClamped(min, max, t); }

    void combine(const fMinMax& other) { *this = {std::min(min, other.min), std::max(max, other.max)}; }
    void reduce(float v) { expand(-v); }
    void expand(float v) { *this = {min - v, max + v}; }
    void swap() { std::swap(min, max); }

    bool operator==(const fMinMax&) const = default;
};

/// A closed range of integers.
struct iMinMax {
    int min = 0;
    int max = min;

    /// From a list cell: one value stands for both ends.
    static iMinMax fromList(const std::vector<int>& values);

    int length() const { return max - min; }
    /// A random pick.
    int value() const;
    bool isSingle() const { return min == max; }
    bool isIn(int v) const { return min <= v && v <= max; }
    bool isInMaxExclusive(int v) const { return min <= v && v < max; }
    bool isInMinExclusive(int v) const { return min < v && v <= max; }
    int clamp(int v) const { return v < min ? min : v > max ? max : v; }
    /// `t` counts in whole percent and may leave 0..1.
    int lerp(float t) const;

    bool operator==(const iMinMax&) const = default;
};

/// A box marked by two nodes at opposite corners.
struct gMinMax {
    Ref<Node> min;
    Ref<Node> max;

    /// A random point inside.
    Vec3 position() const;
    Vec3 minPosition() const;
    Vec3 maxPosition() const;

    void describe(Fields& fields);
};

/// The way from one float to another.
struct fRange {
    float start = 0;
    float end = 0;

    /// From a list cell of exactly two values.
    static fRange fromList(const std::vector<float>& values);

    float length() const { return std::abs(end - start); }
    float randValue() const;
    float clamp(float v) const { return v < start ? start : v > end ? end : v; }
    float lerp(float t) const { return lerpClamped(start, end, t); }
    bool isIn(float v, bool isInclusiveStart, bool isInclusiveEnd) const
    {
        return (isInclusiveStart ? v >= start : v > start) && (isInclusiveEnd ? v <= end : v < end);
    }

    bool operator==(const fRange&) const = default;
};

} // namespace CorvaneHelper

namespace engine {
ENGINE_DECLARE_CODEC(CorvaneHelper::fMinMax); // [min, max] or {min: , max: }; saved as the map
ENGINE_DECLARE_CODEC(CorvaneHelper::iMinMax); // likewise
ENGINE_DECLARE_CODEC(CorvaneHelper::fRange);  // [start, end] or {start: , end: }
} // namespace engine
