/*
 * Splits the player's progress into records by topic, and gives each record a key of its own in
 * eLocalData. A record owns one or more model objects that are made along with it; its accessors
 * hand those out, and callers change the progress through the pointer they get. The wormhole
 * record does more: besides its stages it keeps a score and three counters that callers raise
 * directly, and it passes battle results on to the stage concerned.
 */
#pragma once

#include "model/battle/Invasion.h"
#include "model/battle/WormHole.h"
#include "model/progress/Boost.h"
#include "model/progress/Progress.h"
#include "model/records/GameRecords.h"
#include "model/research/ActiveSkills.h"
#include "model/research/Laboratory.h"
#include "model/units/Barracks.h"

namespace orefall {

/// Holds the research.
class LocalLaboratoryData : public LocalData {
public:
    // Static, so that code which has just the record's type can read the key without an object.
    static constexpr eLocalData key = eLocalData::Laboratory;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    // The pointer is const, not what it points to: a caller can change the research but cannot put
    // another object in its place.
    const Ptr<LocalLaboratory>& laboratory() const { return m_laboratory; }

private:
    // Made with the record, so laboratory() has an object to give even before initialize has run.
    Ptr<LocalLaboratory> m_laboratory = makePtr<LocalLaboratory>();
};

/// Holds the wormhole stages and their running totals.
class LocalWormHoleData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::WormHole;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;

    /// Adds the table's stages that are missing.
    void createWormHoles();
    /// Nothing if it is there already.
    void addWormHole(int stageId);
    const Ptr<LocalMembers<LocalWormHole>>& WormHoles() const { return m_WormHoles; }
    // Null for a stage that has no entry, so test the result unless the stage is known to be
    // there.
    Ptr<LocalWormHole> FindWormHole(int stageId) const { return m_WormHoles->findMember(stageId); }
    // The lookup is not tested here: the stage must already have its entry, from createWormHoles
    // or addWormHole, before a result is reported.
    void updateDungeonClear(int stageId, int battleTime) { FindWormHole(stageId)->setVictoryBattle(battleTime); }
    // Needs an existing entry just as updateDungeonClear does.
    void updateDungeonFailed(int stageId) { FindWormHole(stageId)->setDefeatBattle(); }

    std::int64_t accumulateScore() const { return m_accumulateScore; }
    void addAccumulateScore(std::int64_t score) { m_accumulateScore += score; }
    // Clears the score alone. The ticket, advert and double-reward totals run on, so after scores
    // of 300 and 200 this takes 500 back to 0 and leaves the three counters as they were.
    void regularyReset() { m_accumulateScore = 0; }
    int totalTicketChargeCount() const { return m_totalTicketChargeCount; }
    // Adds the amount, not one per call: a charge of 3 raises the total by 3.
    void chargeTicket(int value) { m_totalTicketChargeCount += value; }
    int totalWatchAdCount() const { return m_totalWatchAdCount; }
    void chargeShowAdTicekt(int value) { m_totalWatchAdCount += value; }
    int totalDoubleRewardCount() const { return m_totalDoubleRewardCount; }
    // Unlike the two totals above, this one goes up by one per call.
    void addDoubleRewardCount() { ++m_totalDoubleRewardCount; }

private:
    Ptr<LocalMembers<LocalWormHole>> m_WormHoles = makePtr<LocalMembers<LocalWormHole>>();
    // 64 bits wide, because scores add up until regularyReset and the sum may outgrow an int.
    std::int64_t m_accumulateScore = 0;
    int m_totalTicketChargeCount = 0;
    int m_totalWatchAdCount = 0;
    int m_totalDoubleRewardCount = 0;
};

/// Holds the pending invasion.
class LocalInvasionData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Invasion;

    void describe(Fields& fields) override;
    const Ptr<LocalInvasion>& invasion() const { return m_invasion; }

private:
    // This record overrides no initialize, so a new one starts with the invasion just as its
    // default constructor leaves it.
    Ptr<LocalInvasion> m_invasion = makePtr<LocalInvasion>();
};

/// Holds the current quest.
class LocalQuestData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Quest;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    /// Goes to the first quest.
    void initQuest();
    const Ptr<LocalQuest>& quest() const { return m_quest; }

private:
    Ptr<LocalQuest> m_quest = makePtr<LocalQuest>();
};

/// Holds the running boosts.
class LocalBoostData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Boost;

    void describe(Fields& fields) override;
    const Ptr<LocalBoost>& boost() const { return m_boost; }

private:
    Ptr<LocalBoost> m_boost = makePtr<LocalBoost>();
};

/// Holds the defense results.
class LocalDefenseBattleResultData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::DefenseBattleResult;

    void describe(Fields& fields) override;
    const Ptr<LocalDefenseBattleResults>& defenseBattleResults() const { return m_defenseBattleResults; }

private:
    Ptr<LocalDefenseBattleResults> m_defenseBattleResults = makePtr<LocalDefenseBattleResults>();
};

/// Holds the expeditions.
class LocalExploreData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Explore;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    const Ptr<LocalExplores>& explores() const { return m_explores; }
    // A shortcut through explores(), so both ways lead to the same expedition for a colony.
    Ptr<LocalExplore> findExplore(int colonyId) const { return m_explores->findExplore(colonyId); }

private:
    Ptr<LocalExplores> m_explores = makePtr<LocalExplores>();
};

/// Holds the five pages of the catalog.
class LocalCatalogData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Catalog;

    void describe(Fields& fields) override;
    const Ptr<LocalCatalogs>& mercenaryCatalogs() const { return m_mercenaryCatalogs; }
    const Ptr<LocalCatalogs>& transportShipCatalogs() const { return m_transportShipCatalogs; }
    const Ptr<LocalCatalogs>& doctorCatalogs() const { return m_doctorCatalogs; }
    const Ptr<LocalCatalogs>& lastBossAlienCatalogs() const { return m_lastBossAlienCatalogs; }
    const Ptr<LocalCatalogs>& alienCatalogs() const { return m_alienCatalogs; }

private:
    // The five pages share one type, so the compiler cannot notice when two are swapped. Take care
    // to pair each accessor with its own member.
    Ptr<LocalCatalogs> m_mercenaryCatalogs = makePtr<LocalCatalogs>();
    Ptr<LocalCatalogs> m_transportShipCatalogs = makePtr<LocalCatalogs>();
    Ptr<LocalCatalogs> m_doctorCatalogs = makePtr<LocalCatalogs>();
    Ptr<LocalCatalogs> m_lastBossAlienCatalogs = makePtr<LocalCatalogs>();
    Ptr<LocalCatalogs> m_alienCatalogs = makePtr<LocalCatalogs>();
};

/// Holds the mercenaries.
class LocalBarracksData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Barracks;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    const Ptr<LocalBarracks>& barracks() const { return m_barracks; }

private:
    Ptr<LocalBarracks> m_barracks = makePtr<LocalBarracks>();
};

/// Holds the battle skills.
class LocalActiveSkillData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::ActiveSkill;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    // Abilities come back through this accessor too: when one checks whether it may unlock, it
    // fetches this record and looks up the skill it waits for. The skills must therefore be in
    // place before such a check.
    const Ptr<LocalActiveSkills>& activeSkills() const { return m_activeSkills; }

private:
    Ptr<LocalActiveSkills> m_activeSkills = makePtr<LocalActiveSkills>();
};

} // namespace orefall
