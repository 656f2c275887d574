// The five shortcuts of the station's row, each with a live summary of what it leads to.

#include "app/services/GameResourceHelper.h"
#include "data/save/LocalItem.h"
#include "data/settings/GameSettings.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/ShopTables.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "model/battle/WormHole.h"
#include "model/progress/Boost.h"
#include "model/research/ActiveSkills.h"
#include "model/units/Barracks.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/colony/AskAgain.h"
#include "ui/common/Cards.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

namespace {

// Builds the data without opening anything, so that a caller can still add to it, as
// onOpenPlayTimeGiftWindow does with its destroyCallback.
Ptr<UIGameWindowData> makeShortcutWindowData(eResource window)
{
    return GameUIHelper::makeWindowData(window, UIWindowData::eInactiveCurrent::None);
}

// The item's id is also the key of its BoostRow, so only ids of boosters may come here. setItem
// tests the type of its item before it calls.
std::string getBoosterMultiple(int itemId)
{
    return StringHelper::toMultiple(getRow<BoostRow>(itemId)->m_multiple);
}

} // namespace

/// The income's multiplier, the strongest booster, and the time until the first booster ends.
class UIColonyScrollStationItemBoost : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_activeItem", m_activeItem)("m_activeItemMultiple", m_activeItemMultiple)("m_empty", m_empty);
        fields("m_totalMultiple", m_totalMultiple)("m_remainTime", m_remainTime);
        fields("m_mainBoosterActive", m_mainBoosterActive);
    }
    void expose(Methods& methods) override { methods("onClick", &UIColonyScrollStationItemBoost::onClick); }

private:
    void onCreate() override
    {
        // The two messages differ in what they bring: UpdateItemBoost delivers the boost and the
        // laboratory's multiple straight to setBoost, while UpdateMainBoost only prompts a new
        // request.
        registMessage(eUIMessage::UpdateMainBoost, &UIColonyScrollStationItemBoost::requestBoost);
        registMessage(eUIMessage::UpdateItemBoost, &UIColonyScrollStationItemBoost::setBoost);
    }
    void onFirstFrame() override { requestBoost(); }

    void requestBoost()
    {
        GameLocalDataHelper::requestGetBoost(std::bind_front(&UIColonyScrollStationItemBoost::setBoost, this));
    }

    void setBoost(const Ptr<LocalBoost>& boost, float laboratoryIncMultipleValue)
    {
        setItemBoost(*boost);
        setTotalMultiple(*boost, laboratoryIncMultipleValue);
    }

    void setTotalMultiple(LocalBoost& boost, float laboratoryIncMultipleValue)
    {
        const int multiple = boost.getMultiple(laboratoryIncMultipleValue); // 0 for no boost
        // The larger of the multiple and 1 is shown, so a result of 0 reads as a multiple of 1,
        // and a result of 6 stays 6.
        m_totalMultiple.setText(StringHelper::toX(std::max(multiple, 1)));
        m_mainBoosterActive->setActive(!boost.isEmptyMainBoost());
    }

    void setItemBoost(const LocalBoost& boost)
    {
        // The old countdown is cleared before the early return below; otherwise the time of a
        // booster that has ended would stay on the row when none is left.
        m_remainTime->clear();
        m_empty->setActive(boost.isEmptyItemBoost());
        m_activeItem->node().setActive(!boost.isEmptyItemBoost());
        if (boost.isEmptyItemBoost())
            return;

        // The icon and the time may belong to different boosters. With one of multiple 2 that ends
        // in 5 minutes and one of multiple 3 that ends in 30, the row shows the icon and multiple
        // of the second and counts down the 5 minutes of the first.
        const int strongestId = boost.getMaxMultipleItemBoost()->itemId;
        m_activeItem->setSprite(GameResourceHelper::instance()->getItemSprite(strongestId));
        m_activeItemMultiple.setText(getBoosterMultiple(strongestId));
        // The end of the countdown does not redraw the row by itself. It runs coAskAgain with
        // requestUpdateBoost, and the row changes when setBoost is called with the new state.
        m_remainTime->start(boost.getMinCoolTimeItemBoost()->coolTime,
                            bound([this] { startRoutine(coAskAgain(GameLocalDataHelper::requestUpdateBoost)); }),
                            StringHelper::getItemBoostCoolTime);
    }

    void onClick() { gameUI().openGameWindow(makeShortcutWindowData(eResource::UIItemBoostWindow)); }

    Ref<Image> m_activeItem;
    TextSelector m_activeItemMultiple, m_totalMultiple;
    Ref<Node> m_empty, m_mainBoosterActive;
    Ref<UICoolTime> m_remainTime;
};
REGISTER_COMPONENT(UIColonyScrollStationItemBoost);

/// The nuclear bombs in stock, and whether one is being built or waits to be collected.
class UIColonyScrollStationItemNuke : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_nuclearCount", m_nuclearCount)("m_nuclearSlot", m_nuclearSlot);
        fields("m_manufacturingIcon", m_manufacturingIcon)("m_newNuclearItemAlarm", m_newNuclearItemAlarm);
    }
    void expose(Methods& methods) override
    {
        methods("onOpenNuclearAlarmWindow", &UIColonyScrollStationItemNuke::onOpenNuclearAlarmWindow);
    }

private:
    void onCreate() override
    {
        registMessage(eUIMessage::GetManufactureActiveSkillItem, [this] { setNuclearCount(); });
        registMessage(eUIMessage::UpdateManufactureActiveSkillItem, &UIColonyScrollStationItemNuke::startPolling);
    }
    void onFirstFrame() override { startPolling(); }

    // Stops the running routine first, so that repeated messages do not leave two loops asking
    // side by side.
    void startPolling()
    {
        m_coPoll.stop();
        m_coPoll = startRoutine(coPoll());
    }

    // The slot is both a part of the display and the loop's condition: setNuclearCount switches
    // it, and the loop reads it after the wait. While the skill is locked the loop asks once,
    // waits once and ends, and an UpdateManufactureActiveSkillItem message starts it again. Once
    // the skill is open it goes on asking at each interval.
    Routine coPoll()
    {
        const float interval = tables().getGameSettingValueFloat(GameSettingRow::eType::NuclearManufactureUpdateTime);
        do {
            setNuclearCount();
            co_await seconds(interval);
        } while (m_nuclearSlot->isActiveSelf());
    }

    void setNuclearCount()
    {
        const auto res = tryRequest(Req_GetActiveSkills{});
        // Without an answer the row keeps what it showed last, including the slot that coPoll
        // tests.
        if (!res)
            return;
        const auto skill = res->activeSkills->findLocalActiveSkill(eActiveSkill::Nuclear);
        const auto openLock = skill->findAbility(eActiveSkillAbility::OpenLock);
        const auto silo = skill->findAbility(eActiveSkillAbility::MaxCount);
        const bool isOpen = !openLock->isLock;
        const std::int64_t count = res->item ? res->item->count() : 0;
        const int maxCount =
            static_cast<int>(getRow<ActiveSkillRow>(silo->activeSkillAbilityId)->getAbilityValue(silo->level));

        m_nuclearSlot->setActive(isOpen);
        m_manufacturingIcon->setActive(isOpen && openLock->isManufactureCoolTime());
        m_newNuclearItemAlarm->setActive(openLock->isCompleteManufacturing());
        const auto colors = GameSettings::instance()->ui.nuclear;
        // With a stock of 2 and a limit of 5 the text is the ratio of 2 to 5 in the colour for
        // stock; with 0 of 5 the ratio stays but takes the empty colour. A locked skill shows
        // dashes in the empty colour, whatever the count.
        m_nuclearCount.setText(isOpen ? StringHelper::toRatio(count, maxCount) : "--/--");
        m_nuclearCount.setColor(isOpen && count > 0 ? colors.notEmptyCountColor : colors.emptyCountColor);
    }

    void onOpenNuclearAlarmWindow()
    {
        gameUI().openGameWindow(makeShortcutWindowData(eResource::UINuclearAlarmWindow));
    }

    TextSelector m_nuclearCount;
    Ref<Node> m_nuclearSlot, m_manufacturingIcon, m_newNuclearItemAlarm;
    RoutineHandle m_coPoll;
};
REGISTER_COMPONENT(UIColonyScrollStationItemNuke);

/// The last wormhole stage that is open, and its missions.
class UIColonyScrollStationItemStageBattle : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_stageNum", m_stageNum)("m_stageMissionCount", m_stageMissionCount);
        fields("m_unlockWormHoleObject", m_unlockWormHoleObject)("m_clearWormHoleObject", m_clearWormHoleObject);
        fields("m_allClearMissionObject", m_allClearMissionObject)("m_newStageDungeon", m_newStageDungeon);
    }
    void expose(Methods& methods) override
    {
        methods("onStageBattle", &UIColonyScrollStationItemStageBattle::onStageBattle);
    }

private:
    void onFirstFrame() override
    {
        const auto res = tryRequest(Req_GetAllWormHoles{});
        if (!res)
            return;
        // The list must hold its open stages ahead of the locked ones. With stages 1 to 3 open and
        // 4 locked, the search stops at 4 and the one before it, 3, is shown. With nothing locked
        // the search reaches the end, and the one before that is the last stage.
        const auto firstLocked =
            std::ranges::find_if(res->wormHoles, [](const auto& stage) { return stage->isLockDungeon(); });
        // begin() means that the list is empty or that its first stage is locked. Neither has a
        // stage before it, and std::prev would step out of the list.
        if (firstLocked != res->wormHoles.begin())
            setStage(**std::prev(firstLocked));
    }

    void setStage(const LocalWormHole& stage)
    {
        m_stageNum.setText(std::to_string(stage.stageId()));
        m_stageMissionCount.setText(
            StringHelper::toRatio(std::ssize(stage.getClearMisssions()), std::ssize(stage.missions())));
        // Exactly one of the three state objects is on: all missions cleared, else the stage
        // cleared, else unbeaten. A stage that is won with 2 of 3 missions done shows
        // m_clearWormHoleObject.
        const bool isAllClear = stage.isAllMissionClear();
        const bool isUnbeaten = !isAllClear && !stage.isClearDungeon();
        m_allClearMissionObject->setActive(isAllClear);
        m_clearWormHoleObject->setActive(!isAllClear && stage.isClearDungeon());
        m_unlockWormHoleObject->setActive(isUnbeaten);
        // The mark for a new stage is left out for id 1, even while that stage is unbeaten. The
        // test uses id(), whereas the number on the row is stageId().
        m_newStageDungeon->setActive(isUnbeaten && stage.id() > 1);
    }

    void onStageBattle() { gameUI().openWormHoleMapWindow(); }

    TextSelector m_stageNum, m_stageMissionCount;
    Ref<Node> m_unlockWormHoleObject, m_clearWormHoleObject, m_allClearMissionObject, m_newStageDungeon;
};
REGISTER_COMPONENT(UIColonyScrollStationItemStageBattle);

/// How many syntheses of mercenaries are possible.
class UIColonyScrollStationItemSynthesis : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_enableSynthesisCount", m_enableSynthesisCount); }
    void expose(Methods& methods) override { methods("onClick", &UIColonyScrollStationItemSynthesis::onClick); }

private:
    void onCreate() override
    {
        registMessage(eUIMessage::SetEnableSynthesisMercenaryCount,
                      &UIColonyScrollStationItemSynthesis::setEnableSynthesisCount);
    }
    void onFirstFrame() override
    {
        if (const auto res = tryRequest(Req_GetEnableSynthesisMercenaryCount{}))
            setEnableSynthesisCount(res->count);
    }

    void setEnableSynthesisCount(int count) { m_enableSynthesisCount.setText(std::to_string(count)); }
    void onClick() { gameUI().openMercenarySynthesisWindow(); }

    TextSelector m_enableSynthesisCount;
};
REGISTER_COMPONENT(UIColonyScrollStationItemSynthesis);

/// The next gift for playing, and the wait for it. It hides when all are taken.
class UIColonyScrollStationItemTimeGift : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_giftRecieveRate", m_giftRecieveRate)("m_curPlayTimeInfo", m_curPlayTimeInfo);
        fields("m_giftIcon", m_giftIcon)("m_boostMultiple", m_boostMultiple)("m_giftCount", m_giftCount);
        fields("m_giftDesc", m_giftDesc)("m_coolTime", m_coolTime)("m_glowEffect", m_glowEffect);
        fields("m_mercenaryItemParent", m_mercenaryItemParent);
    }
    void expose(Methods& methods) override
    {
        methods("onOpenPlayTimeGiftWindow", &UIColonyScrollStationItemTimeGift::onOpenPlayTimeGiftWindow);
    }

private:
    void onFirstFrame() override { setPlayTimeGiftInfo(); }
    void onDispose() override { disposeMercenaryItem(); }

    // Runs on the first frame, when the wait is over and when the gift window is destroyed, so
    // each run must undo what the one before has left: the countdown is cleared, and setGift gives
    // up the old card.
    void setPlayTimeGiftInfo()
    {
        const auto res = tryRequest(Req_GetPlayTimeGift{});
        if (!res)
            return;
        if (res->isAllRecieveRewards) {
            node().setActive(false);
            return;
        }

        const auto& gifts = getTable<PlayTimeGiftTable>();
        setGift(*gifts.findRow(res->GetPlayTimeRewardCount));
        m_giftRecieveRate.setText(StringHelper::toRatio(res->GetPlayTimeRewardCount, gifts.rowCount()));
        m_giftDesc.setText(StringHelper::get(res->isCanRecieve ? "play_gift_can_receive" : "play_gift_rest_time"));
        m_glowEffect->setActive(res->isCanRecieve);
        m_coolTime->clear();
        m_coolTime->node().setActive(!res->isCanRecieve);
        if (!res->isCanRecieve) {
            const auto askAgain = [this] { startRoutine(coAskAgain([this] { setPlayTimeGiftInfo(); })); };
            m_coolTime->start(res->coolTime, bound(askAgain), StringHelper::getMsCoolTime);
        }
    }

    void setGift(const PlayTimeGiftRow& gift)
    {
        m_curPlayTimeInfo.setText(StringHelper::get("play_gift_banner_dec01", gift.m_id));
        m_giftCount.setText(StringHelper::toX(gift.m_rewardCount));
        // Off at first for each gift; setItem turns it on again for a booster. Without this a
        // booster's multiple would stay beside the next gift.
        m_boostMultiple.setActive(false);
        disposeMercenaryItem();

        const bool isMercenary = gift.m_rewardType == eAttendanceRewardType::Mercenary;
        m_giftIcon->node().setActive(!isMercenary);
        if (isMercenary)
            setMercenary(gift.m_rewardId);
        else
            setItem(gift.m_rewardId);
    }

    // The card is handed over in a callback, so m_mercenaryItem stays null until that runs. Its
    // level is hidden, since the mercenary is an empty one made from the id alone.
    void setMercenary(int mercenaryId)
    {
        UIMercenaryItem::pop(m_mercenaryItemParent, LocalMercenary::empty(nullptr, mercenaryId),
                             bound([this](Ref<UIMercenaryItem> card) {
                                 m_mercenaryItem = card;
                                 card->setActiveLevel(false);
                             }));
    }

    void setItem(int itemId)
    {
        const auto item = tryGetRow<ItemRow>(itemId);
        if (!Logx::check(item != nullptr, "Failed find ItemRow id {0} in ItemTable", itemId))
            return;
        GameResourceHelper::instance()->setSprite(m_giftIcon, item->bigSpriteId());
        if (item->isType(eItem::Boost)) {
            m_boostMultiple.setActive(true);
            m_boostMultiple.setText(getBoosterMultiple(itemId));
        }
    }

    // Empties the field before it disposes of the card, so a second call finds null and does
    // nothing. Both setGift and onDispose rely on that, as there may be no card at all.
    void disposeMercenaryItem()
    {
        if (const auto card = std::exchange(m_mercenaryItem, nullptr))
            card->Dispose();
    }

    void onOpenPlayTimeGiftWindow()
    {
        const auto data = makeShortcutWindowData(eResource::UIPlayTimeGiftWindow);
        // A gift may be taken in the window, so the row asks again once the window is destroyed.
        data->destroyCallback = bound([this] { setPlayTimeGiftInfo(); });
        gameUI().openGameWindow(data);
    }

    TextSelector m_giftRecieveRate, m_curPlayTimeInfo, m_boostMultiple, m_giftCount, m_giftDesc;
    Ref<Image> m_giftIcon;
    Ref<UICoolTime> m_coolTime;
    Ref<Node> m_glowEffect, m_mercenaryItemParent;
    Ref<UIMercenaryItem> m_mercenaryItem;
};
REGISTER_COMPONENT(UIColonyScrollStationItemTimeGift);

} // namespace orefall
