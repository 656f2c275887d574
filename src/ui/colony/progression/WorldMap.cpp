// The map of all colonies, and one colony's page with a row for each of its hubs.

#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "model/battle/Invasion.h"
#include "model/colony/Carriers.h"
#include "model/colony/TransportHubs.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/IncomeProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/colony/UIColonyTransportHubRecovery.h"
#include "ui/colony/progression/ProgressionWindowData.h"
#include "ui/colony/progression/UICorePlanetWindow.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "world/colony/objects/CorePlanet.h"

namespace orefall {

/// One colony on the map.
class UIWorldMapCorePlanet : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("m_corePlanetImage", m_corePlanetImage)("m_corePplanetName", m_corePplanetName)("m_lock", m_lock);
        fields("m_comingSoon", m_comingSoon)("m_clear", m_clear)("m_currentPosition", m_currentPosition);
        fields("m_effPpointer", m_effPpointer)("m_purificationPercent", m_purificationPercent);
        fields("m_purificationPercentPanel", m_purificationPercentPanel)("m_lockColor", m_lockColor);
    }
    void expose(Methods& methods) override { methods("onClick", &UIWorldMapCorePlanet::onClick); }

    // Fills one card from its table row. The id is stored first because a click and the toast work
    // from it later, and the lock is settled before the tint, which reads it back.
    void initialize(const ColonyRow& colonyRow, bool isCurrentColony)
    {
        m_colonyId = colonyRow.m_id;
        const auto planet = getRow<CorePlanetRow>(colonyRow.m_corePlanetId);
        GameResourceHelper::instance()->setSprite(m_corePlanetImage, planet->m_spriteId);
        m_corePplanetName.setText(StringHelper::get(planet->m_nameId));
        m_currentPosition->setActive(isCurrentColony);
        m_effPpointer->setActive(isCurrentColony);
        m_comingSoon->setActive(!colonyRow.isEnable());

        // Only the colony being played asks for its percent. For the others the optional stays
        // empty, which hides the panel; the text is still set, to 0, but nobody sees it.
        const auto percent = isCurrentColony ? requestPurificationPercent(m_colonyId) : std::nullopt;
        m_purificationPercentPanel->setActive(percent.has_value());
        m_purificationPercent.setText(StringHelper::toPercent(percent.value_or(0)));

        // A disabled row sends no request, so `res` is null both for such a row and after a failed
        // request. The lock below tells the two apart by asking `isEnable()` again.
        const auto res = colonyRow.isEnable() ? tryRequest(Req_GetColony{.colonyId = m_colonyId}) : nullptr;
        const bool isOpen = res && res->colony && res->colony->isOpen();
        // `isOpen` is true only if the answer and its colony exist, so testing it first is what
        // allows `res->colony` to be followed here.
        m_clear->setActive(isOpen && res->colony->isClear());
        // A disabled row is locked at once. An enabled one is locked if the server answered and
        // the colony is absent or not open. A failed request leaves the lock off, so the card then
        // still leads to its page.
        m_lock->setActive(!colonyRow.isEnable() || (res && !isOpen));
        if (isLock())
            m_corePlanetImage->setColor(m_lockColor);
    }

    // The lock node is itself the record of the state and there is no separate flag, so whoever
    // switches that node also changes what a click does.
    bool isLock() const { return m_lock->isActiveSelf(); }

private:
    void onClick()
    {
        if (isLock())
            return tellWhyLocked();
        const auto data = GameUIHelper::makeWindowData<UIWorldMapCorePlanetWindowData>(
            eResource::UIWorldMapCorePlanetWindow, UIWindowData::eInactiveCurrent::None, eUIColonyLayer::ObjectMenu);
        // The page takes nothing but this id and loads all it shows from it, so it has to be set
        // before the window is opened.
        data->colonyId = m_colonyId;
        gameUI().openGameWindow(data);
    }

    /// A colony opens once the one before it is purified and its rewards are claimed; one outside the chain not yet.
    void tellWhyLocked() const
    {
        const auto row = getRow<ColonyRow>(m_colonyId);
        // An enabled row with `m_prevId` 2 names the planet of colony 2 in the toast. With
        // `m_prevId` 0, or on a disabled row whatever its predecessor, the player gets the general
        // text `next_planet_none`.
        const std::string text =
            row->isEnable() && row->m_prevId > 0
                ? StringHelper::get("world_map_locked_colony", StringHelper::getCorePlanetName(row->m_prevId))
                : StringHelper::get("next_planet_none");
        UIGameToastMsg::create("", text, toastSeconds);
    }

    static constexpr float toastSeconds = 3.0f;

    Ref<Image> m_corePlanetImage;
    TextSelector m_corePplanetName, m_purificationPercent;
    Ref<Node> m_lock, m_comingSoon, m_clear, m_currentPosition, m_effPpointer, m_purificationPercentPanel;
    Color m_lockColor;
    int m_colonyId = 0;
};
REGISTER_COMPONENT(UIWorldMapCorePlanet);

/// Puts each colony on its place of the map; there must be one for every row of the colony table.
class UIWorldMapCorePlanets : public Component {
public:
    void describe(Fields& fields) override { fields("m_corePlanetPositions", m_corePlanetPositions); }

    // Asks with colony id 0 and takes the colony in the answer as the one being played. No card
    // exists until that answer has come.
    void requestGetColony()
    {
        Logx::trace("WorldMap core planet count {0}", std::ssize(m_corePlanetPositions));
        GameLocalDataHelper::requestGetColony(0, [this](const Res_GetColony& res) { load(res.colony->id()); });
    }

private:
    // Creates a new card for each row and removes none, so a second call on the same map would lay
    // a second set over the first.
    void load(int playingColonyId)
    {
        auto rows = getTable<ColonyTable>().rows();
        // A colony's place is its rank by id and not the id itself: ids 1, 3 and 7 take positions
        // 0, 1 and 2. A new row with id 2 would move the last two on by one place.
        std::ranges::sort(rows, {}, [](const auto& row) { return row->m_id; });
        Logx::trace("WorldMap colony row count {0}", std::ssize(rows));
        for (int index = 0; index < std::ssize(rows); ++index) {
            Logx::trace("WorldMap set core planet {0}", index);
            // `at` checks the index: with five rows and four positions the first four cards are
            // made, then the fifth throws `std::out_of_range`. Surplus positions simply stay
            // empty.
            GameResourceHelper::instance()
                ->instantiate<UIWorldMapCorePlanet>(eResource::UIWorldMapCorePlanet, m_corePlanetPositions.at(index))
                ->initialize(*rows[index], rows[index]->m_id == playingColonyId);
        }
    }

    std::vector<Ref<Node>> m_corePlanetPositions;
};
REGISTER_COMPONENT(UIWorldMapCorePlanets);

/// The chain of colonies on a picture of the galaxy.
class UIWorldMapWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_corePlanets", m_corePlanets);
    }
    // The data serves the base class alone; the map gets its content by its own request, made once
    // the base is set up.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_corePlanets->requestGetColony();
    }

private:
    Ref<UIWorldMapCorePlanets> m_corePlanets;
};
REGISTER_COMPONENT(UIWorldMapWindow);

/// One hub's planet, and what can be done with it now.
class UIWorldMapNormalPlanetScrollItem : public UIScrollItem {
public:
    // `show` passes the name of the enumerator to the animator as the state to play, so renaming
    // `Show` here means renaming the animator's state too.
    NESTED_ENUM(eMotion, Default, Show);

    struct Data : BaseData {
        int colonyId = 0;
        int transportHubId = 0;
        Ptr<LocalTransportHub> transportHub; ///< None for a hub without a record.
    };

    void describe(Fields& fields) override
    {
        fields("m_animator", m_animator)("m_regionNumber", m_regionNumber)("m_regionName", m_regionName);
        fields("m_planetImage", m_planetImage)("m_status", m_status)("m_noramlPlanetMining", m_noramlPlanetMining);
        fields("m_readyForOccupation", m_readyForOccupation)("m_invasion", m_invasion)("m_recovery", m_recovery);
        fields("m_miningAbility", m_miningAbility);
    }
    void expose(Methods& methods) override
    {
        methods("onReadyForOccupation", &UIWorldMapNormalPlanetScrollItem::onReadyForOccupation);
        methods("onEnterNormalPlanet", &UIWorldMapNormalPlanetScrollItem::onEnterNormalPlanet);
        methods("onInvasionWarning", &UIWorldMapNormalPlanetScrollItem::onInvasionWarning);
    }

    // Both ids are copied before `setStatus` runs, because the panels it opens send requests with
    // them. The region number counts from one: the row at index 0 shows "1".
    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override
    {
        UIScrollItem::initialize(scrollView, data, index);
        m_colonyId = dataAs<Data>()->colonyId;
        m_transportHubId = dataAs<Data>()->transportHubId;
        m_regionNumber.setText(std::to_string(index + 1));
        m_regionName.setText(StringHelper::getNormalPlanetName(m_transportHubId));
        m_planetImage->setSprite(GameResourceHelper::instance()->getNormalPlanetSmallSprite(m_transportHubId));
        setStatus(dataAs<Data>()->transportHub);
    }

    void show() { m_animator->play(enumName(eMotion::Show)); }

private:
    // In this group and the three after it, `gameObject` is the root of one panel. `setStatus`
    // switches the roots, and the other members matter only while their root is on.
    struct NormalPlanetMining {
        Ref<Node> gameObject;
        TextSelector totalBattlePower;

        void describe(Fields& fields) { fields("gameObject", gameObject)("totalBattlePower", totalBattlePower); }
    };
    /// A sector to take: its button reads as the colony's own does, for a first landing or a return.
    struct ReadyForOccupation {
        Ref<Node> gameObject;
        TextSelector info;
        Ref<Node> occupy, retake;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("info", info)("occupy", occupy)("retake", retake);
        }
    };
    struct Invasion {
        Ref<Node> gameObject;
        Ref<UICoolTime> coolTime;
        Ref<Node> warningEffect;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("coolTime", coolTime)("warningEffect", warningEffect);
        }
    };
    /// The mineral a supplying hub yields.
    struct DockAbility {
        Ref<Node> gameObject;
        TextSelector curValue;

        void describe(Fields& fields) { fields("gameObject", gameObject)("curValue", curValue); }
    };

    void onCreate() override
    {
        UIScrollItem::onCreate();
        // Both messages carry a hub and end in the same handler, which redraws the row from the
        // hub's new status without caring which of the two events came.
        registMessage(eUIMessage::SetDefenseSimulationBattleResult, &UIWorldMapNormalPlanetScrollItem::onHubChanged);
        registMessage(eUIMessage::RestoreNormalPlanet, &UIWorldMapNormalPlanetScrollItem::onHubChanged);
    }

    // Each row hears of changes to any hub and has to pick out its own. A message about hub 12
    // redraws only the row whose id is 12, and a message without a hub is ignored.
    void onHubChanged(const Ptr<LocalTransportHub>& transportHub)
    {
        if (transportHub && transportHub->id() == m_transportHubId)
            setStatus(transportHub);
    }

    // Switches everything off and then opens what belongs to the one status. Because it starts
    // from a blank row, it can be called again whenever the hub changes, and no panel of the
    // former status stays behind.
    void setStatus(const Ptr<LocalTransportHub>& transportHub)
    {
        for (const Ref<Node>& panel : {m_status, m_noramlPlanetMining.gameObject, m_readyForOccupation.gameObject,
                                       m_invasion.gameObject, m_miningAbility.gameObject})
            panel->setActive(false);
        // The recovery panel is a component and not a bare node, so it can't join the list above
        // and is hidden through its node.
        m_recovery->node().setActive(false);

        // A hub without a record counts as `None` and lands in the default case, as does any
        // status not listed: the row then shows `m_status` alone.
        switch (transportHub ? transportHub->status() : eTransportHubStatus::None) {
        case eTransportHubStatus::ReadyForFirstOccupation: return setReadyForOccupation(true);
        case eTransportHubStatus::ReadyForReoccupation: return setReadyForOccupation(false);
        case eTransportHubStatus::MineralSupply: return setMining();
        case eTransportHubStatus::ReadyForInvasion: return setInvasion();
        case eTransportHubStatus::Repair: return m_recovery->setStatus(m_colonyId, m_transportHubId);
        default: return m_status->setActive(true);
        }
    }

    // One panel serves both cases. `isFirst` picks the text and exactly one of the two nodes: true
    // shows `occupy` and hides `retake`, false the reverse.
    void setReadyForOccupation(bool isFirst)
    {
        m_readyForOccupation.gameObject->setActive(true);
        m_readyForOccupation.info.setText(StringHelper::get(isFirst ? "ready_to_first_occupy" : "ready_to_reoccupy"));
        m_readyForOccupation.occupy->setActive(isFirst);
        m_readyForOccupation.retake->setActive(!isFirst);
    }

    // The mining panel opens before either request is sent. The two requests don't depend on each
    // other, so when one fails the other still fills its part.
    void setMining()
    {
        m_noramlPlanetMining.gameObject->setActive(true);
        // On failure the text keeps what it held before, since `setStatus` hides panels but
        // doesn't empty them.
        if (const auto res = tryRequest(Req_GetRegionTotalBattlePower{.transportHubId = m_transportHubId})) {
            const std::string power = StringHelper::toString(res->totalBattlePower, "N0");
            m_noramlPlanetMining.totalBattlePower.setText(StringHelper::get("region_total_battle_power", power));
        }
        // The yield panel is opened only with an answer in hand; otherwise it stays hidden, as
        // `setStatus` left it.
        if (const auto res = tryRequest(Req_GetDock{.transportHubId = m_transportHubId})) {
            const BigMoney rate = res->dock->transportShips()->simulationBatchData().getMineralPerSecond();
            m_miningAbility.gameObject->setActive(true);
            m_miningAbility.curValue.setText(StringHelper::get("per_seconds", rate.toString()));
        }
    }

    void setInvasion()
    {
        m_invasion.gameObject->setActive(true);
        m_invasion.warningEffect->setActive(true);
        // The panel and its warning are already visible while this request is under way; the
        // answer only adds the countdown. The request names no hub, so the time is that of the
        // invasion as a whole.
        GameLocalDataHelper::requestGetInvasion([this](const Res_GetInvasion& res, bool) {
            // The braces pass no end action, so the row doesn't change by itself when the time
            // runs out. It is redrawn when one of the messages registered in `onCreate` arrives.
            m_invasion.coolTime->start(res.invasion->alarmCoolTime(), {}, StringHelper::getMsCoolTime);
        });
    }

    void onReadyForOccupation() { gameUI().openOccupationWindow(m_transportHubId); }

    void onEnterNormalPlanet()
    {
        GameSceneHelper::instance()->loadNormalPlanetScene(m_transportHubId, eNormalPlanetMode::Mining);
    }

    // Asks for the invasion anew at the click, as the row may have been drawn some time ago. If
    // the status is no longer `ReadyForInvasion`, the click does nothing.
    void onInvasionWarning()
    {
        GameLocalDataHelper::requestGetInvasion([this](const Res_GetInvasion& res, bool) {
            if (res.status == eTransportHubStatus::ReadyForInvasion)
                gameUI().openDefenseWindow(m_transportHubId, res.invasion->alarmCoolTime());
        });
    }

    Ref<Animator> m_animator;
    Ref<Image> m_planetImage;
    TextSelector m_regionNumber, m_regionName;
    Ref<Node> m_status;
    NormalPlanetMining m_noramlPlanetMining;
    ReadyForOccupation m_readyForOccupation;
    Invasion m_invasion;
    Ref<UIColonyTransportHubRecovery> m_recovery;
    DockAbility m_miningAbility;
    // Used by the recovery panel alone; the other requests and windows of the row go by the hub
    // id.
    int m_colonyId = 0;
    int m_transportHubId = 0;
};
REGISTER_COMPONENT(UIWorldMapNormalPlanetScrollItem);

/// A colony's hubs. The rows are invisible until `show` slides them in.
class UIWorldMapNormalPlanetScrollView : public UIScrollView {
public:
    void load(int colonyId)
    {
        GameLocalDataHelper::requestGetTransportHubs(colonyId, [&](const Res_GetTransportHubs& res) {
            // The rows follow the table and not the records. If a colony has hubs 11, 12 and 13
            // and only 11 has a record, there are still three rows, the last two with a null
            // `transportHub`.
            for (const int hubId : getTable<TransportHubTable>().findRowIdsByColony(colonyId)) {
                const auto data = makePtr<Row::Data>();
                data->colonyId = colonyId;
                data->transportHubId = hubId;
                data->transportHub = res.transportHubs->findMember(hubId);
                addItem(data);
            }
        });
    }

    void show() { startRoutine(coShow()); }

private:
    using Row = UIWorldMapNormalPlanetScrollItem;

    // The first row starts at once and each next one 0.1 seconds later, so the fifth starts after
    // about 0.4 seconds. The rows overlap if their animation takes longer than that.
    Routine coShow()
    {
        for (const Ref<Row>& row : getItemEnumerator<Row>()) {
            row->show();
            co_await seconds(0.1f);
        }
    }
};
REGISTER_COMPONENT(UIWorldMapNormalPlanetScrollView);

/// One colony: its planet, its income, its hubs, and the way there.
class UIWorldMapCorePlanetWindow : public UICorePlanetWindow {
public:
    void describe(Fields& fields) override
    {
        UICorePlanetWindow::describe(fields);
        fields("m_purificationGauge", m_purificationGauge)("m_purificationPercent", m_purificationPercent);
        fields("m_corePlanetName", m_corePlanetName)("m_normalPlanetScrollView", m_normalPlanetScrollView);
        fields("m_acquireMineralAbiltiy", m_acquireMineralAbiltiy);
    }
    void expose(Methods& methods) override
    {
        UICorePlanetWindow::expose(methods);
        methods("onHome", &UIWorldMapCorePlanetWindow::onHome);
        methods("onShowNormalPlanetScrollItemsAnimationEvent",
                &UIWorldMapCorePlanetWindow::onShowNormalPlanetScrollItemsAnimationEvent);
    }

    // The id is stored before anything is loaded, because `setPercent` sends it along and `onHome`
    // needs it later. The hub rows are only added here; `show` is left to the animation event or
    // to `resume`.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UICorePlanetWindow::initialize(data);
        m_colonyId = dataAs<UIWorldMapCorePlanetWindowData>()->colonyId;
        m_corePlanetName.setText(StringHelper::getCorePlanetName(m_colonyId));
        loadCorePlanet(m_colonyId);
        m_normalPlanetScrollView->load(m_colonyId);
        // Without a percent, the gauge and its text stay as they are and no message goes out. A
        // percent of 0 is a value like any other and is shown.
        if (const auto percent = requestPurificationPercent(m_colonyId))
            setPercent(*percent);
        // The gold is wrapped in `BigMoney` for its number format and uses the same "per_seconds"
        // text as the yield in the hub rows. A failed request leaves the text alone.
        if (const auto res = tryRequest(Req_CalcSimulationGoldInColony{.colonyId = m_colonyId}))
            m_acquireMineralAbiltiy.setText(StringHelper::get("per_seconds", BigMoney(res->simulationGold).toString()));
    }

    void resume(const Ptr<UIWindowData>& data) override
    {
        // Has to be read before the base class resumes the window, which may switch the node on
        // and so wipe out the answer. If the page was visible all along, its rows still are, and
        // sliding them in again would be wrong.
        const bool wasHidden = !node().isActiveSelf();
        UICorePlanetWindow::resume(data);
        if (wasHidden) // which put the rows back into their invisible state
            m_normalPlanetScrollView->show();
    }

private:
    void initMessage() override
    {
        registMessage(eUIMessage::HideWorldMapCorePlanetWindowCorePlanetModel, [this] { hideCorePlanet(); });
    }

    // Takes whole percents. The cast comes before the division because 45 / 100 in integers would
    // be 0; as floats it gives a fill of 0.45.
    void setPercent(int percent)
    {
        m_purificationGauge->setFillAmount(static_cast<float>(percent) / 100);
        m_purificationPercent.setText(StringHelper::get("purification_percent_value", percent));
        // Passes the percent on to the objects outside the window, with the colony id so that a
        // listener can tell whose it is. `initialize` comes here only after `loadCorePlanet`.
        ObjectMsgHelper::instance()->sendMessage(eObjectMessage::UpdatePurificationPercent, m_colonyId, percent, true);
    }

    // Lets the window's animation decide when the rows slide in. It is bound by the name given in
    // `expose`, so the two names have to change together.
    void onShowNormalPlanetScrollItemsAnimationEvent() { m_normalPlanetScrollView->show(); }

    void onHome()
    {
        // The server must accept the move first. If it doesn't, the page stays open with its
        // planet in place, since nothing has been disposed of yet.
        if (!tryRequest(Req_EnterColony{.colonyId = m_colonyId}))
            return;
        disposeCorePlanet();
        GameSceneHelper::instance()->loadColonyScene();
    }

    Ref<Image> m_purificationGauge;
    TextSelector m_purificationPercent, m_corePlanetName, m_acquireMineralAbiltiy;
    Ref<UIWorldMapNormalPlanetScrollView> m_normalPlanetScrollView;
    int m_colonyId = 0;
};
REGISTER_COMPONENT(UIWorldMapCorePlanetWindow);

} // namespace orefall
