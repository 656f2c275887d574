#pragma once

#include "world/combat/ground/TerrainManager.h"

namespace orefall {

class NormalPlanetEntityPositions;

/// The terrain service of the whole run: the quadtree, and the markers at which a planet's entities appear.
class GameTerrainManager : public DerivedSingleton<GameTerrainManager, TerrainManager> {
public:
    void describe(Fields& fields) override;

    void initNormalPlanet() { clearCellDatas(); }
    Ref<NormalPlanetEntityPositions> entityPositions() const { return m_entityPositions; }

private:
    Ref<NormalPlanetEntityPositions> m_entityPositions;
};

} // namespace orefall
