#pragma once

#include "data/enums/Colony.h"
#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace orefall {

class CargoShip;
class Dock;
class EmptyWarpZone;
class TransportShip;
struct CargoShipData;
struct TransportShipData;

/// Takes the colony's objects from their pools, puts each in its place on the column and sets it up, before the
/// callback has it.
class ColonyPoolHelper {
public:
    template <class T>
    using Callback = std::function<void(Ref<T>)>;

    /// The look follows the hub's status; the dock stands on the hub's level.
    static void popDock(int transportHubId, int transportHubIndex, eTransportHubStatus status, Ref<Node> uiSyncObject,
                        bool isShowEffect, Callback<Dock> callback);
    static void popEmptyWarpZone(int transportHubIndex, Ref<Node> uiSyncObject, Callback<EmptyWarpZone> callback);
    static void popCargoShip(Ref<Node> parent, const CargoShipData& data, Callback<CargoShip> callback);
    static void popTransportShip(Ref<Node> parent, const TransportShipData& data, Callback<TransportShip> callback);
};

} // namespace orefall
