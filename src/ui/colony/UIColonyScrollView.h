#pragma once

#include "framework/ui/UIComponent.h"

namespace orefall {

class LocalColony;
class UIColonyScrollStationItem;
class UIColonyScrollTransportHubItem;

/// The station's row and one row for each hub. It never scrolls itself: each panel follows its object in the world.
class UIColonyScrollView : public UIComponent {
public:
    struct Data {
        Ptr<LocalColony> localColony;
        int snapTransportHubId = 0; ///< 0 leaves the camera where it is.
        int transportShipId = 0;
        bool isTutorial = false;
    };
    using TransportHubItems = std::vector<std::pair<int, Ref<UIColonyScrollTransportHubItem>>>;

    void initialize(const Data& data);

    Ref<UIColonyScrollStationItem> stationItem() const { return m_stationItem; }
    /// Hub ids and their rows, in the order of the hubs; hidden rows too.
    const TransportHubItems& e_transportHubItems() const { return m_transportHubItems; }
    /// None for a hub without a row.
    Ref<UIColonyScrollTransportHubItem> tryGetTransportHubItem(int transportHubId) const;

protected:
    void onCreate() override;

private:
    void addStationItem(const Data& data);
    void addTransportHubItems(const Data& data);

    Ref<UIColonyScrollStationItem> m_stationItem;
    TransportHubItems m_transportHubItems;
};

} // namespace orefall
