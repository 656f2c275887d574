/*
 * Supplies the upgrade window with its three kinds of carrier: a hub's transport ships, the shaft
 * and the cargo ships. Each class turns its own requests into the common Shown and Upgraded
 * values, and after an upgrade it sends a message and updates ColonyManager before it returns the
 * gold and the reward. The arrows walk a ring: findNeighbour names the stop, setNext or setPrev
 * passes it to the window, and create builds the content for a place. A failed request gives an
 * empty optional, which callers have to check.
 */
#include "ui/mercenary/UIObjectUpgradeContent.h"

#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/UnitTables.h"
#include "model/colony/Colony.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "server/protocols/UpgradeProtocols.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/UIObjectUpgradeWindow.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

namespace {

using Place = UIObjectUpgradeContent::Place;

// This stop and the next belong to no hub, so their transportHubId stays 0.
constexpr Place shaft{eObjectUpgradeType::Shaft};
constexpr Place cargoShips{eObjectUpgradeType::CargoShip};

/// The ships of that hub, or `otherwise` for the id 0.
Place hubOr(int transportHubId, Place otherwise)
{
    // A real hub can therefore never have the id 0: hubOr(3, shaft) gives the ships of hub 3,
    // while hubOr(0, shaft) gives the shaft.
    return transportHubId != 0 ? Place{eObjectUpgradeType::TransportShip, transportHubId} : otherwise;
}

/// One hub's transport ships, whose level is their dock's.
class UIObjectUpgradeTransportShip : public UIObjectUpgradeContent {
public:
    using UIObjectUpgradeContent::UIObjectUpgradeContent;

    std::string getMainTitle() const override { return StringHelper::getNormalPlanetName(transportHubId()); }

    std::optional<Shown> load() const override
    {
        const auto res = tryRequest(Req_GetDock{.transportHubId = transportHubId()});
        if (!res)
            return std::nullopt;
        // The answer names the ship by id, and its name and sprite come from the table; only the
        // level and the abilities are read from the dock.
        const auto row = getRow<TransportShipRow>(res->transportShipId);
        return Shown{row->m_nameId, row->m_spriteId, res->dock->level(), res->dock->transportShips()->lastAbilities()};
    }

    std::optional<Upgraded> requestUpgrade(int upgradeLevel) const override
    {
        const auto res =
            tryRequest(Req_UpgradeTransportShip{.transportHubId = transportHubId(), .upgradeLevel = upgradeLevel});
        if (!res)
            return std::nullopt;
        // The message and the world's update wait for the request to succeed, so that neither
        // shows a level that was not reached.
        gameUI().sendMessage(eUIMessage::UpgradeDock, transportHubId(), res->dock->level());
        ColonyManager::instance()->setTransportShipAbilities(colonyId(), res->transportShipId, res->transportHub);
        return Upgraded{res->gold, res->objectUpgradeReward};
    }

    // At the end of the docks the answer's id is dropped for 0, and hubOr leaves the docks. With
    // hubs 3 and 5, next from 3 gives 5, next from 5 gives the shaft, and previous from 3 gives
    // the cargo ships.
    std::optional<Place> findNeighbour(bool isNext) const override
    {
        const auto res = tryRequest(
            Req_GetNextOrPrevDock{.colonyId = colonyId(), .transportHubId = transportHubId(), .isNext = isNext});
        if (!res)
            return std::nullopt;
        return hubOr(res->isEnd ? 0 : res->transportHubId, isNext ? shaft : cargoShips);
    }

    // Kept under the hub's id, so each hub's ships remember their own step.
    eUpgradeLevelIndex selectLevelIndex() const override
    {
        return GameHelper::getTransportShipUpgradeLevelIndex(transportHubId());
    }
    void onSelectLevel(eUpgradeLevelIndex index) const override
    {
        GameHelper::setTransportShipUpgradeLevelIndex(transportHubId(), index);
    }
};

/// The shaft, whose level is the station's.
class UIObjectUpgradeShaft : public UIObjectUpgradeContent {
public:
    using UIObjectUpgradeContent::UIObjectUpgradeContent;

    std::string getMainTitle() const override { return StringHelper::getCorePlanetName(colonyId()); }

    std::optional<Shown> load() const override
    {
        const auto res = tryRequest(Req_GetStation{.colonyId = colonyId()});
        if (!res)
            return std::nullopt;
        const auto row = getRow<ShaftRow>(res->station->shaft()->id());
        return Shown{row->m_nameId, row->m_spriteId, res->station->level(), res->station->shaft()->lastAbilities()};
    }

    // The request carries only the level, not the colony. The station in the answer supplies both
    // the level for the message and the abilities for the world.
    std::optional<Upgraded> requestUpgrade(int upgradeLevel) const override
    {
        const auto res = tryRequest(Req_UpgradeShaft{.upgradeLevel = upgradeLevel});
        if (!res)
            return std::nullopt;
        gameUI().sendMessage(eUIMessage::UpgradeStation, res->station->level());
        ColonyManager::instance()->setShaftAbilities(res->station->shaft()->lastAbilities());
        return Upgraded{res->gold, res->objectUpgradeReward};
    }

    // Forward the stop is fixed, so it needs no request and cannot fail. Backward it is the last
    // occupied dock, or the cargo ships if no dock is occupied.
    std::optional<Place> findNeighbour(bool isNext) const override
    {
        if (isNext)
            return cargoShips;
        const auto res = tryRequest(Req_GetLastOccupiedDock{.colonyId = colonyId()});
        // A failed request and a colony without occupied docks are told apart: the first gives no
        // place, so the window stays, while the second gives the id 0 and so the cargo ships.
        return res ? std::optional(hubOr(res->transportHubId, cargoShips)) : std::nullopt;
    }

    // Takes no colony id, so one step is shared by the shafts of all colonies.
    eUpgradeLevelIndex selectLevelIndex() const override { return GameHelper::getStationUpgradeLevelIndex(); }
    void onSelectLevel(eUpgradeLevelIndex index) const override { GameHelper::setStationUpgradeLevelIndex(index); }
};

/// The cargo ships, whose level is the cannon's.
class UIObjectUpgradeCargoShip : public UIObjectUpgradeContent {
public:
    using UIObjectUpgradeContent::UIObjectUpgradeContent;

    std::string getMainTitle() const override { return StringHelper::getCorePlanetName(colonyId()); }

    std::optional<Shown> load() const override
    {
        const auto res = tryRequest(Req_GetCannon{.colonyId = colonyId()});
        if (!res)
            return std::nullopt;
        const auto row = getRow<CargoShipRow>(res->cargoShipId);
        return Shown{row->m_nameId, row->m_spriteId, res->cannon->level(), res->cannon->cargoShips()->lastAbilities()};
    }

    std::optional<Upgraded> requestUpgrade(int upgradeLevel) const override
    {
        const auto res = tryRequest(Req_UpgradeCargoShip{.upgradeLevel = upgradeLevel});
        if (!res)
            return std::nullopt;
        gameUI().sendMessage(eUIMessage::UpgradeCannon, res->cannon->level());
        // Besides the ships themselves the world gets the id from the answer, the same id by which
        // load finds the table row.
        ColonyManager::instance()->setCargoShipAbilities(res->cargoShipId, res->cannon->cargoShips());
        return Upgraded{res->gold, res->objectUpgradeReward};
    }

    // The mirror of the shaft's: backward is fixed and forward asks for the first occupied dock.
    // With no dock occupied, the shaft and the cargo ships lead to each other in both directions.
    std::optional<Place> findNeighbour(bool isNext) const override
    {
        if (!isNext)
            return shaft;
        const auto res = tryRequest(Req_GetFirstOccupiedDock{.colonyId = colonyId()});
        return res ? std::optional(hubOr(res->transportHubId, shaft)) : std::nullopt;
    }

    eUpgradeLevelIndex selectLevelIndex() const override { return GameHelper::getCargoShipUpgradeLevelIndex(); }
    void onSelectLevel(eUpgradeLevelIndex index) const override { GameHelper::setCargoShipUpgradeLevelIndex(index); }
};

} // namespace

// The content itself does not change; the window is given the type and hub id of the new stop,
// with the id 0 for the shaft and the cargo ships.
void UIObjectUpgradeContent::setNext(UIObjectUpgradeWindow& window) const
{
    if (const auto place = findNeighbour(true))
        window.moveContent(place->type, place->transportHubId);
}

void UIObjectUpgradeContent::setPrev(UIObjectUpgradeWindow& window) const
{
    if (const auto place = findNeighbour(false))
        window.moveContent(place->type, place->transportHubId);
}

// The place is passed on whole, because the transport ships need its hub id for their requests. A
// type without a class here gives null, so the result has to be checked before use.
Ptr<UIObjectUpgradeContent> UIObjectUpgradeContent::create(int colonyId, Place place)
{
    switch (place.type) {
    case eObjectUpgradeType::TransportShip: return makePtr<UIObjectUpgradeTransportShip>(colonyId, place);
    case eObjectUpgradeType::Shaft: return makePtr<UIObjectUpgradeShaft>(colonyId, place);
    case eObjectUpgradeType::CargoShip: return makePtr<UIObjectUpgradeCargoShip>(colonyId, place);
    default: return nullptr;
    }
}

} // namespace orefall
