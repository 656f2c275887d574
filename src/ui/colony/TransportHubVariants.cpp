// What a hub's row shows before, during and after the building of its dock.

#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/GameTexts.h"
#include "data/save/LocalItem.h"
#include "data/tables/ColonyTables.h"
#include "engine/ui/Image.h"
#include "framework/messages/ObjectMsgHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UIEffects.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/battle/Invasion.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/battle/invasion/InvasionNotices.h"
#include "ui/colony/UIColonyScrollTransportHubItem.h"
#include "ui/colony/UIColonyTransportHubRecovery.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameHud.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "ui/tutorial/UIQuestGuideHelper.h"
#include "ui/tutorial/UITutorialHelper.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

/// The price of a dock, which can be paid once the dock before it stands.
class UIColonyScrollTransportHubItemNotBuild : public UIColonyScrollTransportHubItemSync {
public:
    void describe(Fields& fields) override
    {
        UIColonyScrollTransportHubItemSync::describe(fields);
        fields("m_buildCostIcon", m_buildCostIcon)("m_buildBtn", m_buildBtn);
    }
    void expose(Methods& methods) override { methods("onBuild", &UIColonyScrollTransportHubItemNotBuild::onBuild); }

    void initialize(const BaseData& data) override
    {
        // The base class goes first: setBuildCost needs m_transportHubId, which this class does
        // not set itself.
        UIColonyScrollTransportHubItemSync::initialize(data);
        m_buildCostIcon->setSprite(GameResourceHelper::instance()->getGoldSprite());
        setBuildCost();
        registMessage(eUIMessage::UpdateDockBuildCost, &UIColonyScrollTransportHubItemNotBuild::setBuildCost);
        // The button depends on gold alone, so changes of other currencies are dropped before they
        // cost a request for the previous dock.
        registMessage(eUIMessage::UpdateCurrency, [this](eCurrency currency) {
            if (currency == eCurrency::Gold)
                setBuildCost();
        });
    }

private:
    // Sets the price first, so it is shown even when the request for the previous dock fails; the
    // button then keeps its earlier state.
    void setBuildCost()
    {
        const BigMoney price = getTable<DockBuildTable>().findRow(m_transportHubId)->m_openGold;
        m_buildBtn->setNeedCurrency(price.toString());
        const auto prev =
            tryRequest(Req_GetDock{.transportHubId = getRow<TransportHubRow>(m_transportHubId)->m_prevId});
        if (!prev)
            return;
        // The button can be pressed as soon as the previous hub is built, even without the gold.
        // With a price of 800 and 500 in hand it stays interactable but is marked as lacking
        // currency, and onBuild turns that press into an offer of the shop. Before the previous
        // hub is built, both are off.
        const bool isNextInLine = prev->transportHub->isBuilded();
        m_buildBtn->setInteractable(isNextInLine);
        m_buildBtn->setCurrencyAvaliable(isNextInLine && prev->gold->isEnough(price), true);
    }

    // Does nothing while a tutorial is active. A press without enough gold costs no build request,
    // as the mark that setBuildCost left on the button decides. Otherwise the request has the last
    // word: when it fails, the row stays as it is and no new amount of gold is posted.
    void onBuild()
    {
        if (!UITutorialHelper::isInactive())
            return;
        if (m_buildBtn->isLackCurrency()) {
            offerShop();
        } else if (const auto res = tryRequest(Req_BuildTransportHub{.transportHubId = m_transportHubId})) {
            GameSoundHelper::instance()->playShare(eSfx::buy_dock);
            m_scrollItem->setStatus(res->transportShipId, res->transportHub, true, false);
            postMsg<SetCurrencyItemMsg>(eCurrencyValueId::Main, res->gold);
        }
    }

    // Static, with a callback that captures nothing, so the box does not depend on this row still
    // being there when the answer comes.
    static void offerShop()
    {
        gameUI().openOkCancelMsgBox(StringHelper::get("not_enough_value", StringHelper::getOf(eCurrency::Gold)),
                                    StringHelper::toNotEnoughCurrencyDesc(eCurrency::Gold),
                                    [] { gameUI().openShopWindow(eShopTab::Currency); });
        GameSoundHelper::instance()->playShare(eSfx::not_engough_currency);
    }

    Ref<Image> m_buildCostIcon;
    Ref<UICurrencyInteractableButton> m_buildBtn;
};
REGISTER_COMPONENT(UIColonyScrollTransportHubItemNotBuild);

/// The countdown of a dock's building, and then the button that opens it.
class UIColonyScrollTransportHubItemBuilding : public UIColonyScrollTransportHubItemSync {
public:
    void describe(Fields& fields) override
    {
        UIColonyScrollTransportHubItemSync::describe(fields);
        fields("m_buildCoolTime", m_buildCoolTime)("m_completeBuildButton", m_completeBuildButton);
        fields("m_startBuildWaitTime", m_startBuildWaitTime);
    }
    void expose(Methods& methods) override
    {
        methods("onCompleteBuildTransportHub", &UIColonyScrollTransportHubItemBuilding::onCompleteBuildTransportHub);
    }

    void initialize(const BaseData& data) override
    {
        UIColonyScrollTransportHubItemSync::initialize(data);
        m_buildCoolTime->node().setActive(false);
        // Must come before the test below, since isCompleteBuild reads the button and not the hub.
        m_completeBuildButton->setActive(data.transportHub->isBuildCompleted());
        if (!isCompleteBuild())
            startRoutine(coBuild(data.transportHub->dock()->buildCoolTime()));
    }

    // The button's own active flag is the record of the finished state; there is no separate
    // field. Hiding the button for another reason would make the row count as unfinished.
    bool isCompleteBuild() const { return m_completeBuildButton->isActiveSelf(); }

private:
    // Plays the sound at once, but leaves m_startBuildWaitTime seconds before the countdown
    // appears. endTick passes through the wait unchanged.
    Routine coBuild(std::int64_t endTick)
    {
        GameSoundHelper::instance()->playSingle(eSfx::building_dock);
        co_await seconds(m_startBuildWaitTime);
        m_buildCoolTime->node().setActive(true);
        m_buildCoolTime->start(endTick, bound([this] { endBuildCoolTime(); }), StringHelper::getMsCoolTime);
    }

    // Sends the robot's message first, whatever the request brings. The sounds, the hidden
    // countdown and the button follow only when the request to store BuildCompleted succeeds, so
    // the button does not appear for a hub whose status was not changed.
    void endBuildCoolTime()
    {
        ObjectMsgHelper::instance()->sendMessage(eObjectMessage::ReturnRepairRobot, m_transportHubId);
        if (!tryRequest(Req_SetTransportHubStatus{.transportHubId = m_transportHubId,
                                                  .status = eTransportHubStatus::BuildCompleted}))
            return;
        GameSoundHelper::instance()->playShare(eSfx::end_dock_building);
        GameSoundHelper::instance()->stop(eSfx::building_dock);
        m_buildCoolTime->node().setActive(false);
        m_completeBuildButton->setActive(true);
    }

    // Moves the hub on to its first occupation. The request returns the ship's id and the hub that
    // the row is then set to, and ColonyManager loads the last dock only after that. When the
    // request fails, the button stays and can be pressed again.
    void onCompleteBuildTransportHub()
    {
        if (const auto res = tryRequest(Req_ReadyForFirstOccupation{.transportHubId = m_transportHubId})) {
            m_scrollItem->setStatus(res->transportShipId, res->transportHub, true, false);
            ColonyManager::instance()->loadLastDock();
        }
    }

    Ref<UICoolTime> m_buildCoolTime;
    Ref<Node> m_completeBuildButton;
    float m_startBuildWaitTime = 1;
};
REGISTER_COMPONENT(UIColonyScrollTransportHubItemBuilding);

/// A built hub: its stock and level while it mines, and otherwise the way to win its planet.
class UIColonyScrollTransportHubItemCompleted : public UIColonyScrollTransportHubItemSync {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(const BaseData& data) override;
    Ref<Node> openTransportHubObject() const override { return m_occupied.openTransportHub; }
    Ref<Node> readyForFirstOccupation() const override { return m_readyForFirstOccupation; }
    void setStoredMineral(const BigMoney& value) override { m_occupied.storedMineral.setText(value.toString()); }
    // Plays the effect for the added amount only; the stored amount on the row changes through
    // setStoredMineral.
    void setAddMineral(const BigMoney& value) override { m_occupied.addValueEffect->play(value); }
    void setActiveOpenTransportHubButton(bool isActive) override { m_occupied.openTransportHub->setActive(isActive); }
    void setActiveNotification(bool isActive) override { m_occupied.notification->setActive(isActive); }
    void setActiveUpgradeTransportShipQuestGuide(bool isActive, int questId, int questDescIndex) override
    {
        m_questGuides.upgradeTransportShipArrow->setActive(isActive, questId, questDescIndex);
    }
    void setActiveUpgradeStorageFacilityQuestGuide(bool isActive, int questId, int questDescIndex) override
    {
        m_questGuides.upgradeStorageFacilityArrow->setActive(isActive, questId, questDescIndex);
    }
    // Switches both arrows alike, so the caller need not know whether the hub waits for its first
    // occupation or for a later one.
    void setActiveOccupationQuestGuide(bool isActive, int questId, int questDescIndex) override
    {
        m_questGuides.firstOccupationArrow->setActive(isActive, questId, questDescIndex);
        m_questGuides.reOccupationArrow->setActive(isActive, questId, questDescIndex);
    }

private:
    // The parts of a held hub. setStatus turns gameObjects on for MineralSupply and
    // ReadyForInvasion, but openTransportHub and enterNormalPlanet for MineralSupply alone.
    struct Occupied {
        std::vector<Ref<Node>> gameObjects;
        TextSelector storedMineral, dockLevel;
        Ref<UIAddValueEffect> addValueEffect;
        Ref<Node> openTransportHub, enterNormalPlanet, notification;

        void describe(Fields& fields)
        {
            fields("gameObjects", gameObjects)("storedMineral", storedMineral)("dockLevel", dockLevel);
            fields("addValueEffect", addValueEffect)("openTransportHub", openTransportHub);
            fields("enterNormalPlanet", enterNormalPlanet)("notification", notification);
        }
    };

    // Shown for ReadyForReoccupation alone. desc is filled once in initialize with the hub's
    // number, so setStatus only has to switch the parts on.
    struct ReadyForReOccupation {
        std::vector<Ref<Node>> gameObjects;
        TextSelector desc;

        void describe(Fields& fields) { fields("gameObjects", gameObjects)("desc", desc); }
    };

    struct QuestGuides {
        Ref<UIQuestGuideArrow> upgradeTransportShipArrow, upgradeStorageFacilityArrow;
        Ref<UIQuestGuideArrow> firstOccupationArrow, reOccupationArrow;

        void describe(Fields& fields)
        {
            fields("upgradeTransportShipArrow", upgradeTransportShipArrow);
            fields("upgradeStorageFacilityArrow", upgradeStorageFacilityArrow);
            fields("firstOccupationArrow", firstOccupationArrow)("reOccupationArrow", reOccupationArrow);
        }
    };

    void registMessages();
    void setDockLevel(int level) { m_occupied.dockLevel.setText(std::to_string(level)); }
    // With isShowEffect, a hub that is ready for its first occupation reveals that part after a
    // wait instead of at once. Other statuses ignore the flag.
    void setStatus(eTransportHubStatus status, bool isShowEffect = false);
    void loadInvasionWarning(const LocalInvasion& invasion);
    Routine coShowReadyForFirstOccupation();

    void onDock() { gameUI().openObjectUpgradeWindow(eObjectUpgradeType::TransportShip, m_colonyId, m_transportHubId); }
    void onOccupy();
    void onEnterNormalPlanet()
    {
        GameSceneHelper::instance()->loadNormalPlanetScene(m_transportHubId, eNormalPlanetMode::Mining);
    }

    Occupied m_occupied;
    QuestGuides m_questGuides;
    Ref<UIColonyTransportHubRecovery> m_recovery;
    Ref<Node> m_readyForFirstOccupation;
    ReadyForReOccupation m_readyForReOccupation;
    TextSelector m_occupationNormalPlanetName;
    // Null until a SetReadyForInvasion message for this hub, and again after the next setStatus,
    // which destroys the node.
    Ref<UIInvasionTransportHubItemWarning> m_invasionWarning;
    float m_readyForFirstOccupationWaitTime = 1.3f;
    int m_colonyId = 0;
};
REGISTER_COMPONENT(UIColonyScrollTransportHubItemCompleted);

void UIColonyScrollTransportHubItemCompleted::describe(Fields& fields)
{
    UIColonyScrollTransportHubItemSync::describe(fields);
    fields("m_occupied", m_occupied)("m_recovery", m_recovery)("m_readyForFirstOccupation", m_readyForFirstOccupation);
    fields("m_readyForReOccupation", m_readyForReOccupation)("m_questGuides", m_questGuides);
    fields("m_occupationNormalPlanetName", m_occupationNormalPlanetName);
    fields("m_readyForFirstOccupationWaitTime", m_readyForFirstOccupationWaitTime);
}

void UIColonyScrollTransportHubItemCompleted::expose(Methods& methods)
{
    using Self = UIColonyScrollTransportHubItemCompleted;
    methods("onDock", &Self::onDock)("onOccupy", &Self::onOccupy)("onEnterNormalPlanet", &Self::onEnterNormalPlanet);
}

void UIColonyScrollTransportHubItemCompleted::initialize(const BaseData& data)
{
    UIColonyScrollTransportHubItemSync::initialize(data);
    // Needed before setStatus runs, since a hub under Repair passes it on to m_recovery.
    m_colonyId = data.colonyId;
    registMessages();
    m_occupationNormalPlanetName.setText(StringHelper::getNormalPlanetName(m_transportHubId));
    m_readyForReOccupation.desc.setText(
        StringHelper::get("area_defense_fail", getRow<TransportHubRow>(m_transportHubId)->m_number));
    setActiveNotification(false);
    // A hub that is not held shows no level; the one that it reaches again is set when its planet is restored.
    if (data.transportHub->isOccupied()) {
        setDockLevel(data.transportHub->dock()->level());
        m_occupied.addValueEffect->setIcon(GameResourceHelper::instance()->getGoldSprite());
    }
    setStoredMineral(data.transportHub->dock()->storedMineral());
    setStatus(data.transportHub->status(), data.isShowEffect);
    UIQuestGuideHelper::checkActive();
}

// The messages name a hub, and each handler drops those for other hubs; without the test, one
// hub's upgrade or invasion would change every row that listens.
void UIColonyScrollTransportHubItemCompleted::registMessages()
{
    registMessage(eUIMessage::UpgradeDock, [this](int transportHubId, int level) {
        if (transportHubId == m_transportHubId)
            setDockLevel(level);
    });
    registMessage(eUIMessage::SetReadyForInvasion, [this](const Ptr<LocalInvasion>& invasion) {
        if (invasion->transportHubId() == m_transportHubId) {
            // setStatus must run before the warning is loaded: it destroys the current warning,
            // and in the other order it would remove the new one.
            setStatus(eTransportHubStatus::ReadyForInvasion);
            loadInvasionWarning(*invasion);
        }
    });
    registMessage(eUIMessage::SetDefenseSimulationBattleResult, [this](const Ptr<LocalTransportHub>& hub) {
        // The status comes from the hub here, as the outcome of the battle decides it; the
        // handlers before and after this one name theirs outright.
        if (hub->id() == m_transportHubId)
            setStatus(hub->status());
    });
    registMessage(eUIMessage::RestoreNormalPlanet, [this](const Ptr<LocalTransportHub>& hub) {
        if (hub->id() == m_transportHubId) {
            setStatus(eTransportHubStatus::MineralSupply);
            setDockLevel(hub->dock()->level());
        }
    });
}

// Switches each part in every call, not just the ones that change, so the caller need not say what
// the former status was. For ReadyForInvasion the parts of a held hub stay on, but the buttons to
// open the hub and to enter the planet go off.
void UIColonyScrollTransportHubItemCompleted::setStatus(eTransportHubStatus status, bool isShowEffect)
{
    using enum eTransportHubStatus;
    for (const Ref<Node>& part : m_occupied.gameObjects)
        part->setActive(status == MineralSupply || status == ReadyForInvasion);
    // These come after the loop, so that they also win for a button that is listed in gameObjects.
    m_occupied.openTransportHub->setActive(status == MineralSupply);
    m_occupied.enterNormalPlanet->setActive(status == MineralSupply);
    for (const Ref<Node>& part : m_readyForReOccupation.gameObjects)
        part->setActive(status == ReadyForReoccupation);

    // With the effect, the part is first hidden here and then shown by the routine after its wait.
    m_readyForFirstOccupation->setActive(status == ReadyForFirstOccupation && !isShowEffect);
    if (status == ReadyForFirstOccupation && isShowEffect)
        startRoutine(coShowReadyForFirstOccupation());

    m_recovery->node().setActive(false);
    if (status == Repair)
        m_recovery->setStatus(m_colonyId, m_transportHubId);

    // The field is emptied before the node is destroyed, so no later call can reach the destroyed
    // warning through it.
    if (m_invasionWarning)
        std::exchange(m_invasionWarning, nullptr)->node().destroy();
}

void UIColonyScrollTransportHubItemCompleted::loadInvasionWarning(const LocalInvasion& invasion)
{
    m_invasionWarning =
        UIGameHud::create<UIInvasionTransportHubItemWarning>(right(), eResource::UIInvasionTransportHubItemWarning);
    m_invasionWarning->initialize(invasion);
}

Routine UIColonyScrollTransportHubItemCompleted::coShowReadyForFirstOccupation()
{
    co_await seconds(m_readyForFirstOccupationWaitTime);
    m_readyForFirstOccupation->setActive(true);
}

// At the tutorial step StartOccupation the occupation window is skipped: the request deploys the
// mercenaries, and on success the colony is sent straight into OccupationStartEvent for this hub.
// At any other time the window is opened. A failed request changes nothing here.
void UIColonyScrollTransportHubItemCompleted::onOccupy()
{
    if (!UITutorialHelper::isAtStep(eTutorialId::StartOccupation)) {
        gameUI().openOccupationWindow(m_transportHubId);
    } else if (tryRequest(Req_AutoDeployMercenaries{.transportHubId = m_transportHubId})) {
        postMsg<SetColonyStateMsg>(eColonyState::OccupationStartEvent,
                                   Args::of(m_transportHubId, eNormalPlanetMode::Occupation));
    }
}

} // namespace orefall
