/*
 * Gives names to the rows of the sound table. Music and effects share that table, so their numbers
 * must not overlap: music uses 1 and 2, effects start at 101. Each number is written out, so a new
 * name can be added anywhere without moving the others, but changing a number makes the name point
 * to another row. The numbers 104, 113, 156 and 157 have no name here.
 */
#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

// Says which of the two lists below a sound belongs to; zero is `None` in all three.
ENUM(eSound, None, Bgm, Sfx);

/// Music, by its row of the sound table.
ENUM(eBgm, None = 0, Main = 1, Battle = 2);

/// Effects, by their rows of the sound table.
ENUM(eSfx, None = 0, ClickLevelUpButton = 101, ClickMainButton = 102, ClickClosedButton = 103, CannonMoving = 105,
     CannonCharging = 106, CannonShooting = 107, Mece_Attack_blade = 108, Mece_Attack_fist = 109,
     Mece_Attack_endless = 110, Mece_Attack_bullet = 111, Mece_Attack_MachineGun = 112, Mece_Attack_ShootSphere = 114,
     Mece_Skill_Smash = 115, Mece_Skill_blade = 116, Mece_Skill_fist = 117, Mece_Skill_Flame = 118,
     Mece_Skill_LaserCannon = 119, Xenoside_Skill_Shoot = 120, Xenoside_Skill_Hit = 121, Mece_Skill_ShootSphere = 122,
     Partion_Skill_Shoot = 123, Mece_Skill_Taunt = 124, Mece_Skill_Healing = 125, Mece_Skill_AttackSpeedBuff = 126,
     BossAlien_Attack_Heavy = 127, BossAlien_Attack_Sharp = 128, BossAlien_Attack_Worm = 129, Scorpion_Skill = 130,
     Worm_Skill = 131, Ballon_Skill = 132, NormalAlien_Attack = 133, ShotGun_Shoot = 134, ShotGun_Explosion = 135,
     Raser_Shoot = 136, AirStrike_Moving = 137, AirStrike_Explosion = 138, EnergyShield_Expanding = 139,
     Nuclear_Shoting = 140, Nuclear_Explosion = 141, Invasion = 142, AlienDeath = 143, Unit_destroyed = 144,
     BattleVsIntro = 145, BattleVsOutro = 146, battle_success = 147, battle_fail = 148, buy_dock = 149,
     building_dock = 150, complete_dock = 151, quest_clear = 152, get_currency = 153, enter_occupy = 154,
     end_dock_building = 155, start_battle = 158, not_engough_currency = 159, drop_chest = 160, shake_chest = 161,
     charging_chest = 162, open_chest = 163, flip_card = 164, sort_result = 165, start_synthesis = 166,
     run_synthesis = 167, result_synthesis = 168);

} // namespace orefall
