// The searches of TerrainManager.

#include "world/combat/ai/Targeting.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/Character.h"

namespace orefall {

namespace {

/// After so many leaves `findClosestEntityUuid` is content with what it has.
constexpr int enoughCells = 10;

/// The kinds of a mask that may be attacked now.
eEntity attackableKinds(eEntity mask)
{
    // While isStillAliveAlly holds, these two kinds are struck from the mask. A mask of Miner and
    // TransportShip then ends up empty, and otherwise keeps Miner.
    constexpr eEntity workers = eEntity::StorageFacility | eEntity::Miner;
    if (hasAny(mask, workers) && NormalPlanetEntityManager::instance()->isStillAliveAlly())
        mask = mask & ~workers;
    return mask & ~eEntity::TransportShip;
}

/// Visits the uuids of one side and some kinds in a cell and all below it.
template <class Visit>
void forEachMember(const TerrainCell& cell, eTeam team, eEntity mask, const Visit& visit)
{
    // The count covers the whole subtree, so one test saves the descent into cells without that
    // side. `visit` must not add or remove members, as that would invalidate the loop over the
    // list below.
    if (cell.getEntityTotalCount(team) <= 0)
        return;
    for (const TerrainCell::Member& member : cell.members()) {
        if (member.team == team && hasAny(mask, member.type))
            visit(member.uuid);
    }
    for (const auto& child : cell.childs())
        forEachMember(*child, team, mask, visit);
}

struct SortData {
    int weight; ///< How many diagonals the leaf lies from that of the position.
    const TerrainCell* cell;
};

/// The leaves that overlap the square and hold someone of that side, row by row.
std::vector<SortData> findCells(const TerrainManager& terrain, eTeam team, Vec2 position, float radius)
{
    // A square of leaves, not a circle: members in its corners, or in a leaf that it merely
    // touches, may stand farther away than `radius`.
    const TerrainManager::Coord first = terrain.posToCoord(position - radius);
    const TerrainManager::Coord last = terrain.posToCoord(position + radius);
    const TerrainManager::Coord source = terrain.posToCoord(position);
    std::vector<SortData> cells;
    for (int row = first.row; row <= last.row; ++row) {
        for (int col = first.col; col <= last.col; ++col) {
            // The square may reach past the region; a coordinate without a leaf gives null and is
            // passed over.
            const TerrainCell* cell = terrain.getLeafCell(TerrainManager::Coord{row, col});
            if (cell && cell->getEntityTotalCount(team) > 0)
                cells.push_back({std::abs(source.row + source.col - row - col), cell});
        }
    }
    return cells;
}

/// The same, nearest diagonal first.
std::vector<SortData> findSortedCells(const TerrainManager& terrain, eTeam team, Vec2 position, float radius)
{
    std::vector<SortData> cells = findCells(terrain, team, position, radius);
    // Stable, so leaves of equal weight stay row by row and the same state gives the same order.
    std::ranges::stable_sort(cells, {}, &SortData::weight);
    return cells;
}

std::vector<Ref<Character>> charactersIn(TerrainCell* top)
{
    std::vector<Ref<Character>> characters;
    if (!top)
        return characters;
    // Takes both sides and all kinds, and drops those that are dead or no longer registered.
    top->forEach([&characters](const TerrainCell& cell) {
        for (const TerrainCell::Member& member : cell.members()) {
            if (const Ref<Character> character = findLiving(member.uuid))
                characters.push_back(character);
        }
    });
    return characters;
}

} // namespace

std::vector<Ref<Character>> TerrainManager::getCharactersInTerrainLeafCell(int leafIndex) const
{
    return charactersIn(getLeafCell(leafIndex));
}

void TerrainManager::reverseforEachCell(Uuid uuid, const CellVisitor& visit) const
{
    const Ref<Character> character = NormalPlanetEntityManager::instance()->getEntity<Character>(uuid);
    if (!character)
        return;
    // Goes from the leaf up to the root. A character that is in no leaf has an index without a
    // cell, and nothing is visited.
    for (TerrainCell* cell = getLeafCell(character->terrainCellIndex()); cell; cell = cell->parent())
        visit(cell);
}

std::vector<Ref<Character>> TerrainManager::getCharactersInTerrainLeafParentCell(int leafIndex) const
{
    const TerrainCell* leaf = getLeafCell(leafIndex);
    // The parent's subtree takes in the leaf itself and its siblings. A root that is its own leaf
    // has no parent and gives an empty list.
    return charactersIn(leaf ? leaf->parent() : nullptr);
}

void TerrainManager::findClosestEntity(eTeam team, eEntity mask, Uuid searcherUuid,
                                       FindClosestEntityResult& result) const
{
    const Ref<Character> searcher = findCharacter(searcherUuid);
    if (!searcher || !m_rootCell)
        return;

    // Kind by kind over a leaf; over a whole subtree, every leaf that holds the side.
    const auto findClosestEntityAtLeaf = [&](const TerrainCell& cell) {
        forEachMember(cell, team, mask, [&](Uuid uuid) {
            const Ref<Character> candidate = findLiving(uuid);
            if (!candidate || uuid == searcherUuid)
                return;
            // Squared distance times a weight, where lower is better: weight 1 at distance 4 gives
            // 16 and beats weight 2 at distance 3, which gives 18.
            const float sqrtLen = candidate->distanceWeightForSearch() * sqrDistance(*candidate, *searcher);
            // A negative closestSqrtLen means that nothing is found yet. On a tie the earlier find
            // stays.
            if ((result.closestSqrtLen >= 0 && result.closestSqrtLen <= sqrtLen) || candidate->isFullBeTargeted())
                return;
            // The links move with every better find, so the searcher has to leave the attackers of
            // the find before. After the search just the last find still lists it.
            if (const Ref<Character> previous = findCharacter(result.closestUuid))
                previous->removeAttakingMeUuid(searcherUuid);
            result = {uuid, sqrtLen};
            searcher->setAttackingTargetUuid(uuid);
            candidate->addAttakingMeUuid(searcherUuid);
        });
    };

    // The lambda holds `mask` by reference, so narrowing it here, before the first call, takes
    // effect inside.
    mask = attackableKinds(mask);
    // A find in the searcher's own leaf ends the search, even if someone just across the border is
    // nearer. The whole tree is searched only when that leaf yields no one.
    if (const TerrainCell* ownLeaf = getLeafCell(searcher->terrainCellIndex()))
        findClosestEntityAtLeaf(*ownLeaf);
    if (!result.closestUuid)
        findClosestEntityAtLeaf(*m_rootCell);
}

Uuid TerrainManager::findClosestEntityUuid(eTeam team, eEntity mask, Vec2 position, float radius) const
{
    // Works from a bare position and changes no links. Unlike findClosestEntity, it compares plain
    // distances, without distanceWeightForSearch or isFullBeTargeted.
    const std::vector<SortData> cells = findSortedCells(*this, team, position, radius);
    mask = attackableKinds(mask);

    Uuid closest;
    float closestDistance = 0;
    for (int searched = 0; const SortData& data : cells) {
        forEachMember(*data.cell, team, mask, [&](Uuid uuid) {
            const Ref<Character> candidate = findLiving(uuid);
            // The 0 for a missing or dead candidate is not used, since the next test rejects it.
            const float distance = candidate ? glm::distance(candidate->position2(), position) : 0;
            if (candidate && (!closest || distance < closestDistance)) {
                closest = uuid;
                closestDistance = distance;
            }
        });
        // Both conditions must hold: with no find after ten leaves the search goes on until a leaf
        // yields one or the list ends.
        if (++searched >= enoughCells && closest)
            break;
    }
    return closest;
}

std::vector<Uuid> TerrainManager::findEntities(eTeam team, eEntity mask, Vec2 position, float radius) const
{
    std::vector<Uuid> uuids;
    // Members are taken as listed, with no test of life or exact distance and without
    // attackableKinds.
    for (const SortData& data : findCells(*this, team, position, radius))
        forEachMember(*data.cell, team, mask, [&uuids](Uuid uuid) { uuids.push_back(uuid); });
    return uuids;
}

} // namespace orefall
