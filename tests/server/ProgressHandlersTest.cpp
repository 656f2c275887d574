/*
 * Checks the handlers that pay a player for progress: cannon steps, quests, expeditions, item
 * boosts, login and play time gifts, and the saving of options. The tests prepare records
 * directly, send requests, and move the shared Clock forward to cross a waiting time. A typical
 * sequence claims too early, claims in time, then claims again, so that a reward is seen to be
 * paid once. Balances at the end confirm that the refused requests paid nothing. Quest progress is
 * also read straight from the quest handler, without a request.
 */
#include "server/TutorialStatus.h"
#include "server/handlers/QuestHandlers.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "server/protocols/IncomeProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

using ProgressHandlersTest = ServerTest;

// Makes a tutorial count as running for as long as the object lives: the constructor registers it
// as the current status and the destructor sets that to null. An earlier status is not restored,
// so these objects must not be nested.
struct RunningTutorial : TutorialStatus {
    RunningTutorial() { setCurrent(this); }
    ~RunningTutorial() override { setCurrent(nullptr); }

    bool isTutorialRunning() const override { return true; }
};

TEST_F(ProgressHandlersTest, TheCannonFiresOneStepAtATimeAndEachRewardIsPaidOnce)
{
    const Req_FirePurificationCannon fire{.colonyId = 1};
    // 999 is too little for the first step, while 3000 covers both. The refusal after the second
    // step therefore comes from having reached the last step.
    purification(1)->purificationMineral() = 999;
    EXPECT_EQ(errorOf(fire), eError::FailedFirePurificationCannon);
    purification(1)->purificationMineral() = 3000;
    EXPECT_EQ(succeed(fire)->curFirePurificationStep, 1);
    EXPECT_FALSE(purification(1)->isLastPurificationStep());
    EXPECT_EQ(succeed(fire)->curFirePurificationStep, 2);
    EXPECT_TRUE(purification(1)->isLastPurificationStep());
    EXPECT_EQ(errorOf(fire), eError::FailedFirePurificationCannon);

    Req_ClaimPurificationReward claim{
        .rewardItemId = 2, .rewardItemCount = 10, .purificationStep = 1, .isDouble = true};
    // The 10 gems are doubled by isDouble, which takes the balance from 100 to 120. The repeated
    // claim and the one for step 3, which has no row, add nothing.
    succeed(claim);
    EXPECT_EQ(errorOf(claim), eError::AlreadyGetReward);
    claim.purificationStep = 3;
    EXPECT_EQ(errorOf(claim), eError::FailedFindRow);
    EXPECT_EQ(currency(eCurrency::Gem), 120);
}

TEST_F(ProgressHandlersTest, QuestsStartAtWhatIsDoneAlreadyAndEndWithTheChain)
{
    EXPECT_EQ(errorOf(Req_ReceiveQuestReward{}), eError::QuestWasNotCleared);
    // The hub and station advance before the quests that ask for them are reached. Those quests
    // must read the existing state when they open, because no later event will report it: the
    // second starts at 1 and the third at the station's level of 4.
    hub(2)->setStatus(eTransportHubStatus::BuildCompleted);
    hub(2)->setStatus(eTransportHubStatus::Repair);
    station(1)->upgrade(1, 4, laboratory());

    EXPECT_EQ(succeed(Req_ReceiveQuestReward{})->quest->curValue(), 1);
    EXPECT_EQ(succeed(Req_ReceiveQuestReward{})->quest->curValue(), 4);
    // Past the end of the chain the answer still holds a quest, with id 0, and a further claim is
    // refused.
    EXPECT_EQ(succeed(Req_ReceiveQuestReward{})->quest->questId(), 0);
    EXPECT_EQ(errorOf(Req_ReceiveQuestReward{}), eError::NoMoreRewardToReceived);
    EXPECT_EQ(currency(eCurrency::Gold), 1100);
    EXPECT_EQ(currency(eCurrency::DNA), 55);
}

TEST_F(ProgressHandlersTest, AnOccupationQuestStartsDoneForAHubHeldOrBeingRepairedButNotForOneLost)
{
    // A lost hub reports its retaking to the quest; a hub under repair was retaken already.
    using enum eTransportHubStatus;
    // An attack in progress does not take the hub away, so ReadyForInvasion and DefenseBattle
    // still give 1. The count falls to 0 with the reoccupation statuses, once the defense has
    // failed.
    const std::pair<eTransportHubStatus, int> cases[] = {
        {FirstOccupationBattle, 0}, {MineralSupply, 1},      {ReadyForInvasion, 1}, {DefenseBattle, 1},
        {ReadyForReoccupation, 0},  {ReoccupationBattle, 0}, {Repair, 1},
    };
    for (const auto [status, expected] : cases) {
        hub(2)->setStatus(status);
        EXPECT_EQ(LocalProtocolReceiveQuestReward::getQuestCurrentValue(eQuest::Occupation, 2), expected)
            << enumName(status);
    }
}

TEST_F(ProgressHandlersTest, EachKindOfQuestReadsItsOwnProgress)
{
    planet(3)->turrets()->addTurret(2, 0, laboratory())->setLevelUp(3, laboratory());
    hub(2)->setStatus(eTransportHubStatus::FirstOccupationBattle);
    hub(2)->dock()->upgrade(2, laboratory());
    // One of the two cannon steps is fired, so the Purification quest reads 50, a percentage and
    // not a step number.
    purification(1)->setFirePurificationStep(1);
    laboratory()->upgrade(4);
    const auto trained = addMercenary(101);
    // Three calls raise this mercenary from level 1 to 4 and the one added next stays at 1. The
    // expected 4 for UpgradeMercenary is thus the highest level, not the sum of 5.
    for (int levelUp = 0; levelUp < 3; ++levelUp)
        trained->setLevel(laboratory());
    addMercenary(101);

    // Quest type, its argument, and the expected progress. The argument picks the thing to look
    // at: the turret placed has id 2, so BuyTurret counts it while BuySpecificTurret for id 1
    // stays 0. GetMercenary reads 0 although two mercenaries are owned, so the stock is no measure
    // for that type.
    const std::tuple<eQuest, int, int> cases[] = {
        {eQuest::BuildDock, 2, 1},
        {eQuest::BuildDock, 3, 0},
        {eQuest::Occupation, 2, 0},
        {eQuest::Occupation, 4, 0},
        {eQuest::UpgradeTransportShip, 2, 2},
        {eQuest::UpgradeCargoShip, 2, 0},
        {eQuest::UpgradeStorageFacility, 3, 1},
        {eQuest::Purification, 1, 50},
        {eQuest::BuyTurret, 0, 1},
        {eQuest::BuySpecificTurret, 1, 0},
        {eQuest::UpgradeSpecificTurret, 2, 3},
        {eQuest::UnlockLaboratorySkill, 4, 1},
        {eQuest::UnlockLaboratorySkill, 5, 0},
        {eQuest::UnlockActiveSkill, 31, 1},
        {eQuest::UnlockActiveSkill, 41, 0},
        {eQuest::ClearWormHole, 1, 0},
        {eQuest::UpgradeMercenary, 0, 4},
        {eQuest::GetMercenary, 0, 0},
    };
    for (const auto [type, arg, expected] : cases)
        EXPECT_EQ(LocalProtocolReceiveQuestReward::getQuestCurrentValue(type, arg), expected) << enumName(type) << arg;
}

TEST_F(ProgressHandlersTest, AnExpeditionPaysOnceItsTimeIsOver)
{
    const Req_GetExploreReward collect{.colonyId = 1};
    EXPECT_EQ(errorOf(Req_StartExplore{.colonyId = 9}), eError::FailedFindExplore);
    succeed(Req_StartExplore{.colonyId = 1});
    EXPECT_EQ(errorOf(Req_StartExplore{.colonyId = 1}), eError::AlreadyExploring);
    // The expedition lasts 600 seconds. 599 is just short of it and two more seconds bring it to
    // 601, clear of the boundary on both sides.
    Clock::advance(599);
    EXPECT_EQ(errorOf(collect), eError::NotOverYetExplore);
    Clock::advance(2);
    EXPECT_EQ(succeed(collect)->explore->rewardIds().size(), 2u);
    EXPECT_EQ(errorOf(collect), eError::NotExploring);
    EXPECT_EQ(currency(eCurrency::DNA), 55);
}

TEST_F(ProgressHandlersTest, FourItemBoostsRunAtMostAndOnlyBoostersStartOne)
{
    EXPECT_EQ(errorOf(Req_ActiveItemBoost{.itemId = 10}), eError::NotExistItem);
    // Five boosters for four places: the fifth use is refused with one still in stock, so the
    // limit is the cause and not a lack of items.
    succeed(Req_AddRewardItems{.rewardItems = {{5, 5}}});
    const Req_ActiveItemBoost use{.itemId = 5};
    for (int i = 0; i < 4; ++i)
        succeed(use);
    EXPECT_EQ(errorOf(use), eError::NoLongerActiveItemBoost);
    // The boosts add up and do not multiply: four doublings give 1 * (2 + 2 + 2 + 2) = 8, not 16.
    EXPECT_EQ(GameLocalProtocol::applyEarnMineralBuffer(1), 8);

    Clock::advance(601);
    EXPECT_TRUE(succeed(Req_UpdateBoost{})->boost->isEmptyItemBoost());
    // The refused use must have left the fifth booster in stock. It is spent here, and the next
    // attempt finds none.
    succeed(use);
    EXPECT_EQ(errorOf(use), eError::NotExistItem);
}

TEST_F(ProgressHandlersTest, ALoginGiftIsPaidOnceADay)
{
    succeed(Req_ReceiveLoginGift{});
    EXPECT_EQ(errorOf(Req_ReceiveLoginGift{}), eError::AlreadyGetReward);
    EXPECT_EQ(currency(eCurrency::Gem), 110);
    // Stands in for the change of day. The second day's gift is a mercenary, hence the cast to
    // another result type than the gems of day one.
    LocalDataHelper::instance()->setDailyReset();
    EXPECT_EQ(succeed(Req_ReceiveLoginGift{})->addResult.cast<LocalAddMercenaryResult>()->mercenaryId, 102);
}

TEST_F(ProgressHandlersTest, EachPlayTimeGiftWaitsItsOwnTimeFromAStartOrTheClaimBefore)
{
    const Req_GetPlayTimeGift start{.isStartPlayTime = true};
    {
        // The braces end the tutorial before the next request, as the handler's answer depends on
        // the status registered at that moment.
        const RunningTutorial tutorial;
        EXPECT_TRUE(succeed(start)->isCanRecieve) << "the first gift is ready from the start";
    }
    EXPECT_TRUE(succeed(start)->isCanRecieve) << "and stays so";
    succeed(Req_ReceivePlayTimeGift{});
    EXPECT_NEAR(secondsUntil(succeed(Req_GetPlayTimeGift{})->coolTime), 300, 1) << "the second gift's own wait";
    Clock::advance(100);
    // 100 seconds have passed, yet the wait is back at 300: a start outside the tutorial begins
    // the wait anew. Inside the tutorial, below, it keeps running and 200 remain.
    EXPECT_NEAR(secondsUntil(succeed(start)->coolTime), 300, 1) << "the same, from the start";
    {
        const RunningTutorial tutorial;
        Clock::advance(100);
        EXPECT_NEAR(secondsUntil(succeed(start)->coolTime), 200, 1) << "a start in the tutorial keeps the wait";
    }
    // 199 of the remaining 200 seconds leave the gift one second short, and two more put it past
    // the end.
    Clock::advance(199);
    EXPECT_EQ(errorOf(Req_ReceivePlayTimeGift{}), eError::AlreadyGetReward);
    Clock::advance(2);
    succeed(Req_ReceivePlayTimeGift{});
    EXPECT_EQ(currency(eCurrency::Gem), 105);
    EXPECT_EQ(barracks()->mercenaryCount(), 1);

    // There are two gifts in all, so even a full further wait makes nothing ready.
    Clock::advance(301);
    EXPECT_FALSE(succeed(start)->isCanRecieve);
    EXPECT_EQ(errorOf(Req_ReceivePlayTimeGift{}), eError::NoMoreRewardToReceived);
}

TEST_F(ProgressHandlersTest, AStartKeepsAPlayTimeGiftThatWasReadyBeforeTheGameWasLeft)
{
    const Req_GetPlayTimeGift start{.isStartPlayTime = true};
    succeed(Req_ReceivePlayTimeGift{});
    succeed(start);
    Clock::advance(30);
    // Marks the moment the player leaves. The 30 seconds played are less than the 300 needed, and
    // the hour away does not count towards them.
    succeed(Req_SetOfflineTime{});
    Clock::advance(3600);
    EXPECT_FALSE(succeed(start)->isCanRecieve) << "the wait runs in play time";
    Clock::advance(301);
    // This time the wait was over before leaving, 301 seconds after the start. The next start must
    // look at the saved offline time before it begins a new wait, or the gift would be lost.
    succeed(Req_SetOfflineTime{});
    Clock::advance(3600);
    EXPECT_TRUE(succeed(start)->isCanRecieve);
    succeed(Req_ReceivePlayTimeGift{});
    EXPECT_EQ(barracks()->mercenaryCount(), 1);
}

TEST_F(ProgressHandlersTest, OptionsAreSavedAlsoWhenTheHeldObjectIsSentBack)
{
    const Ptr<LocalGameOption> option = succeed(Req_GetGameOption{})->localGameOption;
    option->setBgmOn(false);
    // The option goes back as the very object that was handed out and then changed. The handler
    // must save it even if it finds no difference from the one it holds, so the check reads the
    // stored data and not the object.
    succeed(Req_SetGameOption{.localGameOption = option});
    EXPECT_FALSE(stored("Game").at("m_gameOption").at("m_isBgmOn").asBool());
    // A request without an option is refused as a missing row.
    EXPECT_EQ(errorOf(Req_SetGameOption{}), eError::FailedFindRow);
}

} // namespace
} // namespace orefall
