/*
 * Shows what awaits the player in a wormhole stage and starts the battle, or clears the stage
 * without one, at the price of tickets. The window stores the stage and the price first, then
 * fills the stage's info and the deploy panel. Each refreshDeployState compares the squad with the
 * aliens, counts the tickets anew and redraws buttons, prices and warning from that count.
 * requestGetTicketItem also sets m_ticketState, which the buttons and onBattle depend on, so it
 * has to run before either reads the state.
 */
#include "data/GameTexts.h"
#include "data/tables/ItemTables.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/battle/WormHole.h"
#include "server/Requests.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/battle/clearing/Tickets.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/entry/UIBattleWindow.h"
#include "ui/battle/entry/UIMercenaryDeployPanel.h"
#include "ui/battle/wormhole/UIWormHoleMapWindow.h"
#include "ui/battle/wormhole/WormHoleMissions.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

/// A stage's aliens, reward and missions.
class UIWormHoleBattleInfo : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("m_title", m_title)("m_alienInfo", m_alienInfo)("m_rewardItems", m_rewardItems);
        fields("m_missions", m_missions);
    }

    // The stage id alone decides all four parts, so the component can be filled again for another
    // stage only by replacing every one of them here.
    void initialize(int stageId)
    {
        m_title.setText(StringHelper::get("wormhole_title", stageId));
        m_alienInfo->initForWormHole(stageId);
        m_rewardItems->add(BattleRewards::ofWormHole(stageId));
        m_missions->setMissionInfo(stageId);
    }

    // Serves both the comparison with the squad and the warning before entry, so the two judge by
    // the same number.
    std::int64_t totalBattlePowerValue() const { return m_alienInfo->totalBattlePowerValue(); }

private:
    TextSelector m_title;
    Ref<UINormalPlanetAlienInfo> m_alienInfo;
    Ref<UIBattleWindowReward> m_rewardItems;
    Ref<UIWormHoleMissionList> m_missions;
};
REGISTER_COMPONENT(UIWormHoleBattleInfo);

/// Prepares the battle for a stage. Once all its missions are cleared, the ticket alone wins it.
class UIWormHoleBattleWindow : public UIBattleWindow {
public:
    // Written by requestGetTicketItem, read by onBattle and setButtonElementByTicketState.
    NESTED_ENUM(eTicketState, None, Normal, NeedCharge);

    void describe(Fields& fields) override
    {
        UIBattleWindow::describe(fields);
        fields("m_battleInfo", m_battleInfo)("m_enterDungeonPannel", m_enterDungeonPannel);
    }

    void expose(Methods& methods) override
    {
        UIBattleWindow::expose(methods);
        methods("onOpenBAttleClearingWindow", &UIWormHoleBattleWindow::onOpenBAttleClearingWindow);
        methods("onOpenMissionWindow", &UIWormHoleBattleWindow::onOpenMissionWindow);
    }

    int stageId() const override { return m_stageId; }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIBattleWindow::initialize(data);
        // The stage and the price come before the parts below: those are filled by the stage, and
        // a refresh compares the tickets held with the price.
        m_stageId = dataAs<UIWormHoleBattleWindowData>()->stageId;
        m_useTicektCnt = Tickets::perBattle;
        m_battleInfo->initialize(m_stageId);
        m_mercenaryDeployPanel->initialize(0, m_stageId);
    }

    void onBattle() override
    {
        constexpr auto mode = eNormalPlanetMode::WormHole;
        m_ownTicektCnt = static_cast<int>(requestGetTicketItem()); // tickets may have come without a message
        // The count above has just renewed the state. With 0 tickets the shop opens. With some,
        // the server must first accept the stage and the price; if it does not, the battle is not
        // entered.
        if (m_ticketState == eTicketState::NeedCharge)
            Tickets::offerShop(eTicket::WormHole);
        else if (m_ticketState == eTicketState::Normal
                 && tryRequest(Req_SetWormHoleTicket{
                     .stageId = m_stageId, .ticketCnt = m_useTicektCnt, .normalPlanetMode = mode}))
            warnOrEnterBattle(mode, m_stageId, m_battleInfo->totalBattlePowerValue());
    }

protected:
    void initMessage() override
    {
        UIBattleWindow::initMessage();
        // Tickets bought or spent elsewhere change the buttons and the warning just as a new squad
        // does, so both lead to the same refresh.
        registMessage(eUIMessage::UpdateDungeonTicket, &UIWormHoleBattleWindow::refreshDeployState);
    }

    void refreshDeployState() override
    {
        compareSquadWith(m_battleInfo->totalBattlePowerValue());
        setEnterDungeonBattlePannel();
    }

private:
    // The part of the window that depends on tickets, grouped so that its fields are bound under
    // one name.
    struct EnterDungeonBattle {
        TextSelector count, clearingBattleTicketCount, battleEnter, battleClearing, warning;
        Ref<UIInteractableButton> clearingBattle;
        // The colour of the price while the tickets do not cover it.
        Color invalidCountColor;

        void describe(Fields& fields)
        {
            fields("count", count)("clearingBattleTicketCount", clearingBattleTicketCount);
            fields("battleEnter", battleEnter)("battleClearing", battleClearing)("warning", warning);
            fields("clearingBattle", clearingBattle)("invalidCountColor", invalidCountColor);
        }
    };

    /// The wormhole tickets held; none of them means the way leads to the shop.
    std::int64_t requestGetTicketItem()
    {
        const std::int64_t count = Tickets::requestGetTicketItem(eTicket::WormHole);
        // A count of 0 gives NeedCharge, a count of 3 gives Normal. Callers rely on this change of
        // state as much as on the number returned.
        m_ticketState = count <= 0 ? eTicketState::NeedCharge : eTicketState::Normal;
        return count;
    }

    /// Without a ticket both buttons lead to the shop.
    void setEnterDungeonBattlePannel()
    {
        const EnterDungeonBattle& panel = m_enterDungeonPannel;
        // Must come before setButtonElementByTicketState, which reads the state that this call
        // sets.
        m_ownTicektCnt = static_cast<int>(requestGetTicketItem());
        const bool needsCharge = m_ownTicektCnt < m_useTicektCnt;
        const auto res = tryRequest(Req_GetWormHole{.stageId = m_stageId});
        // A failed request keeps the last known wormhole, so the clearing button does not fall
        // back on a passing failure. Before the first answer the pointer is null and clearing
        // stays off.
        if (res && res->wormHole)
            m_wormHole = res->wormHole;
        const bool canClear = m_wormHole && m_wormHole->isAllMissionClear();

        // Set before the switch on the ticket state, which may still turn this button off.
        panel.clearingBattle->setInteractable(canClear);
        setButtonElementByTicketState();
        panel.battleEnter.setText(StringHelper::get(needsCharge ? "charge_ticket" : "battle"));
        // The clearing button speaks of charging only where it can be pressed. With no tickets and
        // missions still open it keeps its usual label, while the battle button already reads
        // "charge_ticket".
        panel.battleClearing.setText(StringHelper::get(needsCharge && canClear ? "charge_ticket" : "clearing_battle"));
        for (const TextSelector& price : {panel.count, panel.clearingBattleTicketCount}) {
            // At a price of 1 both buttons read "X1": white with one ticket held, in the warning
            // colour with none.
            price.setText("X" + std::to_string(m_useTicektCnt));
            price.setColor(needsCharge ? panel.invalidCountColor : Color{1, 1, 1});
        }
        panel.warning.setText(getWarning(needsCharge));
    }

    /// A shortage opens the shop; with tickets the battle needs a living mercenary.
    void setButtonElementByTicketState()
    {
        switch (m_ticketState) {
        case eTicketState::None:
            m_battle->setInteractable(false);
            m_enterDungeonPannel.clearingBattle->setInteractable(false);
            break;
        // Stays pressable even without a living squad, because the press leads to the shop and not
        // into battle.
        case eTicketState::NeedCharge: m_battle->setInteractable(true); break;
        case eTicketState::Normal: m_battle->setInteractable(hasLivingSquad()); break;
        }
    }

    std::string getWarning(bool needsCharge) const
    {
        // One warning at a time, and the shortage goes first: with neither tickets nor a squad,
        // the player is told about the tickets. With both, the text is empty.
        if (!needsCharge)
            return hasLivingSquad() ? "" : StringHelper::get("deploy_mercenary_msg");
        const auto ticket = getRow<ItemRow>(Tickets::itemId(eTicket::WormHole));
        return StringHelper::get("not_enough_value", StringHelper::getOf(ticket->m_nameId));
    }

    // Clearing passes by onBattle and the squad altogether; the mode and the stage are all it
    // hands on.
    void onOpenBAttleClearingWindow() { Tickets::clearOrOfferShop(eNormalPlanetMode::WormHole, m_stageId); }

    void onOpenMissionWindow()
    {
        const auto data = GameUIHelper::makeWindowData<UIWormHoleMissionWindowData>(
            eResource::UIWormHoleMissionWindow, GameUIHelper::eInactiveCurrent::None);
        data->stageId = m_stageId;
        gameUI().openGameWindow(data);
    }

    Ref<UIWormHoleBattleInfo> m_battleInfo;
    EnterDungeonBattle m_enterDungeonPannel;
    int m_stageId = 1;
    // The last answer about this stage, kept across refreshes.
    Ptr<LocalWormHole> m_wormHole;
    int m_useTicektCnt = 0;
    // The count from the last request. It ages as soon as tickets change, so it is renewed before
    // use.
    int m_ownTicektCnt = 0;
    eTicketState m_ticketState = eTicketState::Normal;
};
REGISTER_COMPONENT(UIWormHoleBattleWindow);

} // namespace orefall
