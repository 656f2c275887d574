/*
 * Describes the records of the player's progress for saving and gives several of them their
 * starting state. Where a record has an initialize method here, it runs the base class first and
 * then sets up the object that the record already holds. Wormhole stages and the first quest are
 * taken from the data tables, while the laboratory, explores, barracks and active skills set
 * themselves up. The wormhole record can also gain stages later, through addWormHole.
 */
#include "model/records/ProgressRecords.h"

#include "data/tables/BattleTables.h"
#include "data/tables/QuestTables.h"

namespace orefall {

void LocalLaboratoryData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_laboratory", m_laboratory);
}

void LocalLaboratoryData::initialize(const std::string& name, int id)
{
    // The base class is given the name and id before the contents are set up. The other initialize
    // methods here keep this order.
    LocalData::initialize(name, id);
    m_laboratory->initialize();
}

void LocalWormHoleData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_WormHoles", m_WormHoles)("m_accumulateScore", m_accumulateScore);
    fields("m_totalTicketChargeCount", m_totalTicketChargeCount)("m_totalWatchAdCount", m_totalWatchAdCount);
    fields("m_totalDoubleRewardCount", m_totalDoubleRewardCount);
}

void LocalWormHoleData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    createWormHoles();
}

void LocalWormHoleData::createWormHoles()
{
    // Each row of the table gets a member from the start. Opening a stage is a separate step, done
    // by GameRecords::openWormHole.
    for (const auto& row : getTable<WormHoleTable>().rows())
        addWormHole(row->m_id);
}

void LocalWormHoleData::addWormHole(int stageId)
{
    // Adding an id twice keeps the first member and with it the stage's progress.
    // GameRecords::openWormHole depends on this, since it adds the stage before each opening,
    // whether or not the save has it.
    if (!m_WormHoles->isExistMember(stageId))
        m_WormHoles->addMember(makeMember<LocalWormHole>(stageId));
}

void LocalInvasionData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_invasion", m_invasion);
}

void LocalQuestData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_quest", m_quest);
}

void LocalQuestData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    initQuest();
}

void LocalQuestData::initQuest()
{
    // The quest line begins at row 1, and that row names its type row, so both tables must contain
    // their entry. The existing quest object is set up again, not replaced, which means that
    // calling this later returns it to the first quest.
    const auto first = getRow<QuestRow>(1);
    m_quest->initialize(first, getRow<QuestTypeRow>(first->m_questTypeId), 0);
}

void LocalBoostData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_boost", m_boost);
}

void LocalDefenseBattleResultData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_defenseBattleResults", m_defenseBattleResults);
}

void LocalExploreData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_explores", m_explores);
}

void LocalExploreData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    m_explores->initialize();
}

void LocalCatalogData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_mercenaryCatalogs", m_mercenaryCatalogs)("m_transportShipCatalogs", m_transportShipCatalogs);
    fields("m_doctorCatalogs", m_doctorCatalogs)("m_lastBossAlienCatalogs", m_lastBossAlienCatalogs);
    fields("m_alienCatalogs", m_alienCatalogs);
}

void LocalBarracksData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_barracks", m_barracks);
}

void LocalBarracksData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    // The slot limit is the barracks' own default; no value is passed in from here.
    m_barracks->setDefaultMaxMercenarySlot();
}

void LocalActiveSkillData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_activeSkills", m_activeSkills);
}

void LocalActiveSkillData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    // The skills are set up in place, so m_activeSkills must already hold an object when this
    // runs.
    m_activeSkills->initialize();
}

} // namespace orefall
