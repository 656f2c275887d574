/*
 * Reads quests, their kinds, the tutorial steps and the help pages, and answers small questions
 * about them. Quests and tutorial steps form chains through ids, where 0 marks the end of a chain.
 * Help pages fetch their texts from `StringHelper` at each call, so they need its source to be
 * set.
 */
#include "data/tables/QuestTables.h"

#include "framework/text/StringHelper.h"

namespace orefall {

void QuestRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("questTypeId", m_questTypeId)("typeArg", m_typeArg)("questValue", m_questValue)("rewardId", m_rewardId);
    // Stays text, so its size is not bound by an `int` as the fields around it are.
    m_rewardValue = cells.toNumberText("rewardValue");
    cells("descId", m_descId)("nextId", m_nextId);
}

void QuestTypeRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("type", m_type)("clearValueApplyType", m_clearValueApplyType)("isQuestGuide", m_isQuestGuide);
    cells("descIds", m_descIds)("descShowTime", m_descShowTime)("arrowShowTime", m_arrowShowTime);
}

// With three lines, index 2 gives the last and 3 gives 0. The index must not be negative, since
// that passes the test and makes `at` throw.
int QuestTypeRow::getDescId(int index) const
{
    return index < std::ssize(m_descIds) ? m_descIds.at(static_cast<std::size_t>(index)) : 0;
}

Ptr<const QuestTypeRow> QuestTypeTable::findRow(eQuest type) const
{
    return findRowBy(&Row::m_type, type);
}

void TutorialRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("descriptionBodyId", m_descriptionBodyId)("descriptionSpriteId", m_descriptionSpriteId)("isSkip", m_isSkip);
    cells("moveSkipId", m_moveSkipId)("npcId", m_npcId)("nextTriggerId", m_nextTriggerId)("prevId", m_prevId);
    cells("nextId", m_nextId);
}

// Looks at each row once instead of following the links, so the order of rows does not matter as
// long as one step has no predecessor and one no successor. Steps 1, 2, 3 in a chain give {1, 3}.
std::pair<int, int> TutorialTable::findStartEnd() const
{
    int startId = 0;
    int endId = 0;
    for (const RowPtr& row : rows()) {
        if (row->isFirst())
            startId = row->m_id;
        if (row->m_nextId == 0)
            endId = row->m_id;
    }
    return {startId, endId};
}

void HelpRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("headId", m_headId);
    for (std::size_t line = 0; line < m_bodyIds.size(); ++line)
        cells(fmt::format("bodyId{}", line + 1), m_bodyIds[line]);
}

std::string HelpRow::getHead() const
{
    return StringHelper::get(m_headId);
}

std::string HelpRow::getBody() const
{
    std::string body;
    // An id of 0 still adds its line break, so the body has a break for each of the five ids and
    // unused ones show as blank lines.
    for (const int id : m_bodyIds)
        body += (id > 0 ? StringHelper::get(id) : "") + "\n";
    return body;
}

} // namespace orefall
