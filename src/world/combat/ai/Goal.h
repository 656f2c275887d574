#pragma once

#include "framework/time/TimeHelper.h"
#include "world/combat/ai/AI.h"

namespace orefall {

class Character;

/// One thing that a character is about. A goal looks its character up at each use, and ends by setting `isEnd`.
/// This base does nothing and never ends.
class Goal : public std::enable_shared_from_this<Goal> {
public:
    /// What the AI owes the goal before its next update.
    NESTED_ENUM(eNeedStatus, None, Initialize, Resume);

    explicit Goal(eGoal type = eGoal::None) : m_type(type) {}
    virtual ~Goal() = default;

    virtual void initialize(AI& ai, Uuid entityUuid, bool& isEnd);
    /// On top again, after another goal covered it.
    virtual void resume(AI& ai, Uuid entityUuid, bool& isEnd);
    /// Only when it ended by itself or the AI is disposed.
    virtual void finalize(Uuid entityUuid);
    virtual void update(eTeam /*team*/, float /*dt*/, bool& /*isEnd*/) {}
    /// The AI is being cleared, perhaps before this goal has started: no `finalize` will follow.
    virtual void abandon(Uuid /*entityUuid*/) {}

    eGoal type() const { return m_type; }
    eNeedStatus needStatus() const { return m_needStatus; }
    void setResumeNeedStatus() { m_needStatus = eNeedStatus::Resume; }

protected:
    /// Empty once the character is dead or removed.
    Ref<Character> livingCharacter() const;
    void initUpdateTimer(float updateTime, bool immediately) { m_updateTimer.initialize(updateTime, immediately); }
    /// Queues it in this goal's AI.
    void addGoal(Ptr<Goal> goal) const;
    /// Queues a walk to a free spot near the target; true, and no walk, when that spot is in the attacker's own leaf.
    bool addMoveGoalForAttack(Character& attacker, const Character& target) const;

    AI* m_ai = nullptr; ///< It owns this goal.
    Uuid m_entityUuid;
    UpdateTimer m_updateTimer;

private:
    void attach(AI& ai, Uuid entityUuid);

    eNeedStatus m_needStatus = eNeedStatus::Initialize;
    eGoal m_type;
};

} // namespace orefall
