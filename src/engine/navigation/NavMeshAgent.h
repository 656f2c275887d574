#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Node.h"

namespace engine {

/// Walks its node along a path over the current `NavMeshSurface`, round other agents, and keeps it on the ground.
/// Standing agents give way a little unless their speed is 0. Away from any mesh it leaves the node alone.
class NavMeshAgent : public Component {
public:
    /// Moves every agent by one frame of scaled time.
    static void stepAll();

    void describe(Fields& fields) override;

    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    /// A stopped agent keeps its path.
    bool isStopped() const { return m_isStopped; }
    void setStopped(bool isStopped) { m_isStopped = isStopped; }
    Vec3 velocity() const { return {m_velocity.x, 0, m_velocity.y}; }

    /// Drops the path and puts the node on the mesh near `position`; if there is none, at `position`, with false.
    bool warp(Vec3 position);
    /// A destination just off the mesh is moved onto it. Invalid when either end is far off, or there is no mesh.
    NavMeshPath calculatePath(Vec3 destination);
    void setPath(const NavMeshPath& path);
    void resetPath();
    /// False again on arrival.
    bool hasPath() const { return !m_corners.empty(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    class Crowd;

    /// Finds the node on the mesh, also after other code has moved it.
    bool findPlace(const NavMesh& mesh);
    void dropPassedCorners(const NavMesh& mesh, float stride);
    void moveNode(float groundHeight, float deltaTime);
    bool isWalking() const { return hasPath() && !m_isStopped && m_speed > 0; }

    float m_radius = 0.5f;
    float m_speed = 3.5f;
    float m_acceleration = 30;
    float m_turnSpeed = 540; ///< Degrees a second; 0 leaves the turning to other code.
    bool m_isStopped = false;

    std::vector<Vec2> m_corners; ///< The destination first, the next corner last.
    Vec2 m_velocity{0};
    std::optional<NavMesh::Place> m_place;
    int m_meshId = 0;
    Vec3 m_nodePosition{0}; ///< Where the node was when `m_place` was set.
};

} // namespace engine
