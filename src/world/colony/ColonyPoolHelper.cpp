/*
 * Fetches the colony's docks, warp zones, cargo ships and transport ships from the shared object
 * pool. The requests share one path: the pool hands the object to a lambda, which initializes it
 * and only then passes it to the caller's callback. The lambdas hold copies of the data and of the
 * callback, so the caller's own arguments need not outlive the call.
 */
#include "world/colony/ColonyPoolHelper.h"

#include "app/services/GamePoolHelper.h"
#include "data/tables/ColonyTables.h"
#include "world/colony/carriers/CargoShip.h"
#include "world/colony/carriers/TransportShip.h"
#include "world/colony/objects/Docks.h"
#include "world/colony/objects/WarpZones.h"
#include "world/colony/scene/ColonyObjectLayout.h"

namespace orefall {

void ColonyPoolHelper::popDock(int transportHubId, int transportHubIndex, eTransportHubStatus status,
                               Ref<Node> uiSyncObject, bool isShowEffect, Callback<Dock> callback)
{
    const ColonyObjectLayout& layout = ColonyObjectLayout::current();
    // The layout is read at the time of the request, and its results travel in data. Numbers count
    // from 1 where indices count from 0, so the hub at index 0 gets dock number 1.
    const Dock::Data data{.parent = layout.getDockTransform(),
                          .offsetY = layout.getOffsetY(transportHubIndex),
                          .transportHubId = transportHubId,
                          .dockNumber = transportHubIndex + 1,
                          .uiSyncObject = uiSyncObject,
                          .transportHubStatus = status,
                          .isShowEffect = isShowEffect};
    // Row 1 serves every hub, so the model differs by status alone and not by hub.
    GamePoolHelper::instance()->pop<Dock>(getRow<DockRow>(1)->getModelId(status),
                                          [data, callback = std::move(callback)](Ref<Dock> dock) {
                                              dock->initialize(data);
                                              callback(dock);
                                          });
}

void ColonyPoolHelper::popEmptyWarpZone(int transportHubIndex, Ref<Node> uiSyncObject, Callback<EmptyWarpZone> callback)
{
    GamePoolHelper::instance()->pop<EmptyWarpZone>(
        eResource::EmptyWarpZone, [=, callback = std::move(callback)](Ref<EmptyWarpZone> zone) {
            // Unlike popDock, this looks the layout up when the zone arrives, so the layout
            // current at that moment places it.
            const ColonyObjectLayout& layout = ColonyObjectLayout::current();
            zone->initialize(layout.getWarpZoneTransform(), layout.getOffsetY(transportHubIndex), uiSyncObject);
            callback(zone);
        });
}

void ColonyPoolHelper::popCargoShip(Ref<Node> parent, const CargoShipData& data, Callback<CargoShip> callback)
{
    // The parent goes to the pool with the request; a dock or a warp zone gets its transform
    // through initialize instead.
    GamePoolHelper::instance()->pop<CargoShip>(eResource::CargoShip, parent,
                                               [data, callback = std::move(callback)](Ref<CargoShip> ship) {
                                                   ship->initialize(data);
                                                   callback(ship);
                                               });
}

void ColonyPoolHelper::popTransportShip(Ref<Node> parent, const TransportShipData& data,
                                        Callback<TransportShip> callback)
{
    GamePoolHelper::instance()->pop<TransportShip>(eResource::TransportShip, parent,
                                                   [data, callback = std::move(callback)](Ref<TransportShip> ship) {
                                                       ship->initialize(data);
                                                       callback(ship);
                                                   });
}

} // namespace orefall
