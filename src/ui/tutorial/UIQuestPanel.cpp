/*
 * Shows the current quest with its progress and reward, and claims the reward on a tap. The panel
 * keeps no quest of its own: it requests one on the first frame, on each `UpdateQuest` message and
 * before a claim. What comes back goes through `setData`, which fills the widgets and then hands
 * the same quest to the guides. The reply to a claim already carries the quest to show next, so it
 * takes the same path without another request.
 */
#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/enums/UIMessage.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/widgets/UIGauge.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUINotificationHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

namespace {

// Works for a table whose rows have an `m_nameId`. The row is used unchecked, so `id` must exist
// in that table.
template <class Row>
std::string nameOf(int id)
{
    return StringHelper::get(getRow<Row>(id)->m_nameId);
}

// The meaning of `typeArg` depends on the quest type: a transport hub's id, a colony's id, the id
// of a turret, laboratory or skill row, or a grade. A type that is not listed gets its text with
// no arguments, so a new type whose text has values to fill in needs a case here.
std::string getDesc(eQuest questType, int typeArg, int questValue, int descId)
{
    using enum eQuest;
    switch (questType) {
    case BuildDock:
    case Occupation:
    case UpgradeTransportShip:
    case UpgradeStorageFacility: {
        // These types name a hub, and the colony comes from its row; the group below has the
        // colony's id in `typeArg` directly.
        const auto hub = getRow<TransportHubRow>(typeArg);
        return StringHelper::get(descId, StringHelper::getCorePlanetName(hub->m_colonyId), hub->m_number, questValue);
    }
    case UpgradeShaft:
    case UpgradeCargoShip:
    case Purification: return StringHelper::get(descId, StringHelper::getCorePlanetName(typeArg), questValue);
    case BuySpecificTurret:
    case UpgradeSpecificTurret: return StringHelper::get(descId, nameOf<TurretRow>(typeArg), questValue);
    case UnlockLaboratorySkill:
    case UpgradeLaboratorySkill: return StringHelper::get(descId, nameOf<LaboratoryRow>(typeArg), questValue);
    case UnlockActiveSkill:
    case UpgradeActiveSkill: return StringHelper::get(descId, nameOf<ActiveSkillRow>(typeArg), questValue);
    case UpgradeTurret:
    case VictoryOccupation:
    case VictoryDefense:
    case UpgradeMercenary:
    case SynthesisMercenary: return StringHelper::get(descId, questValue);
    case GetSpecificMercenary: return StringHelper::get(descId, std::string(enumName(static_cast<eGrade>(typeArg))));
    case ClearWormHole: return StringHelper::get(descId, typeArg);
    default: return StringHelper::get(descId);
    }
}

} // namespace

/// The current quest, on a strip that folds away. A tap on a finished one takes its reward.
class UIQuestPanel : public UIComponent {
public:
    // The names serve as the animator's state names in `playImmediatelyMotion`, and the numbers as
    // its "motion" parameter in `setOpen`. Renaming or reordering them has to go together with the
    // animator.
    NESTED_ENUM(eMotion, Default, Open, Close);

    void describe(Fields& fields) override
    {
        fields("m_animator", m_animator)("m_desc", m_desc)("m_progress", m_progress)("m_complete", m_complete);
        fields("m_rewardIcon", m_rewardIcon)("m_rewardCount", m_rewardCount);
        fields("m_rewardBoostMultiple", m_rewardBoostMultiple)("m_debugId", m_debugId);
    }

    void expose(Methods& methods) override
    {
        methods("onOpen", &UIQuestPanel::onOpen)("onClose", &UIQuestPanel::onClose);
        methods("onReceiveReward", &UIQuestPanel::onReceiveReward);
    }

private:
    void onCreate() override { registMessage(eUIMessage::UpdateQuest, &UIQuestPanel::onUpdateQuest); }

    void onFirstFrame() override
    {
        // The quest comes before the fold: `setData` may hide the panel, and
        // `playImmediatelyMotion` then leaves the animator alone.
        if (const auto quest = requestGetQuest())
            setData(quest);
        if (const auto res = tryRequest(Req_GetQuestPanelStatus{}))
            playImmediatelyMotion(res->isQuestPannelOpen ? eMotion::Open : eMotion::Close);
    }

    /// Shows the panel already open or closed, without the fold.
    void playImmediatelyMotion(eMotion motion)
    {
        if (node().isActive())
            m_animator->play(enumName(motion), 1);
    }

    static Ptr<LocalQuest> requestGetQuest()
    {
        // A failed request gives null, as a missing quest does, and the callers then leave the
        // panel as it stands.
        const auto res = tryRequest(Req_GetQuest{});
        return res ? res->quest : nullptr;
    }

    void onUpdateQuest()
    {
        const auto quest = requestGetQuest();
        if (!quest)
            return;
        setData(quest);
        if (quest->isShowClearNotification() && quest->isClear()) {
            UIGameToastMsg::createClearQuest();
            GameUINotificationHelper::instance()->refresh(eNotification::Quest);
        }
    }

    void setData(const Ptr<LocalQuest>& quest)
    {
        // Quest id 0 means that there is no quest to show; it returns before the row lookup, which
        // needs a real id.
        if (quest->questId() == 0) {
            node().setActive(false);
            return;
        }
        const auto row = getRow<QuestRow>(quest->questId());
        // A level quest counts the level reached, which can pass the target: the gauge stops at full.
        const auto target = static_cast<float>(quest->questValue());
        // With a target of 10 and a level of 12, the gauge gets 10 of 10.
        m_progress->setValue(std::min(static_cast<float>(quest->curValue()), target), target);
        m_complete->setActive(quest->isClear());
        m_desc.setText(getDesc(quest->questType(), quest->typeArg(), quest->questValue(), row->m_descId));
        m_debugId.setText(std::to_string(quest->questId()));
        setReward(*row);
        UIQuestGuideHelper::checkActive(quest);
    }

    void setReward(const QuestRow& row)
    {
        m_rewardIcon->setSprite(GameResourceHelper::instance()->getItemSprite(row.m_rewardId));
        m_rewardCount.setText(StringHelper::toX(BigMoney(row.m_rewardValue).toString()));
        // For a boost, the reward's id is also the key of its `BoostRow`, which gives the
        // multiple. Other rewards have no such row, so the lookup stays behind the check.
        const bool isBoost = getRow<ItemRow>(row.m_rewardId)->m_mainType == eItem::Boost;
        m_rewardBoostMultiple.setActive(isBoost);
        if (isBoost)
            m_rewardBoostMultiple.setText(StringHelper::toMultiple(getRow<BoostRow>(row.m_rewardId)->m_multiple));
    }

    void onOpen() { setOpen(true); }
    void onClose() { setOpen(false); }

    void setOpen(bool isOpen)
    {
        m_animator->setInt("motion", toInt(isOpen ? eMotion::Open : eMotion::Close));
        request(Req_SetQuestPanelStatus{.isQuestPannelOpen = isOpen});
    }

    void onReceiveReward()
    {
        // Unscaled time keeps the wait the same length when the game's speed changes. After a
        // claim at 10.0 s, taps before 10.6 s do nothing.
        if (Time::unscaledNow() < m_claimableFrom)
            return;
        // Asks afresh whether the quest is finished, so a tap on an unfinished one ends here
        // without a claim.
        const auto quest = requestGetQuest();
        if (!quest || !quest->isClear())
            return;
        const auto res = tryRequest(Req_ReceiveQuestReward{});
        if (!res)
            return;
        // Sent before `setData`, which puts the next quest's reward on this icon, or hides the
        // panel when no quest is left.
        postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, res->result, &m_rewardIcon->node());
        setData(res->quest);
        // Set only after a claim that went through, so a failed one can be tried again at once.
        m_claimableFrom = Time::unscaledNow() + newCardSeconds;
        GameUINotificationHelper::instance()->refresh(eNotification::Quest);
    }

    /// How long the card that a claim brings stays up before it takes a claim itself. The next quest can be done
    /// already, and a second quick tap or a double click would take its reward before the player saw its card.
    static constexpr double newCardSeconds = 0.6;

    Ref<Animator> m_animator;
    TextSelector m_desc, m_rewardCount, m_rewardBoostMultiple, m_debugId;
    Ref<Image> m_rewardIcon;
    Ref<UIGauge> m_progress;
    Ref<Node> m_complete;
    double m_claimableFrom = 0;
};
REGISTER_COMPONENT(UIQuestPanel);

} // namespace orefall
