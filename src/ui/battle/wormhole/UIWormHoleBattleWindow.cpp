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

    void initialize(int stageId)
    {
        m_title.setText(StringHelper::get("wormhole_title", stageId));
        m_alienInfo->initForWormHole(stageId);
        m_rewardItems->add(BattleRewards::ofWormHole(stageId));
        m_missions->setMissionInfo(stageId);
    }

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

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIBattleWindow::initialize(data);
        m_stageId = dataAs<UIWormHoleBattleWindowData>()->stageId;
        m_battleInfo->initialize(m_stageId);
        m_mercenaryDeployPanel->initialize(0, m_stageId);
    }

    void onBattle() override
    {
        constexpr auto mode = eNormalPlanetMode::WormHole;
        if (!hasTicket())
            Tickets::offerShop(eTicket::WormHole);
        else if (tryRequest(Req_SetWormHoleTicket{
                     .stageId = m_stageId, .ticketCnt = Tickets::perBattle, .normalPlanetMode = mode}))
            warnOrEnterBattle(mode, m_stageId, m_battleInfo->totalBattlePowerValue());
    }

protected:
    void initMessage() override
    {
        UIBattleWindow::initMessage();
        registMessage(eUIMessage::UpdateDungeonTicket, &UIWormHoleBattleWindow::refreshDeployState);
    }

    void refreshDeployState() override
    {
        compareSquadWith(m_battleInfo->totalBattlePowerValue());
        setEnterDungeonBattlePannel();
    }

private:
    struct EnterDungeonBattle {
        TextSelector count, clearingBattleTicketCount, battleEnter, battleClearing, warning;
        Ref<UIInteractableButton> clearingBattle;
        Color invalidCountColor;

        void describe(Fields& fields)
        {
            fields("count", count)("clearingBattleTicketCount", clearingBattleTicketCount);
            fields("battleEnter", battleEnter)("battleClearing", battleClearing)("warning", warning);
            fields("clearingBattle", clearingBattle)("invalidCountColor", invalidCountColor);
        }
    };

    static bool hasTicket() { return Tickets::count(eTicket::WormHole) >= Tickets::perBattle; }

    /// Without a ticket both buttons lead to the shop.
    void setEnterDungeonBattlePannel()
    {
        const EnterDungeonBattle& panel = m_enterDungeonPannel;
        const bool needsCharge = !hasTicket();
        const auto res = tryRequest(Req_GetWormHole{.stageId = m_stageId});
        const bool canClear = res && res->wormHole && res->wormHole->isAllMissionClear();

        panel.clearingBattle->setInteractable(canClear);
        m_battle->setInteractable(needsCharge || hasLivingSquad());
        panel.battleEnter.setText(StringHelper::get(needsCharge ? "charge_ticket" : "battle"));
        panel.battleClearing.setText(StringHelper::get(needsCharge && canClear ? "charge_ticket" : "clearing_battle"));
        for (const TextSelector& price : {panel.count, panel.clearingBattleTicketCount}) {
            price.setText("X" + std::to_string(Tickets::perBattle));
            price.setColor(needsCharge ? panel.invalidCountColor : Color{1, 1, 1});
        }
        panel.warning.setText(getWarning(needsCharge));
    }

    std::string getWarning(bool needsCharge) const
    {
        if (!needsCharge)
            return hasLivingSquad() ? "" : StringHelper::get("deploy_mercenary_msg");
        const auto ticket = getRow<ItemRow>(Tickets::itemId(eTicket::WormHole));
        return StringHelper::get("not_enough_value", StringHelper::get(ticket->m_nameId));
    }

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
    int m_stageId = 0;
};
REGISTER_COMPONENT(UIWormHoleBattleWindow);

} // namespace orefall
