#pragma once

#include "engine/scene/Component.h"
#include "server/protocols/IncomeProtocols.h"

namespace orefall {

/// Pays the gold that is not earned on screen, every few seconds, and notes when an absence begins and ends.
class GameSimulator : public Component {
public:
    /// Starts the idle income. Every record must exist by now.
    void initialize();

    // The rates do not follow upgrades; they are read when a scene is loaded.
    void refreshSimulationGolds();
    void refreshPlayingColonySimulationGolds();

    static void requestSetOfflineTime();
    static void requestCalcOfflineGold();
    static bool isEnableCalcOfflineGoldScene();

    /// Set before an advert or a purchase: the next return to the foreground offers no gold.
    static bool isNotShowOfflineGold() { return m_isNotShowOfflineGold; }
    static void setNotShowOfflineGold(bool isNotShow) { m_isNotShowOfflineGold = isNotShow; }

    /// The last absence has been paid, or had nothing to pay. From now on each idle tick moves the stamp, so that
    /// after a kill the absence counts from the last save; until then the stamp keeps the moment the absence began.
    static void closeAbsence() { m_isAbsenceOpen = false; }

protected:
    void onAppPause(bool isPaused) override;
    void onAppQuit() override;

private:
    Routine coRunColonyMinerSimulation();

    static constexpr int m_updateTime = 5; ///< Seconds.
    static inline bool m_isNotShowOfflineGold = false;
    static inline bool m_isAbsenceOpen = true;

    std::optional<SimulationGolds> m_simulationGolds; ///< None before the first colony is loaded.
    bool m_isInitialized = false;
};

} // namespace orefall
