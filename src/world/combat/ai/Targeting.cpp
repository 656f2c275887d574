/*
 * Picks whom a character fights and records the choice at both ends: the source holds its target's
 * uuid, and the target holds the uuids of its attackers. Links are uuids that are looked up when
 * needed, so a target that is gone or dead comes back empty. switchTarget makes a whole change of
 * target, while the search for the closest enemy goes to TerrainManager, which writes both links
 * itself.
 */
#include "world/combat/ai/Targeting.h"

#include "model/GameHelper.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/Character.h"

namespace orefall {

Ref<Character> findCharacter(Uuid uuid)
{
    return NormalPlanetEntityManager::instance()->getEntity<Character>(uuid);
}

Ref<Character> findLiving(Uuid uuid)
{
    const Ref<Character> character = findCharacter(uuid);
    return Character::isAlive(character) ? character : nullptr;
}

float sqrDistance(const Character& a, const Character& b)
{
    const Vec2 offset = a.position2() - b.position2();
    return glm::dot(offset, offset);
}

namespace Targeting {

namespace {

Ref<Character> findClosestAttacker(const Character& character)
{
    return findLiving(character.findClosestAttackingMe().uuid);
}

} // namespace

Uuid findClosestOppositeEntity(const Character& character)
{
    FindClosestEntityResult result;
    // The search sets the character's target and joins that enemy's attackers through the uuid, in
    // spite of the const reference.
    TerrainManager::instance()->findClosestEntity(GameHelper::getOppositeTeam(character.team()),
                                                  GameHelper::getOppositeEntityType(character.team()), character.uuid(),
                                                  result);
    if (const Ref<Character> enemy = findCharacter(result.closestUuid))
        Logx::trace("Success findClosestOppositeEntity, {0}, target {1}", character.node().name(),
                    enemy->node().name());
    return result.closestUuid;
}

bool isInAttackRange(const Character& attacker, const Character& target, float factor)
{
    // Only the target's radius extends the range. With range 3, radius 1 and factor 4 the limit is
    // 4 * 4 * 4 = 64, a distance of 8.
    const float reach = attacker.maxAttackRange() + target.radius();
    return sqrDistance(attacker, target) <= reach * reach * factor;
}

void removePrevAttackingTarget(Character& source)
{
    if (const Ref<Character> previous = findLiving(source.attackingTargetUuid()))
        previous->removeAttakingMeUuid(source.uuid());
}

void setNewTarget(Character& source)
{
    if (const Ref<Character> target = findLiving(source.attackingTargetUuid()))
        target->addAttakingMeUuid(source.uuid());
}

void switchTarget(Character& source, Uuid targetUuid)
{
    // The order matters: the first call reads the old target's uuid from the source, the last one
    // the new.
    removePrevAttackingTarget(source);
    source.setAttackingTargetUuid(targetUuid);
    setNewTarget(source);
}

bool setClosestAttackingTarget(Character& source)
{
    const Ref<Character> attacker = findClosestAttacker(source);
    const Ref<Character> target = findLiving(source.attackingTargetUuid());
    // A tie keeps the present target, so an attacker that already is the target causes no switch.
    if (!attacker || (target && sqrDistance(source, *attacker) >= sqrDistance(source, *target)))
        return false;
    switchTarget(source, attacker->uuid());
    return true;
}

Ref<Character> setNewAttackingPriorityTarget(Character& character)
{
    const Ref<Character> attacker = findClosestAttacker(character);
    // No switchTarget on this path, as the search has already set the links.
    if (!attacker)
        return findLiving(findClosestOppositeEntity(character));
    switchTarget(character, attacker->uuid());
    return attacker;
}

Vec2 getMovePositionForAttack(const Character& attacker, const Character& target)
{
    const Vec2 direction = normalized(attacker.position2() - target.position2());
    // With radii 1 and 0.5 this lies 1.35 from the target's centre, on the attacker's side. The
    // path finder takes its starting direction from it, and returns it when it has no candidates
    // to try.
    const Vec2 wanted = target.position2() + direction * (target.radius() + attacker.radius()) * 0.9f;
    return GameHelper::toVector2(CollaborativeDiffusionPathFinder::instance()->findEnableMovePosition3(
        attacker.team(), target.position3(), GameHelper::toVector3(wanted), attacker.radius(),
        attacker.maxAttackRange()));
}

} // namespace Targeting

} // namespace orefall
