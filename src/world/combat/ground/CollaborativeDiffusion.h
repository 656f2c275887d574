#pragma once

#include "data/enums/Unit.h"
#include "framework/core/Singleton.h"

namespace orefall {

/// A grid for each side, centred on the origin, of where its characters stand or are heading. It spreads attackers
/// around a target.
class CollaborativeDiffusionPathFinder : public MonoSingleton<CollaborativeDiffusionPathFinder> {
public:
    /// The weight that one stamp added to one node.
    struct Diffusion {
        int index = 0;
        int weight = 0;
    };
    using Diffusions = std::vector<Diffusion>;

    void describe(Fields& fields) override;

    /// Empties both grids.
    void initialize() { clearDiffusions(); }
    void clearDiffusions();

    /// Stamps a disc, and gives what `releaseDiffusions` needs to take it away again.
    Diffusions setDiffusion(eTeam team, Vec3 position, float radius);
    void releaseDiffusions(eTeam team, const Diffusions& diffusions);
    /// The mean over the occupied nodes of the disc only.
    int getAvgDiffusion(eTeam team, Vec3 position, float radius) const;
    bool isEnableMovePosition(int diffusion) const { return diffusion < m_enableMoveMinDiffusion; }

    /// The first free spot, or else the emptiest, of a few at `range` around the target. An attacker whose range is
    /// short for its size gets `wanted`.
    Vec3 findEnableMovePosition3(eTeam team, Vec3 target, Vec3 wanted, float attackerRadius, float range) const;

protected:
    void onCreate() override;

private:
    /// Visits each node with its index and its place across the disc, from 0 to 1 on both axes.
    template <class Visit>
    void forEachNodeInDisc(Vec3 position, float radius, Visit visit) const;
    /// Whether a node lies in the disc of that diameter, counted in nodes.
    static bool isInnnerCircles(glm::ivec2 offset, int span);
    std::vector<int>* nodesOf(eTeam team);

    int m_nodeWidth = 0;
    int m_nodeHeight = 0;
    float m_nodeSize = 0.25f;
    int m_defaultDiffusion = 100;
    int m_enableMoveMinDiffusion = 50;
    Curve m_diffusionCurve;
    Vec3 m_startPosition{0};
    std::vector<int> m_nodes;
    std::vector<int> m_EnemyNodes;
};

/// One character's stamp on its side's grid. It does nothing where there is no grid, as in the colony.
class CollaborativeDiffusionAgent {
public:
    void initialize(eTeam team, std::string name, Vec3 position, float radius);
    /// Moves the stamp.
    void setDiffusion3(eTeam team, Vec3 position, float radius);
    void setDiffusion2(eTeam team, Vec2 position, float radius)
    {
        setDiffusion3(team, {position.x, 0, position.y}, radius);
    }
    void releaseDiffusion(eTeam team);

private:
    std::string m_name;
    CollaborativeDiffusionPathFinder::Diffusions m_diffusions;
    Vec3 m_agentPosition{0};
};

} // namespace orefall
