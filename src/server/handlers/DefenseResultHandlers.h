/*
 * Declares the handlers for stored defense battle results. The two that pay rewards derive from
 * LocalProtocolDefenseBattle and share its summing and crediting steps; the others build on
 * GameLocalProtocol directly.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/DefenseResultProtocols.h"

namespace orefall {

/// Turns won defenses into currency.
class LocalProtocolDefenseBattle : public GameLocalProtocol {
protected:
    /// In order of first appearance.
    using CurrencySums = std::vector<std::pair<eCurrency, BigInteger>>;

    /// A defeat adds nothing.
    static void parseRewards(const LocalDefenseBattleResult& result, CurrencySums& sums);
    // Expects sums as parseRewards builds them, with each currency listed once. It makes one
    // addCurrency call per entry and returns the items in the same order; empty sums give an empty
    // list.
    static std::vector<Ptr<LocalBigMoneyItem>> addCurrencies(const CurrencySums& sums);
};

struct LocalProtocolGetDefenseBattleResults : GameLocalProtocol {
    Res_GetDefenseBattleResults answer(const Req_GetDefenseBattleResults& req);
};
struct LocalProtocolDeleteAllFailDefenseBattle : GameLocalProtocol {
    Res_DeleteAllFailDefenseBattle answer(const Req_DeleteAllFailDefenseBattle& req);
};
struct LocalProtocolReceiveAllDefenseBattleRewards : LocalProtocolDefenseBattle {
    Res_ReceiveAllDefenseBattleRewards answer(const Req_ReceiveAllDefenseBattleRewards& req);
};
struct LocalProtocolReceiveDefenseBattleReward : LocalProtocolDefenseBattle {
    Res_ReceiveDefenseBattleReward answer(const Req_ReceiveDefenseBattleReward& req);
};
struct LocalProtocolRecoveryAllFailDefenseBattle : GameLocalProtocol {
    Res_RecoveryAllFailDefenseBattle answer(const Req_RecoveryAllFailDefenseBattle& req);
};

} // namespace orefall
