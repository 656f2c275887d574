/*
 * Builds the quadtree of the ground and keeps its counts. Entities are listed in leaves, while an
 * addition or removal also changes that team's count in the cells above, which lets a search skip
 * an empty subtree.
 */
#include "world/combat/ground/TerrainCell.h"

#include "framework/core/Logx.h"

namespace orefall {

TerrainCell::TerrainCell(TerrainCell* parent, Rect rect, int maxLevel, Vec2 minSize, int& uuidCounter)
    : m_uuid(++uuidCounter)
    , m_rect(rect)
    , m_level(parent ? parent->m_level + 1 : 0)
    , m_parent(parent)
{
    // Three quarters lies safely between a child that is a leaf's size and one that is half of it.
    const Vec2 half = rect.size() * 0.5f;
    // With a minSize of 2, a cell of 4 splits, as 2 > 1.5, and a cell of 2 stays a leaf, as 1 <=
    // 1.5. A maxLevel of 3 allows levels 0 to 2.
    const bool isTooSmall = glm::all(glm::lessThanEqual(half, minSize * 0.75f));
    if (isTooSmall || (maxLevel > 0 && m_level + 1 >= maxLevel))
        return;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 min = rect.min + corner * half;
        m_childs.push_back(std::make_unique<TerrainCell>(this, Rect{min, min + half}, maxLevel, minSize, uuidCounter));
    }
}

void TerrainCell::forEach(const Visitor& visit)
{
    visit(*this);
    for (const auto& child : m_childs)
        child->forEach(visit);
}

void TerrainCell::addEntity(Uuid uuid, eTeam team, eEntity type)
{
    if (!isLeaf() || !Logx::check(team != eTeam::None, "Failed addEntity, {0} team,  {1} is not found", team, uuid))
        return;
    const Member member{type, uuid, team};
    m_members.insert(std::ranges::upper_bound(m_members, member), member);
    modifyEntityTotalCount(team, +1);
}

void TerrainCell::removeEntity(Uuid uuid, eTeam team, eEntity type)
{
    if (!isLeaf() || !Logx::check(team != eTeam::None, "Failed removeEntity, {0} team,  {1} is not found", team, uuid))
        return;
    // Erases all equal entries and lowers the count by as many, perhaps 0. Type and team must
    // match those given to addEntity.
    modifyEntityTotalCount(team, -static_cast<int>(std::erase(m_members, Member{type, uuid, team})));
}

void TerrainCell::clearData()
{
    // The counts of the ancestors stay, so this suits a pass over the whole tree.
    m_members.clear();
    m_totalCounts = {};
}

void TerrainCell::modifyEntityTotalCount(eTeam team, int change)
{
    for (TerrainCell* cell = this; cell; cell = cell->m_parent)
        cell->m_totalCounts[toInt(team)] += change;
}

} // namespace orefall
