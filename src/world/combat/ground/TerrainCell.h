#pragma once

#include "data/enums/Unit.h"
#include "engine/core/Math.h"
#include "framework/core/Uuid.h"

namespace orefall {

/// What stands on a leaf of the ground.
ENUM(ePathNode, None, Prop, StorageFacility);

/// A square of the ground quadtree. A leaf lists who stands in it; every cell counts each side in its whole subtree.
class TerrainCell {
public:
    struct Member {
        eEntity type;
        Uuid uuid;
        eTeam team;

        auto operator<=>(const Member&) const = default;
    };
    using Visitor = std::function<void(TerrainCell&)>;

    /// Splits itself until its children would be smaller than `minSize`, or reach a `maxLevel` above 0.
    TerrainCell(TerrainCell* parent, Rect rect, int maxLevel, Vec2 minSize, int& uuidCounter);

    /// From 1, in the order of `forEach`.
    int uuid() const { return m_uuid; }
    int level() const { return m_level; }
    bool isLeaf() const { return m_childs.empty(); }
    TerrainCell* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<TerrainCell>>& childs() const { return m_childs; }
    const Rect& rect() const { return m_rect; }
    Vec2 center() const { return m_rect.center(); }
    bool isWalkable() const { return pathNodeType != ePathNode::Prop; }
    /// This cell, then each child's subtree.
    void forEach(const Visitor& visit);

    // These two do nothing on an inner cell.
    void addEntity(Uuid uuid, eTeam team, eEntity type);
    void removeEntity(Uuid uuid, eTeam team, eEntity type);
    /// Empties this cell only.
    void clearData();

    /// By kind, and within a kind by uuid.
    const std::vector<Member>& members() const { return m_members; }
    int getEntityTotalCount(eTeam team) const { return m_totalCounts[toInt(team)]; }

    ePathNode pathNodeType = ePathNode::None;

private:
    void modifyEntityTotalCount(eTeam team, int change);

    int m_uuid;
    Rect m_rect;
    int m_level;
    TerrainCell* m_parent;
    std::vector<std::unique_ptr<TerrainCell>> m_childs;
    std::vector<Member> m_members;
    std::array<int, 3> m_totalCounts{};
};

} // namespace orefall
