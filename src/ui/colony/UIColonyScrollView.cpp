/*
 * Builds the colony's list and keeps its numbers current. initialize creates the station's row,
 * then one row per hub, and these rows have ColonyManager build their counterparts in the world.
 * From then on, messages about minerals moving from ship to dock, shaft, station and cannon are
 * routed to the row they concern, found by hub id. A separate component polls the server and sets
 * the hub rows' upgrade dots. Sibling order decides which row covers which, so it is set
 * explicitly.
 */
#include "ui/colony/UIColonyScrollView.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/save/LocalItem.h"
#include "data/tables/CarrierTables.h"
#include "engine/ui/Pointers.h"
#include "model/colony/Colony.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "ui/colony/UIColonyScrollStationItem.h"
#include "ui/colony/UIColonyScrollTransportHubItem.h"
#include "ui/common/UIGameWindow.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

REGISTER_COMPONENT(UIColonyScrollView);

void UIColonyScrollView::onCreate()
{
    using Money = const BigMoney&;
    // The dock's number is replaced by the new total, while the added amount goes to the row
    // separately. A dock that held 30 and receives 20 sends 50 and 20.
    registMessage(eUIMessage::UnloadMineralFromTransportShipToDock, [this](Money inDock, Money added, int hubId) {
        if (const auto row = tryGetTransportHubItem(hubId)) {
            row->setStoredMineral(inDock);
            row->setAddMineral(added);
        }
    });
    // Both ends of the transfer change together. For a hub without a row here the message is
    // ignored, the shaft's number included. The third amount is not used.
    registMessage(eUIMessage::LoadMineralFromDockToShaft, [this](Money inDock, Money inShaft, Money, int hubId) {
        if (const auto row = tryGetTransportHubItem(hubId)) {
            row->setStoredMineral(inDock);
            m_stationItem->setShaftStoredMineral(inShaft);
        }
    });
    // The shaft gives up its whole load, so its number drops to 0 as the station's takes the new
    // total. Like the other handlers that write to the station's row, this one relies on
    // initialize having created it.
    registMessage(eUIMessage::UnloadMineralFromShaftToStation, [this](Money inStation) {
        m_stationItem->setStationStoredMineral(inStation);
        m_stationItem->setShaftStoredMineral(0);
    });
    registMessage(eUIMessage::LoadMineralFromStationToCargoShip,
                  [this](Money inStation) { m_stationItem->setStationStoredMineral(inStation); });
    registMessage(eUIMessage::UnloadMineralCargoShipToCannon,
                  [this](Money delivered) { m_stationItem->setCannonStoredMineral(delivered); });
}

void UIColonyScrollView::initialize(const Data& data)
{
    addStationItem(data);
    addTransportHubItems(data);
    m_stationItem->node().setAsLastSibling(); // the rows pass beneath its shortcuts
    // Zero means that no hub was asked for, and the camera stays. The message goes out after the
    // rows and their hubs have been set up.
    if (data.snapTransportHubId != 0)
        postMsg<SnapCameraPositionToTransportHubMsg>(data.snapTransportHubId);
}

void UIColonyScrollView::addStationItem(const Data& data)
{
    m_stationItem = GameResourceHelper::instance()->instantiate<UIColonyScrollStationItem>(
        eResource::UIColonyScrollStationItem, &node());
    m_stationItem->initialize({data.localColony->id(), data.localColony->corePlanet()->id(), data.isTutorial});
}

void UIColonyScrollView::addTransportHubItems(const Data& data)
{
    const int colonyId = data.localColony->id();
    const auto res = tryRequest(Req_GetTransportHubs{.colonyId = colonyId});
    // Without the hubs there are no rows and the last dock is not loaded, but the station's row
    // remains.
    if (!res)
        return;
    for (int index = 0; const Ptr<LocalTransportHub>& hub : *res->transportHubs) {
        const auto row = GameResourceHelper::instance()->instantiate<UIColonyScrollTransportHubItem>(
            eResource::UIColonyScrollTransportHubItem, &node());
        row->node().setName(formatText("Hub{0}", index + 1));
        // With three hubs the final order is Hub3, Hub2, Hub1 and then the station, so an earlier
        // hub is drawn over a later one.
        row->node().setAsFirstSibling(); // a quest's hint hangs over the rows below its own
        // Elements in braces are evaluated from left to right, and index++ hands over the value
        // before the increase: the row named Hub1 gets index 0, and the next round starts at 1.
        row->initialize({colonyId, data.transportShipId, hub, index++, data.isTutorial});
        m_transportHubItems.emplace_back(hub->id(), row);
    }
    // Only after the loop, when every hub has been added to the world.
    ColonyManager::instance()->loadLastDock();
}

// Returns null for an id without a row, such as a hub of another colony. The search is linear over
// the pairs of id and row.
Ref<UIColonyScrollTransportHubItem> UIColonyScrollView::tryGetTransportHubItem(int transportHubId) const
{
    const auto found = std::ranges::find(m_transportHubItems, transportHubId, &TransportHubItems::value_type::first);
    return found != m_transportHubItems.end() ? found->second : nullptr;
}

/// A panel follows the finger that pans the colony. Taking that drag keeps its end from tapping the panel's button.
class UIColonyPanHandler : public Component, public DragHandler {};
REGISTER_COMPONENT(UIColonyPanHandler);

/// Keeps the dots of the hubs' rows: a hub's next level is affordable. It has no dot of its own.
class UITransporthubNotification : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_scrollView", m_scrollView)("m_loopUpdateTime", m_loopUpdateTime);
        fields("m_transportHubUpdateTime", m_transportHubUpdateTime);
    }

private:
    void onEnable() override { startRoutine(coUpdate()); }

    Routine coUpdate()
    {
        while (true) {
            // Waiting at the top means that a failed request, which jumps back here, also waits
            // before the next try instead of spinning.
            co_await seconds(m_loopUpdateTime);
            const auto res = tryRequest(Req_GetTransportHubs{.colonyId = ColonyManager::instance()->colonyId()});
            if (!res)
                continue;
            // Visits only the hubs that supply minerals; the other rows' dots are left untouched.
            for (const int hubId : res->transportHubs->getMineralSupplyTransportHubIds()) {
                const int level = res->transportHubs->findMember(hubId)->dock()->level();
                // Sets the dot in both directions, so it also goes out once the gold no longer
                // covers the next level.
                m_scrollView->tryGetTransportHubItem(hubId)->setActiveNotification(
                    getTable<TransportShipUpgradeTable>().isEnableUpgrade(hubId, level, res->gold->count()));
                // Spreads the checks over time. With the defaults and five such hubs, a pass takes
                // about 1 + 5 × 0.3 = 2.5 seconds, which is also how late a dot can be.
                co_await seconds(m_transportHubUpdateTime);
            }
        }
    }

    Ref<UIColonyScrollView> m_scrollView;
    // Seconds of rest before each pass over the rows.
    float m_loopUpdateTime = 1;
    /// From one row to the next.
    float m_transportHubUpdateTime = 0.3f;
};
REGISTER_COMPONENT(UITransporthubNotification);

} // namespace orefall
