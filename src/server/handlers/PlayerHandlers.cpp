/*
 * Answers requests about login and play-time gifts, the game options, the defense battle switch
 * and the player's profile. Both gift claims follow one path: check that a gift is due, find its
 * table row, then hand it out through grantGift and record the claim. The other handlers read or
 * write the game data directly, and those that take an id or an option object check it before
 * storing it.
 */
#include "server/handlers/PlayerHandlers.h"

#include "data/tables/ItemTables.h"
#include "server/TutorialStatus.h"

namespace orefall {

namespace {

/// Grants a login or play-time gift. Its mercenaries join even a full barracks.
template <class Res, class GiftRow>
Res grantGift(const GiftRow& gift)
{
    // A reward type that is neither Item nor Mercenary grants nothing; the response then carries
    // the type with a default addResult.
    Res res;
    res.rewardType = gift.m_rewardType;
    if (gift.m_rewardType == eAttendanceRewardType::Item) {
        res.addResult = GameLocalProtocol::grantItem(gift.m_rewardId, gift.m_rewardCount);
    } else if (gift.m_rewardType == eAttendanceRewardType::Mercenary) {
        // Mercenaries are granted one at a time and each result replaces the one before, so for a
        // count of 3 addResult describes the third only.
        for (int granted = 0; granted < gift.m_rewardCount; ++granted)
            res.addResult = GameLocalProtocol::grantMercenary(gift.m_rewardId);
        // Counted after the loop so that the new mercenaries are included.
        res.enableSynthesisMercenaryCount = GameLocalProtocol::countSyntheses();
    }
    return res;
}

} // namespace

Res_GetLoginGift LocalProtocolGetLoginGift::answer(const Req_GetLoginGift&)
{
    Res_GetLoginGift res;
    res.loginGift = recordOf<LocalAttendanceRewardData>()->loginGift();
    return res;
}

Res_ReceiveLoginGift LocalProtocolReceiveLoginGift::answer(const Req_ReceiveLoginGift&)
{
    const Ptr<LocalLoginGift> loginGift = recordOf<LocalAttendanceRewardData>()->loginGift();
    if (loginGift->isAlreadyReceiveCurrentDay())
        return refuse(eLocalProtocolError::AlreadyGetReward);
    // The row must be looked up before receiveReward records the claim, since it is chosen by the
    // current day of the same record.
    const auto gift = getTable<LoginGiftTable>().findRow(loginGift->currentDay());
    if (loginGift->isAllReceiveReward() || !gift)
        return refuse(eLocalProtocolError::NoMoreRewardToReceived);

    auto res = grantGift<Res_ReceiveLoginGift>(*gift);
    loginGift->receiveReward();
    // Set after receiveReward, so the response shows the gift record with this claim already in
    // it.
    res.loginGift = loginGift;
    return res;
}

Res_GetPlayTimeGift LocalProtocolGetPlayTimeGift::answer(const Req_GetPlayTimeGift& req)
{
    const Ptr<LocalPlayTimeRewardData> gifts = recordOf<LocalPlayTimeRewardData>();
    // A wait that ended before the game was last left ran in play time: that gift is earned, and waits for its claim.
    // So is a new save's first gift, which no wait comes before.
    const bool isEarned = gifts->playTimeRewardTick() <= getGameData()->offlineTick();
    // For example, with an offline tick of 1000, a reward tick of 900 is earned and left alone,
    // while one of 1200 is still open, and its wait is started again if the request asks for it
    // and no tutorial runs.
    if (req.isStartPlayTime && !TutorialStatus::isRunning() && !isEarned)
        gifts->startPlayTime();

    Res_GetPlayTimeGift res;
    res.GetPlayTimeRewardCount = gifts->playTimeRewardGetCnt();
    res.isAllRecieveRewards = gifts->isAllReceiveReward();
    // Once all rewards are taken this is false, whatever the timer says. This and the tick below
    // are read after a possible startPlayTime, so they describe the new wait.
    res.isCanRecieve = !res.isAllRecieveRewards && gifts->isCanReceive();
    res.coolTime = gifts->playTimeRewardTick();
    return res;
}

Res_ReceivePlayTimeGift LocalProtocolReceivePlayTimeGift::answer(const Req_ReceivePlayTimeGift&)
{
    const Ptr<LocalPlayTimeRewardData> gifts = recordOf<LocalPlayTimeRewardData>();
    if (!gifts->isCanReceive())
        return refuse(eLocalProtocolError::AlreadyGetReward);
    // The number of gifts already taken is the key of the next one: after 3 claims, row 3 is
    // looked up. The count must therefore go up only after this lookup, and a missing row refuses
    // without touching it.
    const auto gift = getTable<PlayTimeGiftTable>().findRow(gifts->playTimeRewardGetCnt());
    if (!gift)
        return refuse(eLocalProtocolError::NoMoreRewardToReceived);

    gifts->addGetTimePlayRewardCnt();
    return grantGift<Res_ReceivePlayTimeGift>(*gift);
}

Res_GetGameOption LocalProtocolGetGameOption::answer(const Req_GetGameOption&)
{
    Res_GetGameOption res;
    res.localGameOption = getGameData()->gameOption();
    return res;
}

Res_SetGameOption LocalProtocolSetGameOption::answer(const Req_SetGameOption& req)
{
    // The null test has to come first, since the second test reads through the pointer. The count
    // finds values outside the enum's list, which an enum variable can hold after a cast from a
    // number.
    if (!req.localGameOption
        || std::ranges::count(enumValues<eGraphicQuality>(), req.localGameOption->graphicQuality()) == 0)
        return refuse(eLocalProtocolError::FailedFindRow);

    getGameData()->setGameOption(*req.localGameOption);

    Res_SetGameOption res;
    // Read back from the game data, so the caller gets the stored option and not its own request
    // object.
    res.localGameOption = getGameData()->gameOption();
    return res;
}

Res_GetInvasionVaild LocalProtocolGetInvasionVaild::answer(const Req_GetInvasionVaild&)
{
    Res_GetInvasionVaild res;
    res.isStopBattle = getGameData()->isStopDefenseBattle();
    return res;
}

Res_SetInvasionVaild LocalProtocolSetInvasionVaild::answer(const Req_SetInvasionVaild& req)
{
    getGameData()->setDefenseOnOff(req.isStopBattle);
    return {};
}

Res_GetPlayerInfo LocalProtocolGetPlayerInfo::answer(const Req_GetPlayerInfo&)
{
    Res_GetPlayerInfo res;
    res.playerThumbnailId = getGameData()->playerThumbnailId();
    res.colonyId = getPlayingColonyId();
    res.mercenaryCount = getBarracks()->mercenaryCount();
    return res;
}

Res_SetPlayerThumbnail LocalProtocolSetPlayerThumbnail::answer(const Req_SetPlayerThumbnail& req)
{
    // Only an id with a row in the thumbnail table is stored; otherwise the old thumbnail stays.
    if (!tryGetRow<PlayerThumbnailRow>(req.playerThumbnailId))
        return refuse(eLocalProtocolError::FailedFindRow);

    getGameData()->setPlayerThumbnailId(req.playerThumbnailId);
    return {};
}

} // namespace orefall
