/*
 * Names the abilities that units and buildings can have, and the research and active skills that
 * touch them. The sets are numbered separately, so a value must be mapped and not cast from one to
 * another: `ChangeResource` is 10000 in `eAbility` but 3 in `eLaboratoryAbility`.
 */
#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

// `TotalLoadCapacity` and `TotalPayLoad` are both 120, so they compare equal and cannot be
// separate cases of one switch.
ENUM(eAbility, None = 0, MoveSpeed = 101, LoadSpeed = 102, ShaftMoveSpeed = 103, PayLoad = 104, AttackPower = 107,
     AttackSpeed = 108, Health = 109, AttackRange = 110, LoadTime = 111, CriticalProbability = 116,
     CriticalDamagePercent = 117, CargoShipCount = 118, TransportShipCount = 119, TotalLoadCapacity = 120,
     TotalPayLoad = 120, ChangeResource = 10000, IncPurification = 10001, IncMainBoostTime = 10002,
     IncMainBoostMultiple = 10003, IncOfflineTime = 10004);

ENUM(eAbilityOwner, None, CargoShip, TransportShip, StorageFacility, Cannon, Shaft, Miner, Drone, Turret, Mercenary,
     Alien);

ENUM(eLaboratoryAbility, None, IncPayLoad, IncLoadSpeed, ChangeResource, IncShaftMoveSpeed, IncPurification,
     IncMainBoostTime, IncMainBoostMultiple, IncOfflineTime, IncHealth, IncCriticalProbability, IncCriticalDamage,
     IncAttackPower);

ENUM(eLabValueApplyType, None, IncPercentage, IncQuantity, ReplacePercentage, ReplaceQuantity);

/// What a research node improves; `None` is the whole colony.
ENUM(eLabAppliedEntityType, None, TransportShip, Shaft, CargoShip, Turret, Mercenary, Drone, StorageFacility);

ENUM(eActiveSkill, None, EnergyShield, Restore, QuantumBomb, Nuclear);

ENUM(eActiveSkillAbility, None, OpenLock, Power, CoolTime, Range, SkillHoldingTime, MaxCount, BuildTime);

// There is no `None` here, so a zeroed value already means `UnLockContent`.
ENUM(eActiveSkillUnlockType, UnLockContent, UnLockActiveSkill, ActiveSkillAbilityLevelUp);

ENUM(eActiveSkillItemStatus, Building, Available, Complete);

} // namespace orefall
