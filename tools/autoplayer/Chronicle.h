#pragma once

#include "autoplayer/Common.h"

namespace autoplay {

ENUM(eStage, Docks, Shaft, CargoShips);

/// When a game reached what, and how that compares with the pace that the tables aim at. Times are seconds of play.
class Chronicle {
public:
    /// Prints each event as it happens, if asked to.
    explicit Chronicle(bool isPrinting) : m_isPrinting(isPrinting) {}

    /// Counted from the end of the tutorial, when the mining begins.
    double now() const { return m_now; }
    void pass(double seconds) { m_now += seconds; }

    void note(std::string_view event) const;
    void noteUpgrade(eStage bottleneck);
    void noteOccupation(int hubId, std::int64_t power, int recommendedPower);
    /// The hub's dock is built, but the line-up is too weak for its planet.
    void noteWaitForPower(int hubId, double seconds) { m_waitsForPower[hubId] += seconds; }
    void notePurified(int colonyId);

    /// Prints each target with its figure, as far as the game was played. False when one is missed.
    bool judge() const;

private:
    struct Colony {
        double duration = 0;
        std::map<eStage, int> upgradesByBottleneck;
    };

    bool m_isPrinting = false;
    double m_now = 0;
    std::optional<double> m_firstUpgrade;
    double m_lastUpgrade = 0;
    double m_longestEarlyWait = 0;
    std::map<int, double> m_occupations;
    std::map<int, double> m_waitsForPower;
    double m_colonyStart = 0;
    Colony m_colony;
    std::vector<Colony> m_purified;
};

} // namespace autoplay
