#pragma once

#include "data/enums/Quest.h"
#include "data/tables/GameTable.h"

namespace orefall {

/// One quest of the chain.
struct QuestRow : TableRow {
    static constexpr eTable key = eTable::Quest;

    int m_questTypeId = 0;
    int m_typeArg = 0; ///< Which hub, turret, node or stage it is about.
    int m_questValue = 0;
    int m_rewardId = 0;
    std::string m_rewardValue;
    int m_descId = 0;
    int m_nextId = 0;

    void parse(Cells& cells) override;
};
using QuestTable = Table<QuestRow>;

/// How a kind of quest is counted and explained.
struct QuestTypeRow : TableRow {
    static constexpr eTable key = eTable::QuestType;

    eQuest m_type{};
    eQuestClearValueApplyType m_clearValueApplyType{};
    bool m_isQuestGuide = false;
    std::vector<int> m_descIds; ///< The guide's lines.
    float m_descShowTime = 0;
    float m_arrowShowTime = 0;

    void parse(Cells& cells) override;
    /// 0 beyond the last line.
    int getDescId(int index) const;
};

/// The kinds of quest.
class QuestTypeTable : public Table<QuestTypeRow> {
public:
    RowPtr findRow(eQuest type) const;
};

/// One step of the tutorial.
struct TutorialRow : TableRow {
    static constexpr eTable key = eTable::Tutorial;

    int m_descriptionBodyId = 0;
    int m_descriptionSpriteId = 0;
    bool m_isSkip = false;
    int m_moveSkipId = 0;
    int m_npcId = 0;
    int m_nextTriggerId = 0;
    int m_prevId = 0;
    int m_nextId = 0;

    void parse(Cells& cells) override;
    bool isFirst() const { return m_prevId == 0; }

    // The table has no columns for these; the overlay takes 0 for none.
    int m_descriptionTitleId = 0;
    int m_expandResId = 0;
    eTutorialCompleteType m_completeType{};
    int m_completeStringId = 0;
    float m_closeAfterTime = 0;
    float m_enableWaitTime = 0;
};

/// The chain of tutorial steps.
class TutorialTable : public Table<TutorialRow> {
public:
    /// The ids of the first and the last step; 0 for an empty table.
    std::pair<int, int> findStartEnd() const;
};

/// A page of help.
struct HelpRow : TableRow {
    static constexpr eTable key = eTable::Help;

    int m_headId = 0;
    std::array<int, 5> m_bodyIds;

    void parse(Cells& cells) override;
    std::string getHead() const;
    std::string getBody() const;
};
using HelpTable = Table<HelpRow>;

} // namespace orefall
