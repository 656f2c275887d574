/*
 * Declares the colony list's row for the station, the shaft and the cannon, with one nested struct
 * of widgets for each panel. The widgets are bound through the describe methods, the outer one
 * passing each struct on as a single field. Call initialize before relying on the colony's id or
 * the polling; the setters then write straight into the panels.
 */
#pragma once

#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace CorvaneHelper {
class UIAddValueEffect;
class UIGauge;
} // namespace CorvaneHelper

namespace orefall {

class LocalPurification;
class UIClickHand;

/// The panels of the station, the shaft and the cannon. It creates those three in the world.
class UIColonyScrollStationItem : public UIComponent {
public:
    // UIColonyScrollView fills this by position, so a change in the order of the fields must be
    // made there too: the two ids are both ints and would swap without an error.
    struct Data {
        int colonyId = 0;
        int corePlanetId = 0;
        bool isTutorial = false;
    };

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(const Data& data);
    // Also the handler of UpgradeStation, as setCannonLevel is of UpgradeCannon.
    void setStationLevel(int level) { m_stationPanel.level.setText(std::to_string(level)); }
    void setCannonLevel(int level) { m_cannonPanel.level.setText(std::to_string(level)); }
    void setStationStoredMineral(const BigMoney& value);
    // Replaces the number shown and adds nothing to it. The scroll view passes 0 once the shaft's
    // load has gone to the station.
    void setShaftStoredMineral(const BigMoney& value);
    /// Shows what a cargo ship has just delivered, unless that is nothing.
    void setCannonStoredMineral(const BigMoney& value);
    void playShaftLoadGauge(float loadTime);
    void setActiveStationOpenButton(bool isActive) { m_stationPanel.upgrade->setActive(isActive); }

    Ref<Node> stationStoredMineralObject() const { return m_stationPanel.storedMineral.gameObject; }
    Ref<Node> stationUpgrade() const { return m_stationPanel.upgrade; }

    void onStation();
    void onCannon();
    void onFire();
    void onPurification();

protected:
    void onCreate() override;

private:
    // The station and the shaft each hold one: the node as a whole and the text inside it.
    struct StoredMineral {
        Ref<Node> gameObject;
        TextSelector value;

        void describe(Fields& fields) { fields("gameObject", gameObject)("value", value); }
    };

    struct StationPanel {
        Ref<Node> gameObject;
        StoredMineral storedMineral;
        Ref<Node> upgrade;
        TextSelector level;

        void describe(Fields& fields);
    };

    struct CannonPanel {
        Ref<Node> gameObject;
        Ref<UIAddValueEffect> addValueEffect;
        TextSelector level;
        // Its active state doubles as the "ready to fire" flag, so show or hide it through
        // setFireReady only.
        Ref<Node> fireText;
        // The polling runs as long as this node is active; hiding it ends the routine.
        Ref<UIGauge> fireGauge;
        Ref<Node> fireGaugeGlowEffect;
        TextSelector purificationPercent;
        // Seconds between two polls of the fire status. It is a described field, so 1 is only the
        // default.
        float purificationPercentUpdateTime = 1;
        Ref<Node> clickHandPosition;

        void describe(Fields& fields);
    };

    struct ShaftPanel {
        Ref<Node> gameObject;
        StoredMineral storedMineral;
        Ref<UIGauge> loadGauge;

        void describe(Fields& fields);
    };

    void setStationDatas(int corePlanetId);
    void setCannonDatas(bool isTutorial);
    void setPurificationPercent(int percent);
    Routine coUpdateFireStatus();
    void setFireStatus(LocalPurification& purification);
    void setFireReady(bool isReady);

    StationPanel m_stationPanel;
    CannonPanel m_cannonPanel;
    ShaftPanel m_shaftPanel;
    // Remains 0 until initialize sets it.
    int m_colonyId = 0;
    // Exists only while the cannon is ready; setFireReady creates and destroys it.
    Ref<UIClickHand> m_clickHand;
};

} // namespace orefall
