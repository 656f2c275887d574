/*
 * Keeps the record of an automatic game and holds it against target ranges. The note methods stamp
 * events with m_now, so pass() has to be called before the event that the time leads up to.
 * Upgrades gather in m_colony until notePurified() files it in m_purified, and judge() reads what
 * has been gathered without changing it.
 */
#include "autoplayer/Chronicle.h"

namespace autoplay {

namespace {

constexpr double minute = 60;
constexpr double hour = 3600;

/// Prints figures beside their targets, and remembers a miss.
struct Verdicts {
    bool areAllMet = true;

    void add(std::string_view what, double figure, double least, double most)
    {
        // Both bounds count as met, and one miss keeps areAllMet false whatever follows.
        const bool isMet = figure >= least && figure <= most;
        fmt::print("{:<56}{:>7.2f}  {:>3} to {:<4}{}\n", what, figure, least, most, isMet ? "" : " MISSED");
        areAllMet = areAllMet && isMet;
    }
};

double smallestPercent(std::map<eStage, int> counts)
{
    // The map is a copy because operator[] below adds missing stages with a count of 0. Counts of
    // 10, 20 and 70 give 10 percent; a stage that never was the bottleneck gives 0, as does an
    // empty map.
    int total = 0;
    int smallest = std::numeric_limits<int>::max();
    for (const eStage stage : enumValues<eStage>()) {
        total += counts[stage];
        smallest = std::min(smallest, counts[stage]);
    }
    return 100.0 * smallest / std::max(total, 1);
}

} // namespace

void Chronicle::note(std::string_view event) const
{
    const int seconds = static_cast<int>(m_now);
    if (m_isPrinting)
        fmt::print("{:2}:{:02}:{:02}  {}\n", seconds / 3600, seconds / 60 % 60, seconds % 60, event);
}

void Chronicle::noteUpgrade(eStage bottleneck)
{
    if (!m_firstUpgrade)
        m_firstUpgrade = m_now;
    // A wait counts when it began within the first hour, even if it ends later: from 3500 s to
    // 4000 s makes 500 s. As m_lastUpgrade starts at 0, the wait for the first upgrade counts too.
    if (m_lastUpgrade < hour)
        m_longestEarlyWait = std::max(m_longestEarlyWait, m_now - m_lastUpgrade);
    m_lastUpgrade = m_now;
    ++m_colony.upgradesByBottleneck[bottleneck];
}

void Chronicle::noteOccupation(int hubId, std::int64_t power, int recommendedPower)
{
    m_occupations[hubId] = m_now;
    note(fmt::format("hub {}, with power {} for {}, after waiting {} s for it", hubId, power, recommendedPower,
                     m_waitsForPower[hubId]));
}

void Chronicle::notePurified(int colonyId)
{
    // The old start is read as the new one is set, so the next colony begins where this one ends.
    // The duration has to be in place before m_colony is moved into the list and reset.
    m_colony.duration = m_now - std::exchange(m_colonyStart, m_now);
    m_purified.push_back(std::exchange(m_colony, {}));
    note(fmt::format("COLONY {} is purified", colonyId));
}

bool Chronicle::judge() const
{
    Verdicts verdicts;
    if (m_firstUpgrade)
        verdicts.add("seconds to the first upgrade", *m_firstUpgrade, 0, 20);
    if (m_occupations.contains(2))
        verdicts.add("minutes until the second hub is won", m_occupations.at(2) / minute, 0, 3);
    verdicts.add("longest wait for an upgrade in the first hour, minutes", m_longestEarlyWait / minute, 0, 5);
    double longestWait = 0;
    for (const auto& [hubId, seconds] : m_waitsForPower)
        longestWait = std::max(longestWait, seconds);
    verdicts.add("longest wait for battle power, minutes", longestWait / minute, 0, 5);

    for (std::size_t i = 0; i < m_purified.size(); ++i) {
        const double minutes = m_purified[i].duration / minute;
        if (i == 0) {
            verdicts.add("colony 1, minutes", minutes, 45, 90);
        } else {
            verdicts.add(fmt::format("colony {}, {:.0f} minutes: times the one before", i + 1, minutes),
                         m_purified[i].duration / m_purified[i - 1].duration, 1.3, 2);
        }
        verdicts.add("  percent of its upgrades under the rarest bottleneck",
                     smallestPercent(m_purified[i].upgradesByBottleneck), 15, 34);
    }
    return verdicts.areAllMet;
}

} // namespace autoplay
