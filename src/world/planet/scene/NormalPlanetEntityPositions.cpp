/*
 * Tells where things stand on the planet by looking up marker nodes that are placed in the scene.
 * For aliens, turrets, drones and mines the first index picks a group and the second a marker
 * within it; mercenaries need a single index. Indices count from 0 and go through at(), so a bad
 * one is caught at the lookup. The markers found are used without a test for empty, so each entry
 * must be set. Callers get a pose, plain positions or, for the two buildings, the node itself.
 */
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

REGISTER_COMPONENT(NormalPlanetAlienPosition);
REGISTER_COMPONENT(NormalPlanetBattleShipPosition);
REGISTER_COMPONENT(NormalPlanetDronePositions);
REGISTER_COMPONENT(NormalPlanetTurretPosition);
REGISTER_COMPONENT(NormalPlanetMinePosition);
REGISTER_COMPONENT(NormalPlanetStorageFacilityPosition);
REGISTER_COMPONENT(NormalPlanetTurretFactoryPosition);
REGISTER_COMPONENT(NormalPlanetTransportShipPosition);
REGISTER_COMPONENT(NormalPlanetEntityPositions);

void NormalPlanetAlienPosition::describe(Fields& fields)
{
    fields("m_bossAlienPosition", m_bossAlienPosition)("m_normalAlienPositions", m_normalAlienPositions);
}

Ref<Node> NormalPlanetAlienPosition::getTransform(eAlien alienType, int normalAlienIndex) const
{
    // A boss has one marker and ignores the index, so any number will do with it. Every other type
    // uses the index, which must then be in range.
    return alienType == eAlien::Boss ? getBossAlienTransform() : getNormalAlienTransform(normalAlienIndex);
}

Ref<Node> NormalPlanetAlienPosition::getNormalAlienTransform(int normalAlienIndex) const
{
    return m_normalAlienPositions.at(normalAlienIndex);
}

void NormalPlanetBattleShipPosition::describe(Fields& fields)
{
    fields("m_start", m_start)("m_end", m_end);
}

void NormalPlanetMinePosition::describe(Fields& fields)
{
    // The two lists run in parallel: entry 2 of one belongs to entry 2 of the other, so they need
    // the same length and order.
    fields("m_miningPositions", m_miningPositions)("m_unloadPositions", m_unloadPositions);
}

NormalPlanetMinePosition::Positions NormalPlanetMinePosition::getPositions(int miningIndex) const
{
    // These are copies of the positions at the time of the call; they do not follow a marker that
    // moves later.
    return {m_miningPositions.at(miningIndex)->position(), m_unloadPositions.at(miningIndex)->position()};
}

void NormalPlanetEntityPositions::describe(Fields& fields)
{
    fields("m_turretPositions", m_turretPositions);
    fields("m_mercenaryPositions", m_mercenaryPositions);
    fields("m_alienPositions", m_alienPositions);
    fields("m_lastBossAlienPosition", m_lastBossAlienPosition);
    fields("m_dronePositions", m_dronePositions);
    fields("m_mercenaryLandingPositions", m_mercenaryLandingPositions);
    fields("m_minePositions", m_minePositions);
    fields("m_storageFacilityPosition", m_storageFacilityPosition);
    fields("m_turretFactoryPosition", m_turretFactoryPosition);
    fields("m_battleShipPosition", m_battleShipPosition);
    fields("m_entityParent", m_entityParent);
    fields("m_transportShipPosition", m_transportShipPosition);
}

NormalPlanetMinePosition::Positions NormalPlanetEntityPositions::getMinePositions(int mineIndex, int miningIndex) const
{
    // mineIndex picks the mine and miningIndex the pair of places within it, so (1, 0) is the
    // first pair of the second mine.
    return m_minePositions.at(mineIndex)->getPositions(miningIndex);
}

MarkerPose NormalPlanetEntityPositions::getBossAlienTransform(int alienPositionIndex) const
{
    return MarkerPose::of(m_alienPositions.at(alienPositionIndex)->getBossAlienTransform());
}

MarkerPose NormalPlanetEntityPositions::getNormalAlienTransform(int alienPositionIndex, int normalAlienIndex) const
{
    return MarkerPose::of(m_alienPositions.at(alienPositionIndex)->getNormalAlienTransform(normalAlienIndex));
}

// Takes the same group index as getNormalAlienTransform, whose second index has to stay below this
// count: with 3 aliens it runs from 0 to 2.
int NormalPlanetEntityPositions::getNormalAlienCount(int alienPositionIndex) const
{
    return m_alienPositions.at(alienPositionIndex)->normalAlienCount();
}

MarkerPose NormalPlanetEntityPositions::getMercenaryTransform(int mercenaryIndex) const
{
    return MarkerPose::of(m_mercenaryPositions.at(mercenaryIndex));
}

NormalPlanetEntityPositions::BattleShipPositions NormalPlanetEntityPositions::getBattleShipPositions() const
{
    return {m_battleShipPosition->startPosition(), m_battleShipPosition->endPosition()};
}

MarkerPose NormalPlanetEntityPositions::getTurretTransform(int turretPositionIndex, int turretSubPositionIndex) const
{
    return MarkerPose::of(m_turretPositions.at(turretPositionIndex)->getTransform(turretSubPositionIndex));
}

MarkerPose NormalPlanetEntityPositions::getDroneTransform(int droneIndex, int layoutIndex) const
{
    // Each drone has its own set of markers, and the layout chooses among them, so one drone can
    // stand elsewhere when the layout changes.
    return MarkerPose::of(m_dronePositions.at(droneIndex)->getTransform(layoutIndex));
}

Ref<Node> NormalPlanetEntityPositions::getStorageFacilityTransform(bool isBroken) const
{
    // Hands out the node and not a MarkerPose, so the caller shares the live marker and moving it
    // would move the place for everyone.
    return m_storageFacilityPosition->getTransform(isBroken);
}

Ref<Node> NormalPlanetEntityPositions::getTurretFactoryTransform(bool isBroken) const
{
    return m_turretFactoryPosition->getTransform(isBroken);
}

} // namespace orefall
