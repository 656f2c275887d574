/*
 * Classifies units, their attacks, skills and grades. `eEntity` is a set of bits, with operators
 * to combine and test them, while the other enums hold one choice at a time.
 */
#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

/// A kind of thing on a planet, or a set of kinds.
ENUM(eEntity, None = 0, Miner = 1, Turret = 2, Mercenary = 4, BossAlien = 8, NormalAlien = 16, StorageFacility = 32,
     TransportShip = 64, Prop = 128, Drone = 256);

// Each kind has a bit of its own, so `Turret | Drone` is 2 + 256 = 258 and no two sets share a
// number.
constexpr eEntity operator|(eEntity a, eEntity b)
{
    return static_cast<eEntity>(toInt(a) | toInt(b));
}

constexpr eEntity operator&(eEntity a, eEntity b)
{
    return static_cast<eEntity>(toInt(a) & toInt(b));
}

// Also sets bits that belong to no kind, so use the result with `&` to take kinds out of a set.
constexpr eEntity operator~(eEntity kinds)
{
    return static_cast<eEntity>(~toInt(kinds));
}

constexpr eEntity& operator|=(eEntity& a, eEntity b)
{
    return a = a | b;
}

/// Whether the two sets share a kind.
constexpr bool hasAny(eEntity set, eEntity kinds)
{
    return (set & kinds) != eEntity::None;
}

/// `_1` is the player's side, `_2` the aliens'.
ENUM(eTeam, None, _1, _2);

ENUM(eGrade, None, D, C, B, A, S, SS, SSS);

ENUM(eAttackType, None, Defensive, Offensive, Supportive);

ENUM(eAttackRangeType, None, Melee, Ranged);

// `All` takes 1, so each type stands one higher than in `eAttackType`: `Defensive` is 2 here and 1
// there.
ENUM(eAttackTypeTab, All = 1, Defensive, Offensive, Supportive);

ENUM(eMercenarySort, All = 1, Defensive, Offensive, Supportive);

ENUM(eTurret, None, Shotgun, Riple, Laser);

ENUM(eAlien, None, Boss, Normal);

ENUM(eCatalog, None, Mercenary, TransportShip, Doctor, LastBossAlien, Alien);

ENUM(eSkillType, None, LinearRangeStrike, CirculaRangeStrike, TargetRangeStrike, FireBullet, Buff);

ENUM(eSkillTriggerType, None, IsEnemyInSkillRange, IsMercenaryNotPerfectHealth);

ENUM(eSkillTargetFinderType, None, All, Closest, MinHealth);

ENUM(eSkillBuffType, None, Provocation, IncAttackSpeed, Recovery);

} // namespace orefall
