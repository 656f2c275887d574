#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

/// The keys of the table registry. No table is loaded under 0, 61 to 63, 68 or 69.
ENUM(eTable, None = 0, GameSetting = 1, DefaultMercenaries = 2, Item = 3, NormalPlanetStatusEffectItem = 4, Package = 5,
     Boost = 6, Ability = 7, CharacterEffect = 8, PlayerThumbnail = 9, Help = 10, MinerPosition = 11, Tutorial = 12,
     RecoveryCost = 13, PushNotification = 14, Laboratory = 15, ActiveSkill = 16, Catalog = 17, Resource = 18,
     Path = 19, Pool = 20, Sound = 21, String = 22, Alien = 23, AlienCustom = 24, Mercenary = 25, MercenaryUpgrade = 26,
     MercenaryProbability = 27, Turret = 28, TurretUpgrade = 29, Miner = 30, StorageFacility = 31, TurretFactory = 32,
     CargoShip = 33, CargoShipUpgrade = 34, TransportShip = 35, Mine = 36, Drone = 37, Colony = 38, CorePlanet = 39,
     Purification = 40, Station = 41, Shaft = 42, ShaftUpgrade = 43, TransportHub = 44, Dock = 45, DockBuild = 46,
     NormalPlanet = 47, StorageFacilityUpgrade = 48, NormalPlanetEnvironment = 49, Cannon = 50, WarpZone = 51,
     NormalPlanetTurretSlot = 52, Invasion = 53, TransportShipUpgrade = 54, TransportShipUpgradeMultiplier = 55,
     ShaftUpgradeMultiplier = 56, CargoShipUpgradeMultiplier = 57, ObjectUpgradeReward = 58, NormalPlanetDroneSlot = 59,
     BattleSetting = 60, Battle = 61, AlienSpawn = 62, DefenseAlienBattlePowerWeight = 63, Skill = 64, SkillBuff = 65,
     Bullet = 66, Attack = 67, BossAlienStat = 68, NormalAlienStat = 69, QuestType = 70, Quest = 71, Explore = 72,
     ChestShop = 73, PackageShop = 74, CurrencyShop = 75, TicketShop = 76, MercenaryShopProbability = 77,
     InAppProduct = 78, LoginGift = 79, PlayTimeGift = 80, WormHoleReward = 81, WormHole = 82, WormHoleMission = 83,
     WormHoleSetting = 84, OccupationBattle = 85, DefenseBattle = 86, ExploreReward = 87, ExploreRewardGroup = 88,
     BoosterShopProbability = 89, ShopAdCoolTime = 90);

} // namespace orefall
