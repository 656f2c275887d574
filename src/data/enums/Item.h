#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

/// Each value is also the id of that currency's item row.
ENUM(eCurrency, None, Gold, Gem, DNA, EnergyCore);

/// An item's main type. Its sub type is an `eCurrency`, `eActiveSkillItem` or `eTicket` where there is one.
ENUM(eItem, None, Currency, Mineral, Package, ActiveSkill, Boost, Ticket, NoAds);

ENUM(eActiveSkillItem, None, NuclearBomb);

ENUM(eTicket, None, WormHole, Clearing);

ENUM(eBoostType, None, Main, Item);

ENUM(eBoost, None, X2, X3, X5, X10, X20, X50, X100, X200, X500, X1000);

ENUM(eAttendanceRewardType, None, Item, Mercenary);

ENUM(eShop, None, Chest, Currency, Ticket);

ENUM(eBuyType, None, Ads, InApp, Gem, Gold);

ENUM(eShopResetType, None, Daily, Weekly, Monthly, Permanently);

ENUM(eShopRewardType, None, Gem, DNAnEnergyCore, Boost, Gold, EnterTicket, ClearingTicket);

ENUM(eDrawItemType, None, Mercenary, Booster);

ENUM(eShopDrawCount, One = 1, Ten = 10);

} // namespace orefall
