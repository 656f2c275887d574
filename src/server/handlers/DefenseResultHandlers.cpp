/*
 * Answers the requests on stored defense battle results: it lists them, pays out the victories,
 * and deletes or recovers the defeats. A payout runs in three steps: parseRewards sums the
 * rewards, the results are deleted, and addCurrencies credits the sums. The handlers work on the
 * record behind getDefenseBattleResults(), so a response that carries it shows the state after the
 * removal.
 */
#include "server/handlers/DefenseResultHandlers.h"

#include "data/tables/ItemTables.h"
#include "server/handlers/BattleLocalProtocol.h"
#include "server/handlers/RepairHandlers.h"

namespace orefall {

// Merges into the caller's sums, so one list can collect several results. Gold 5, gem 2 and gold 3
// end as gold 8, gem 2.
void LocalProtocolDefenseBattle::parseRewards(const LocalDefenseBattleResult& result, CurrencySums& sums)
{
    if (!result.isVictory())
        return;
    for (const LocalDefenseBattleResult::Reward& reward : result.rewards()) {
        const auto itemRow = getRow<ItemRow>(reward.itemId);
        if (!itemRow->isCurrency()) {
            Logx::warn("Defense battle rewards are available only for currency items.");
            continue;
        }
        const auto currencyType = static_cast<eCurrency>(itemRow->m_subType);
        if (const auto sum = std::ranges::find(sums, currencyType, &CurrencySums::value_type::first); sum != sums.end())
            sum->second += reward.itemCount;
        else
            sums.emplace_back(currencyType, reward.itemCount);
    }
}

std::vector<Ptr<LocalBigMoneyItem>> LocalProtocolDefenseBattle::addCurrencies(const CurrencySums& sums)
{
    std::vector<Ptr<LocalBigMoneyItem>> items;
    for (const auto& [currencyType, amount] : sums)
        items.push_back(addCurrency(currencyType, amount));
    return items;
}

Res_GetDefenseBattleResults LocalProtocolGetDefenseBattleResults::answer(const Req_GetDefenseBattleResults&)
{
    Res_GetDefenseBattleResults res;
    res.results = getDefenseBattleResults();
    res.results->removeExpiredRewardCoolTimes();
    return res;
}

Res_DeleteAllFailDefenseBattle LocalProtocolDeleteAllFailDefenseBattle::answer(const Req_DeleteAllFailDefenseBattle&)
{
    Res_DeleteAllFailDefenseBattle res;
    res.results = getDefenseBattleResults();
    res.results->deleteAllResults(false);
    return res;
}

Res_ReceiveAllDefenseBattleRewards
LocalProtocolReceiveAllDefenseBattleRewards::answer(const Req_ReceiveAllDefenseBattleRewards&)
{
    const Ptr<LocalDefenseBattleResults> results = getDefenseBattleResults();
    CurrencySums sums;
    for (const auto& result : results->e_results())
        parseRewards(*result, sums);
    // Comes after the loop, which still reads the rewards from these results. Without it the next
    // request would pay the same victories again.
    results->deleteAllResults(true);

    Res_ReceiveAllDefenseBattleRewards res;
    res.defenseBattleResults = results;
    res.currencies = addCurrencies(sums);
    return res;
}

Res_ReceiveDefenseBattleReward
LocalProtocolReceiveDefenseBattleReward::answer(const Req_ReceiveDefenseBattleReward& req)
{
    const Ptr<LocalDefenseBattleResults> results = getDefenseBattleResults();
    CurrencySums sums;
    // For an unknown battle time nothing is deleted and the currency list stays empty, yet the
    // answer still carries the results. The index stays valid up to the deletion because
    // parseRewards does not touch the list.
    if (const auto [result, index] = results->findResult(req.battleTime); result) {
        parseRewards(*result, sums);
        results->deleteResultByIndex(index);
    }

    Res_ReceiveDefenseBattleReward res;
    res.defenseBattleResults = results;
    res.currencies = addCurrencies(sums);
    return res;
}

Res_RecoveryAllFailDefenseBattle
LocalProtocolRecoveryAllFailDefenseBattle::answer(const Req_RecoveryAllFailDefenseBattle&)
{
    Res_RecoveryAllFailDefenseBattle res;
    // In the quest line below, checkQuest stands left of the ||, so it runs for each hub even when
    // an earlier one has already set the flag.
    for (const auto& defeat : getDefenseBattleResults()->getVictoryResults(false)) {
        const int hubId = defeat->transportHubId();
        BattleLocalProtocol::setDefenseVictory(hubId);
        GameLocalProtocolRepair::recoverAllEntities(hubId);
        // The sector is held again: a quest to take it, which began at nothing while it was lost, is done.
        res.isUpdateQuest = checkQuest(eQuest::Occupation, hubId, 1) || res.isUpdateQuest;
        // Hubs may give the same item, so counts are merged by id: 3 of item 7 from one hub and 2
        // from another become one entry of 5.
        for (const IdCount& reward : BattleLocalProtocol::getOccupationRewards(hubId)) {
            if (const auto sum = std::ranges::find(res.rewardItems, reward.id, &IdCount::id);
                sum != res.rewardItems.end())
                sum->count = (BigInteger(sum->count) + reward.count).toInt();
            else
                res.rewardItems.push_back(reward);
        }
    }
    // The defeats supply the hub ids above, so they go only now. Left in place, they would bring
    // the same rewards at the next request.
    getDefenseBattleResults()->deleteAllResults(false);
    return res;
}

} // namespace orefall
