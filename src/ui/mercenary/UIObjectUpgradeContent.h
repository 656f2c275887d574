#pragma once

#include "data/enums/Colony.h"
#include "data/tables/CarrierTables.h"
#include "model/GameHelper.h"

namespace orefall {

class UIObjectUpgradeWindow;

/// One carrier as the upgrade window sees it: how to load it, how to upgrade it, and who its neighbours are.
class UIObjectUpgradeContent {
public:
    /// The carrier as it stands.
    struct Shown {
        int objectNameId = 0;
        int spriteId = 0;
        int level = 0;
        LocalAbilities abilities;
    };

    /// What an upgrade leaves and earns.
    struct Upgraded {
        Ptr<LocalBigMoneyItem> gold;
        ObjectUpgradeReward reward;
    };

    /// A stop of the arrows' walk: the supplying hubs, the shaft, the cargo ships, and round again.
    struct Place {
        eObjectUpgradeType type = eObjectUpgradeType::None;
        int transportHubId = 0;
    };

    /// None for the type `None`.
    static Ptr<UIObjectUpgradeContent> create(int colonyId, Place place);

    UIObjectUpgradeContent(int colonyId, Place place) : m_colonyId(colonyId), m_place(place) {}
    virtual ~UIObjectUpgradeContent() = default;

    eObjectUpgradeType type() const { return m_place.type; }
    int colonyId() const { return m_colonyId; }
    int transportHubId() const { return m_place.transportHubId; }
    /// Whose multipliers apply to its prices and abilities.
    int upgradeOwnerId() const { return type() == eObjectUpgradeType::TransportShip ? transportHubId() : m_colonyId; }

    /// Where it belongs: its hub's planet, or the colony's core planet.
    virtual std::string getMainTitle() const = 0;
    // Each gives none when its request fails.
    virtual std::optional<Shown> load() const = 0;
    /// Also tells the colony's rows and its world.
    virtual std::optional<Upgraded> requestUpgrade(int upgradeLevel) const = 0;
    /// Moves the window on to the next or the previous stop; a failed request leaves it.
    void setNext(UIObjectUpgradeWindow& window) const;
    void setPrev(UIObjectUpgradeWindow& window) const;

    /// The step last chosen for it in this run.
    virtual eUpgradeLevelIndex selectLevelIndex() const = 0;
    virtual void onSelectLevel(eUpgradeLevelIndex index) const = 0;

protected:
    virtual std::optional<Place> findNeighbour(bool isNext) const = 0;

private:
    int m_colonyId;
    Place m_place;
};

} // namespace orefall
