#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

/// A band along some points, turned to the viewer, whose width and colour change from its start to its end.
class RibbonRenderer : public Renderer {
public:
    /// `width`, `endWidth`, `startColor`, `endColor`, `sprite`, `additive`, `facing`.
    void describe(Fields& fields) override;

    void setWidths(float start, float end);
    void setColors(Color start, Color end);

    Bounds boundsIn(const Mat4& fromWorld) const override;
    void draw(CameraPass& pass) override;

protected:
    RibbonRenderer();

    virtual std::vector<Vec3> worldPoints() const = 0;

    std::optional<float> m_endWidth;
    std::optional<Color> m_endColor;

private:
    float m_width = 0.2f;
    Color m_startColor;
    Ptr<Sprite> m_sprite;
    float m_additive = 1;
    eFacing m_facing = eFacing::Camera;
};

/// A line through given points.
class LineRenderer : public RibbonRenderer {
public:
    /// `points`, `worldSpace`.
    void describe(Fields& fields) override;

    int pointCount() const { return static_cast<int>(m_points.size()); }
    void setPointCount(int count) { m_points.resize(count); }
    /// Both throw for an index beyond the count.
    Vec3 point(int index) const { return m_points.at(index); }
    void setPoint(int index, Vec3 point) { m_points.at(index) = point; }
    void setPoints(std::vector<Vec3> points) { m_points = std::move(points); }
    /// Otherwise the points are local to the node.
    void setWorldSpace(bool isWorldSpace) { m_isWorldSpace = isWorldSpace; }

private:
    std::vector<Vec3> worldPoints() const override;

    std::vector<Vec3> m_points{Vec3(0), Vec3(0, 0, 1)};
    bool m_isWorldSpace = false;
};

/// A streak over the way its node went in the last moments.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer();

    /// `time`, `minDistance`.
    void describe(Fields& fields) override;

    void clear() { m_marks.clear(); }
    int pointCount() const { return static_cast<int>(m_marks.size()); }

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::vector<Vec3> worldPoints() const override;

    float m_time = 0.4f;
    float m_minDistance = 0.1f;
    /// The oldest first.
    std::vector<Mark> m_marks;
};

} // namespace engine
