#pragma once

#include "framework/core/Singleton.h"
#include "world/combat/ground/TerrainCell.h"

namespace engine {
class BoxCollider;
}

namespace orefall {

class Character;

/// The best enemy that a search has met so far.
struct FindClosestEntityResult {
    Uuid closestUuid;
    float closestSqrtLen = -1; ///< The weighted squared distance; negative while there is none.
};

/// The quadtree over the battle ground, in which every living character has a leaf. A ground position (x, y) is the
/// world point (x, 0, y); rows run along y and columns along x.
class TerrainManager : public MonoSingleton<TerrainManager> {
public:
    struct Coord {
        int row = 0, col = 0;

        bool operator==(const Coord&) const = default;
    };

    void describe(Fields& fields) override;

    /// Builds the tree over the region box.
    void initialize();
    /// Empties every cell.
    void clearCellDatas();

    /// Registers the character in the leaf under it. Outside the region it keeps the leaf that it has.
    void updateLeafCellIndex(Character& character);
    void removeEntity(Uuid uuid, eTeam team, eEntity type, int leafIndex);

    /// Whom the searcher should attack: the nearest in its own leaf, or else anywhere. That becomes its target.
    /// Workers are spared while a fighter is left, and so is a mercenary who has more than its share of attackers.
    void findClosestEntity(eTeam team, eEntity mask, Uuid searcherUuid, FindClosestEntityResult& result) const;
    /// A near one among those that `findEntities` gives; it stops looking early.
    Uuid findClosestEntityUuid(eTeam team, eEntity mask, Vec2 position, float radius) const;
    /// All in the leaves that overlap the square around the position, however far they stand from it.
    std::vector<Uuid> findEntities(eTeam team, eEntity mask, Vec2 position, float radius) const;

    /// Where a body ends that is pushed by `offset`: short of unwalkable leaves, and inside the region.
    Vec2 checkWall(Vec2 offset, Vec2 current, float radius) const;

    Coord posToCoord(Vec2 position) const;
    /// -1 outside the grid.
    int coordToLeafIndex(Coord coord) const;
    int posToLeafIndex(Vec2 position) const { return coordToLeafIndex(posToCoord(position)); }
    Coord leafIndexToCoord(int leafIndex) const
    {
        return {.row = leafIndex % m_leafCellWidth, .col = leafIndex / m_leafCellWidth};
    }
    /// The region's corner with the least x and y.
    Vec2 getStartPos() const { return m_rect.min; }
    bool isEqualCoord(Vec2 a, Vec2 b) const { return posToCoord(a) == posToCoord(b); }

    // Null where there is no leaf.
    TerrainCell* getLeafCell(int leafIndex) const;
    TerrainCell* getLeafCell(Coord coord) const { return getLeafCell(coordToLeafIndex(coord)); }
    TerrainCell* getLeafCell(Vec2 position) const { return getLeafCell(posToLeafIndex(position)); }

    /// The living ones of both sides; none where there is no such leaf.
    std::vector<Ref<Character>> getCharactersInTerrainLeafCell(int leafIndex) const;
    /// The same for the leaf and its three siblings.
    std::vector<Ref<Character>> getCharactersInTerrainLeafParentCell(int leafIndex) const;

    using CellVisitor = std::function<void(TerrainCell*)>;
    /// Each registered leaf, in the order of the tree. These walks visit null once when there is no tree.
    void forEachLeaf(const CellVisitor& visit) const;
    /// Each cell, a parent before its children.
    void forEachCell(const CellVisitor& visit) const;
    /// The cells at one depth, the root being 0.
    void forEachCell(int level, const CellVisitor& visit) const;
    /// The character's leaf, then each cell above it; nothing for a character that is not here.
    void reverseforEachCell(Uuid uuid, const CellVisitor& visit) const;

    TerrainCell* rootCell() const { return m_rootCell.get(); }
    const Rect& rect() const { return m_rect; }
    Vec2 leafCellSize() const { return m_leafCellSize; }
    /// Leaves along either side.
    int leafCellWidth() const { return m_leafCellWidth; }

private:
    void setLeafCells();
    Vec2 checkNotWalkableCell(Vec2 offset, Vec2 position, float radius) const;
    /// Moves the body back inside the region; false when it had to.
    bool checkIsInRegion(Vec2& position, float radius) const;

    Ref<BoxCollider> m_regionCollider;
    int m_leafCellWidth = 32; ///< A power of two.
    int m_maxLevel = -1;
    Rect m_rect;
    Vec2 m_leafCellSize{1};
    std::unique_ptr<TerrainCell> m_rootCell;
    std::vector<TerrainCell*> m_leafCells;
};

} // namespace orefall
