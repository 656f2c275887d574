#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Unit.h"
#include "data/values/Economy.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

namespace orefall {

class LocalNormalPlanet;
struct AlienForceRow;
struct AlienSpawnDatas;

/// How many levels one press of an upgrade button buys.
ENUM(eUpgradeLevelIndex, X1, X10, X100);

/// The game's formulas and small conversions. Those for prices and trips are in its base.
class GameHelper : public Economy {
public:
    static int upgradeIndexToLevel(eUpgradeLevelIndex index);
    // The step last chosen in each upgrade window. It is not saved, and starts at `X1`.
    static eUpgradeLevelIndex getStationUpgradeLevelIndex();
    static void setStationUpgradeLevelIndex(eUpgradeLevelIndex index);
    static eUpgradeLevelIndex getCargoShipUpgradeLevelIndex();
    static void setCargoShipUpgradeLevelIndex(eUpgradeLevelIndex index);
    static eUpgradeLevelIndex getTransportShipUpgradeLevelIndex(int transportHubId);
    static void setTransportShipUpgradeLevelIndex(int transportHubId, eUpgradeLevelIndex index);

    static std::int64_t getBattlePower(const LocalAbilities& abilities);

    /// What a stage moves in so many seconds, counting trips to three decimals; 0 for a trip that takes no time.
    static BigInteger getSimulationMineral(const GameSimulatorBatchData& batch, double simulationTime);
    // Seconds.
    static float getTransportShipWarpZoneToStorageFacilityMoveTime();
    static float getTransportShipLandingTime();
    static float getMinerStorageFacilityToMineMoveTime();

    /// The aliens of one row of occupations, defense levels or wormhole stages.
    static Ptr<AlienSpawnDatas> planAliens(const AlienForceRow& force);
    static Ptr<AlienSpawnDatas> getAlienSpawnDatasInOccupation(int colonyId, int normalPlanetId);
    /// At the planet's defense level.
    static Ptr<AlienSpawnDatas> getAlienSpawnDatasInDefense(const Ptr<LocalNormalPlanet>& normalPlanet);
    static Ptr<AlienSpawnDatas> getAlienSpawnDatasInSatgeDungeon(int stageId);

    static eTeam getOppositeTeam(eTeam team) { return team == eTeam::_1 ? eTeam::_2 : eTeam::_1; }
    /// The kinds that `team` fights, and the physics layers that they are on.
    static eEntity getOppositeEntityType(eTeam team);
    static int getOppositeLayerMask(eTeam team);

    /// `None` for `All`.
    static eAttackType geteAttackTypeTabToAttackType(eAttackTypeTab tab);
    static eAttackType getSortTypeToAttackType(eMercenarySort sort);
    static eMercenarySort getAttackTypeTabToSortType(eAttackTypeTab tab);
    static eAbility toAbility(eLaboratoryAbility abilityType) { return orefall::toAbility(abilityType); }
    static bool isOccupied(eTransportHubStatus status);

    // Between the ground plane and the world.
    static Vec3 toVector3(Vec2 point) { return {point.x, 0, point.y}; }
    static Vec2 toVector2(Vec3 point) { return {point.x, point.z}; }

    /// For any kind of renderer; nothing for an empty one.
    template <class Renderer>
    static void setEmission(const Ref<Renderer>& renderer, Color color, float intensity)
    {
        if (renderer)
            renderer->material()->setColor("_EmissionColor", color * intensity);
    }
};

} // namespace orefall
