#pragma once

#include "autoplayer/Investor.h"

namespace autoplay {

/// Plays a new save through requests alone, in one sitting on a simulated clock, as a sensible player would who spends
/// no money and watches no advert. A battle is won by having its recommended power.
class Autoplayer {
public:
    /// With isNotingOpenQuests, the chronicle notes at each hub won which quests to come are not yet done there.
    explicit Autoplayer(Chronicle& chronicle, bool isNotingOpenQuests = false)
        : m_chronicle(chronicle)
        , m_isNotingOpenQuests(isNotingOpenQuests)
    {
    }

    /// Until that hub supplies or, for 0, until every colony is purified and every quest claimed. Leaves the game
    /// saved as on quitting. Throws when it gets stuck.
    void play(int untilHubId = 0);

private:
    void playTutorial();
    void enterColony();
    void takeTurn();
    void mine(int seconds);
    /// The colony on screen earns with its carriers; during a battle it idles like the others.
    void pass(int seconds, bool isInBattle);

    void claimQuests();
    void purify();
    void advance(const LocalTransportHub& hub);
    void attack(int hubId);
    void occupy(int hubId);
    void defend();
    void raidWormHole();
    void noteOpenQuests();

    Chronicle& m_chronicle;
    bool m_isNotingOpenQuests = false;
    std::set<int> m_wonHubs;
    /// Won for the first time in this turn, or with a colony entered; a retaking does not count.
    std::vector<int> m_newlyWonHubs;
    std::optional<MineralChain> m_chain;
    std::optional<Investor> m_investor;
    bool m_isFinished = false;
    double m_lastQuestTime = 0;
    std::int64_t m_day = 0;
};

} // namespace autoplay
