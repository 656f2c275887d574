#pragma once

#include "data/values/LocalAbilities.h"

namespace orefall {

/// The rules that every leg of the mineral's way shares. `carrier` is the abilities of what carries it.
namespace MineralTransfer {

/// How much of `source` fits into a carrier that holds `load`. `carrierName` is for the log.
BigMoney getLoadable(const BigMoney& source, const BigMoney& load, const LocalAbilities& carrier,
                     std::string_view carrierName);
/// Returns the amount, which is taken by value because it may be `from` itself.
BigMoney move(BigMoney amount, BigMoney& from, BigMoney& to);
/// Seconds, cut to three decimals; 0 without a load speed.
float getTime(const BigMoney& amount, const LocalAbilities& carrier);

} // namespace MineralTransfer

} // namespace orefall
