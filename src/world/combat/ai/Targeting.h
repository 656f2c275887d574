#pragma once

#include "data/enums/Unit.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/Uuid.h"

namespace orefall {

class Character;

/// The registered character of that uuid, or none.
Ref<Character> findCharacter(Uuid uuid);
/// The same, but none for a dead one.
Ref<Character> findLiving(Uuid uuid);
/// On the ground.
float sqrDistance(const Character& a, const Character& b);

/// How the goals choose whom to fight. These keep a character's target and the target's set of attackers in step.
namespace Targeting {

/// Makes the enemy that it finds the character's target.
Uuid findClosestOppositeEntity(const Character& character);
/// `factor` scales the squared range.
bool isInAttackRange(const Character& attacker, const Character& target, float factor = 1);

/// Leaves the attackers of the present target.
void removePrevAttackingTarget(Character& source);
/// Joins the attackers of the present target.
void setNewTarget(Character& source);
/// Leaves the attackers of the present target and joins those of the new one.
void switchTarget(Character& source, Uuid targetUuid);
/// Turns on the nearest attacker, if that is nearer than the present target.
bool setClosestAttackingTarget(Character& source);
/// Turns on the nearest attacker, or else the nearest enemy. Empty when there is neither.
Ref<Character> setNewAttackingPriorityTarget(Character& character);

/// A spot from which to hit the target, and which the attacker's side does not crowd yet.
Vec2 getMovePositionForAttack(const Character& attacker, const Character& target);

} // namespace Targeting

} // namespace orefall
