/*
 * Runs the explorations of the colonies and the boosts. An exploration is started with a cool
 * time, and its reward can be fetched only once that has run out; fetching pays the listed
 * rewards, ends the exploration and draws the list for the next one. The boost handlers change the
 * one record behind getBoost() and answer through a common helper, which adds the laboratory's
 * bonus.
 */
#include "server/handlers/ExploreHandlers.h"

#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "framework/time/TimeHelper.h"
#include "server/GameFirebaseHelper.h"

namespace orefall {

namespace {

// Fills the part that the boost responses share. Res needs only the fields boost and
// laboratoryIncMultipleValue; a handler sets further fields on the returned object.
template <class Res>
Res boostAnswer()
{
    Res res;
    res.boost = GameLocalProtocol::getBoost();
    res.laboratoryIncMultipleValue = GameLocalProtocol::getLaboratory()->incMainBoostMultiple();
    return res;
}

} // namespace

Res_StartExplore LocalProtocolStartExplore::answer(const Req_StartExplore& req)
{
    const Ptr<LocalExplore> explore = getExploreData()->findExplore(req.colonyId);
    if (!explore)
        return refuse(eLocalProtocolError::FailedFindExplore, {req.colonyId});
    if (explore->isExploring())
        return refuse(eLocalProtocolError::AlreadyExploring, {req.colonyId});

    // The duration in the row becomes the cool time that LocalProtocolGetExploreReward tests
    // before it pays.
    explore->startExplore(req.colonyId, TimeHelper::getCoolTime(getRow<ExploreRow>(explore->id())->m_exploreTime));

    Res_StartExplore res;
    res.isUpdateQuest = checkQuest(eQuest::Exploration, 0, 1);
    res.explore = explore;
    return res;
}

Res_GetExploreReward LocalProtocolGetExploreReward::answer(const Req_GetExploreReward& req)
{
    const Ptr<LocalExplore> explore = getExploreData()->findExplore(req.colonyId);
    if (!explore)
        return refuse(eLocalProtocolError::FailedFindExplore, {req.colonyId});
    if (!explore->isExploring())
        return refuse(eLocalProtocolError::NotExploring, {req.colonyId});
    if (TimeHelper::isCoolTime(explore->completeExploreTime()))
        return refuse(eLocalProtocolError::NotOverYetExplore, {req.colonyId});

    Res_GetExploreReward res;
    res.rewardItems = makePtr<LocalAddItemResult>();
    for (const int rewardId : explore->rewardIds()) {
        const auto reward = getRow<ExploreRewardRow>(rewardId);
        addItem(reward->m_itemId, BigInteger(reward->m_value), false, *res.rewardItems);
    }
    // The order matters: the loop above pays from the present list, so initRewards may replace it
    // only afterwards. Ending the exploration makes a second request fail as NotExploring instead
    // of paying again.
    explore->endExplore();
    explore->initRewards(req.colonyId);
    res.explore = explore;
    // Read after the rewards were added, so gems among them are included.
    res.gem = getCurrency(eCurrency::Gem);
    return res;
}

Res_RefreshExploreReward LocalProtocolRefreshExploreReward::answer(const Req_RefreshExploreReward& req)
{
    const Ptr<LocalExplore> explore = getExploreData()->findExplore(req.colonyId);
    if (!explore)
        return refuse(eLocalProtocolError::FailedFindExplore, {req.colonyId});

    explore->initRewards(req.colonyId);

    Res_RefreshExploreReward res;
    res.rewardIds = explore->rewardIds();
    return res;
}

Res_GetExplores LocalProtocolGetExplores::answer(const Req_GetExplores&)
{
    const Ptr<LocalExplores> explores = getExploreData()->explores();
    // Only empty reward lists are filled, so asking repeatedly does not redraw rewards that the
    // player has already seen. Colonies without an exploration are passed over.
    for (const int colonyId : getTable<ColonyTable>().getIds()) {
        if (const auto explore = explores->findExplore(colonyId); explore && explore->isEmptyReward())
            explore->initRewards(colonyId);
    }

    Res_GetExplores res;
    res.curColonyId = getPlayingColonyId();
    res.explores = explores;
    res.gold = getCurrency(eCurrency::Gold);
    res.gem = getCurrency(eCurrency::Gem);
    return res;
}

Res_GetBoost LocalProtocolGetBoost::answer(const Req_GetBoost&)
{
    return boostAnswer<Res_GetBoost>();
}

Res_ActiveMainBoost LocalProtocolActiveMainBoost::answer(const Req_ActiveMainBoost&)
{
    const auto row = getTable<BoostTable>().getMainBoostRow();
    // The row supplies only the multiple. The duration comes from the laboratory, and the setting
    // is passed as the limit for the remaining time.
    getBoost()->activeMainBoost(getLaboratory()->mainBoostDuration(), row->m_multiple,
                                GameSettings::instance()->booster.maxMainBoosterRemainTime);
    GameFirebaseHelper::logUseMainBooster();
    return boostAnswer<Res_ActiveMainBoost>();
}

Res_ActiveItemBoost LocalProtocolActiveItemBoost::answer(const Req_ActiveItemBoost& req)
{
    const Ptr<LocalBoost> boost = getBoost();
    // Tested before the item is taken, so a refused request does not use up a booster.
    if (boost->isMaxActiveItemBoot())
        return refuse(eLocalProtocolError::NoLongerActiveItemBoost, {req.itemId});
    const auto row = getTable<BoostTable>().getItemBoostRow(req.itemId);
    Ptr<LocalItem> booster;
    // The row is tested first, and || stops there, so an item without a boost row is never
    // removed. Past this point the booster is spent and nothing may refuse.
    if (!row || !getItems()->tryUseAndRemove(req.itemId, 1, booster))
        return refuse(eLocalProtocolError::NotExistItem, {req.itemId});

    boost->activeItemBoost(req.itemId, row->m_duration, row->m_multiple);
    GameFirebaseHelper::logUseBoostItem();

    auto res = boostAnswer<Res_ActiveItemBoost>();
    res.isUpdateQuest = checkQuest(eQuest::UseBoosterItem, 0, 1);
    return res;
}

Res_UpdateBoost LocalProtocolUpdateBoost::answer(const Req_UpdateBoost&)
{
    const auto res = boostAnswer<Res_UpdateBoost>();
    // The response is const, but its pointer leads to the shared boost record, so the update
    // changes the live boost and the answer shows the new state.
    res.boost->update(res.laboratoryIncMultipleValue);
    return res;
}

} // namespace orefall
