// The quest guides of the colony's rows, of the windows that they lead to, and of the way to the next colony.

#include "data/tables/ColonyTables.h"
#include "data/tables/GameTable.h"
#include "framework/ui/UIWindow.h"
#include "model/battle/Invasion.h"
#include "model/colony/Colony.h"
#include "model/colony/NormalPlanet.h"
#include "model/progress/Progress.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/battle/entry/UIBattleWindow.h"
#include "ui/battle/invasion/Invasions.h"
#include "ui/colony/UIColonyScrollTransportHubItem.h"
#include "ui/colony/UIColonyScrollView.h"
#include "ui/mercenary/UIObjectUpgradeWindow.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

/// On the shaft's button.
class UIShaftQuestGuide : public UIQuestGuide {};
REGISTER_COMPONENT(UIShaftQuestGuide);

/// Sets the arrows of the row of the quest's hub. A turret may be built on any planet.
class UITransportHubQuestGuide : public UIQuestGuide {
public:
    void describe(Fields& fields) override
    {
        UIQuestGuide::describe(fields);
        fields("m_scrollView", m_scrollView);
    }

private:
    void setActive(bool isActive, int questId) override
    {
        for (const auto& [hubId, row] : m_scrollView->e_transportHubItems()) {
            row->setActiveUpgradeTransportShipQuestGuide(isActive, questId, 0);
            row->setActiveUpgradeStorageFacilityQuestGuide(isActive, questId, 0);
            row->setActiveOccupationQuestGuide(isActive, questId, 0);
        }
    }

    void refresh(const LocalQuest& quest) override
    {
        const int questId = quest.questId();
        const bool isAnyPlanet = quest.typeArg() == 0 && quest.questType() == eQuest::BuyTurret;
        for (const auto& [hubId, row] : m_scrollView->e_transportHubItems()) {
            const eQuest type = quest.typeArg() == hubId ? quest.questType() : eQuest::None;
            row->setActiveUpgradeTransportShipQuestGuide(type == eQuest::UpgradeTransportShip, questId, 0);
            row->setActiveUpgradeStorageFacilityQuestGuide(isAnyPlanet || type == eQuest::UpgradeStorageFacility,
                                                           questId, isAnyPlanet ? -1 : 0);
            row->setActiveOccupationQuestGuide(type == eQuest::Occupation, questId, 0);
        }
    }

    Ref<UIColonyScrollView> m_scrollView;
};
REGISTER_COMPONENT(UITransportHubQuestGuide);

/// On a control of a hub's row, for a quest about that hub: an occupation's way begins with building its dock, where
/// the chain has no quest of its own for that.
class UIHubRowQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        const auto row = node().findInParents<UIColonyScrollTransportHubItem>();
        setActive(row && row->transportHubId() == quest.typeArg(), quest.questId());
    }
};
REGISTER_COMPONENT(UIHubRowQuestGuide);

/// On a hub row's way to its planet, for a quest about turrets: these may stand on any planet, so it points at one
/// row only, the first of those whose planet has the highest such turret.
class UIVisitTurretQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        const auto view = node().findInParents<UIColonyScrollView>();
        const auto own = node().findInParents<UIColonyScrollTransportHubItem>();
        int chosen = 0, highest = -1;
        for (const auto& [hubId, row] : view ? view->e_transportHubItems() : UIColonyScrollView::TransportHubItems()) {
            // Only a held hub's row has this guide.
            if (!row->node().findInChildren<UIVisitTurretQuestGuide>())
                continue;
            if (const int level = turretLevel(hubId, quest); level > highest) {
                highest = level;
                chosen = hubId;
            }
        }
        setActive(own && own->transportHubId() == chosen, quest.questId());
    }

    static int turretLevel(int transportHubId, const LocalQuest& quest)
    {
        const auto planet = tryRequest(Req_GetNormalPlanet{.transportHubId = transportHubId, .isMinimumData = true});
        if (!planet)
            return 0;
        const Ptr<LocalTurrets>& turrets = planet->normalPlanet->turrets();
        return quest.questType() == eQuest::UpgradeTurret ? turrets->getTurretMaxLevel()
                                                          : turrets->getSpecificTurretMaxLevel(quest.typeArg());
    }
};
REGISTER_COMPONENT(UIVisitTurretQuestGuide);

namespace {

/// A guide that asks the window above it whether to show.
template <class Window>
class WindowQuestGuide : public UIQuestGuide {
protected:
    virtual bool isPointing(const Window& window, const LocalQuest& quest) const = 0;
    void refresh(const LocalQuest& quest) override
    {
        setActive(isPointing(*node().template findInParents<Window>(), quest), quest.questId());
    }
};

} // namespace

namespace {

/// A guide of the upgrade window, while it shows the quest's carrier. A chosen step of 10 or 100 levels that the gold
/// does not reach buys nothing on a press, so then the arrow points at the step of one level, and otherwise at the
/// upgrade button; the gold may fall short of the step, or reach it again, while the window is open.
class UpgradeWindowQuestGuide : public WindowQuestGuide<UIObjectUpgradeWindow> {
protected:
    virtual bool isForStepOutOfReach() const = 0;

private:
    bool isPointing(const UIObjectUpgradeWindow& window, const LocalQuest& quest) const override
    {
        return isShowingCarrier(window, quest) && window.isStepOutOfReach() == isForStepOutOfReach();
    }

    static bool isShowingCarrier(const UIObjectUpgradeWindow& window, const LocalQuest& quest)
    {
        switch (quest.questType()) {
        case eQuest::UpgradeShaft: return window.contentType() == eObjectUpgradeType::Shaft;
        case eQuest::UpgradeCargoShip: return window.contentType() == eObjectUpgradeType::CargoShip;
        default: return window.getTransportHubId() == quest.typeArg();
        }
    }

    void onUpdate() override
    {
        const auto window = node().findInParents<UIObjectUpgradeWindow>();
        if (const bool isOutOfReach = window && window->isStepOutOfReach(); isOutOfReach != m_wasOutOfReach) {
            m_wasOutOfReach = isOutOfReach;
            checkActive();
        }
    }

    bool m_wasOutOfReach = false;
};

} // namespace

/// On the upgrade button.
class UIObjectUpgradeWindowQuestGuide : public UpgradeWindowQuestGuide {
    bool isForStepOutOfReach() const override { return false; }
};
REGISTER_COMPONENT(UIObjectUpgradeWindowQuestGuide);

/// On the step of one level.
class UIUpgradeStepQuestGuide : public UpgradeWindowQuestGuide {
    bool isForStepOutOfReach() const override { return true; }
};
REGISTER_COMPONENT(UIUpgradeStepQuestGuide);

namespace {

/// A guide of a battle's window: on its squad's automatic deployment until somebody is deployed, and then on its
/// battle.
template <bool isForDeployed>
class DeployQuestGuide : public WindowQuestGuide<UIBattleWindow> {
    bool isPointing(const UIBattleWindow& window, const LocalQuest& quest) const override
    {
        return UIBattleWindow::isForQuest(window.stageId(), quest) && window.isDeployed() == isForDeployed;
    }
};

} // namespace

class UIOccupationWindowAutoDeployQuestGuide : public DeployQuestGuide<false> {};
REGISTER_COMPONENT(UIOccupationWindowAutoDeployQuestGuide);

class UIOccupationWindowBattleQuestGuide : public DeployQuestGuide<true> {};
REGISTER_COMPONENT(UIOccupationWindowBattleQuestGuide);

/// The same in the windows of a wormhole stage and of a defense.
class UIBattleWindowAutoDeployQuestGuide : public DeployQuestGuide<false> {};
REGISTER_COMPONENT(UIBattleWindowAutoDeployQuestGuide);

class UIBattleWindowBattleQuestGuide : public DeployQuestGuide<true> {};
REGISTER_COMPONENT(UIBattleWindowBattleQuestGuide);

/// On the colony's button of the defense reports, while no sector of the shown colony is invaded: an invaded sector's
/// own warning is marked then, which opens its defense at once.
class UIBattleAlarmQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        const auto res = tryRequest(Req_GetInvasion{});
        const bool isInvadedHere = res && res->status == eTransportHubStatus::ReadyForInvasion
                                && Invasions::isInShownColony(res->invasion->transportHubId());
        setActive(!isInvadedHere, quest.questId());
    }
};
REGISTER_COMPONENT(UIBattleAlarmQuestGuide);

/// On the way to the next colony, while the quest asks for something there: the hubs and carriers of another colony
/// have no row on this screen to point at. The purification window's button leads on only once every reward of the
/// colony is claimed, and answers a tap with a reminder before, so there it waits until then.
class UINextColonyQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        const int shownId = ColonyManager::instance()->colonyId();
        const auto shown = tryGetRow<ColonyRow>(shownId);
        const int target = colonyOf(quest);
        const bool isWayOn = shown && target != 0 && target == shown->m_nextId;
        setActive(isWayOn && (!node().findInParents<UIWindow>() || isEveryRewardClaimed(shownId)), quest.questId());
    }

    static bool isEveryRewardClaimed(int colonyId)
    {
        const auto res = tryRequest(Req_GetPurification{.colonyId = colonyId});
        return res && res->purification->isAllReceivedReward(colonyId);
    }

    static int colonyOf(const LocalQuest& quest)
    {
        switch (quest.questType()) {
        case eQuest::BuildDock:
        case eQuest::Occupation:
        case eQuest::UpgradeTransportShip:
        case eQuest::UpgradeStorageFacility: {
            const auto hub = tryGetRow<TransportHubRow>(quest.typeArg());
            return hub ? hub->m_colonyId : 0;
        }
        case eQuest::UpgradeShaft:
        case eQuest::UpgradeCargoShip:
        case eQuest::Purification: return quest.typeArg();
        default: return 0;
        }
    }
};
REGISTER_COMPONENT(UINextColonyQuestGuide);

/// On each of several controls of a window that would all serve, such as the cards of a list or the draws of two
/// chests: it marks only the first of them that shows, so that one halo stands out.
class UIFirstItemQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        const auto window = node().findInParents<UIWindow>();
        const Node& root = window ? window->node() : *node().parent();
        for (const Ref<UIFirstItemQuestGuide>& guide : root.findAllInChildren<UIFirstItemQuestGuide>()) {
            if (std::ranges::find(guide->datas(), quest.questType(), &Data::questType) != guide->datas().end()) {
                setActive(guide.get() == this, quest.questId());
                return;
            }
        }
        setActive(false, quest.questId());
    }
};
REGISTER_COMPONENT(UIFirstItemQuestGuide);

} // namespace orefall
