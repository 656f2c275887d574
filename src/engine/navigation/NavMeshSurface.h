#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Node.h"

namespace engine {

/// An outline on the ground round its node: the rectangle `size`, widened on all sides by `radius`. So a size alone
/// is a rectangle and a radius alone is a disc. It turns and scales with the node.
class NavMeshShape : public Component {
public:
    /// The outline as it lies in the world now.
    struct Footprint {
        Vec2 center, right, halfSize;
        float radius = 0;

        /// Negative inside.
        float distanceTo(Vec2 point) const;
        Rect bounds() const;
    };

    void describe(Fields& fields) override;
    Footprint footprint() const;

private:
    Vec2 m_size{0};
    float m_radius = 0;
};

/// Ground that nobody can walk on. Showing or hiding one has the mesh built again; moving one does not.
class NavMeshObstacle : public NavMeshShape {
protected:
    void onEnable() override;
    void onDisable() override;
};

/// The ground that agents walk on, at its node's height, less all obstacles. Of several, the last one shown counts.
class NavMeshSurface : public NavMeshShape {
public:
    /// Null when there is none.
    static NavMeshSurface* current();

    void describe(Fields& fields) override;

    /// At once. Without this call the mesh is built when it is first needed.
    void build();
    const NavMesh& mesh();
    float height() const { return node().position().y; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class NavMeshObstacle;

    static void forgetMeshes();

    float m_cellSize = 0.25f;
    float m_clearance = 0.4f; ///< Kept between an agent's centre and any obstacle.
    std::unique_ptr<NavMesh> m_mesh;
};

} // namespace engine
