/*
 * Runs goals from a stack whose back is the current one, and keeps a second list of goals that
 * wait for the end of an update. An update prepares the current goal if needed, runs it, pops it
 * once it reports its end, and then moves the waiting goals on top. An empty stack is refilled
 * with the default goal.
 */
#include "world/combat/ai/AI.h"

#include "framework/core/Logx.h"
#include "world/combat/ai/Goal.h"

namespace orefall {

namespace {
constexpr std::string_view traceColor = "green";
}

void AI::initialize(Uuid entityUuid, Ptr<Goal> defaultGoal)
{
    m_defaultGoal = std::move(defaultGoal);
    m_entityUuid = entityUuid;
    m_additionalGoals.clear();
    m_goals.clear();
}

void AI::Dispose()
{
    // Popping one by one has each goal finalized, whereas clearGoal() abandons them.
    while (!m_goals.empty())
        popGoal();
}

void AI::update(eTeam team, float dt)
{
    if (m_goals.empty())
        m_goals.push_back(m_defaultGoal);

    // A copy: the goal may empty the stack that holds it.
    const Ptr<Goal> goal = m_goals.back();
    bool isEnd = false;
    if (goal->needStatus() == Goal::eNeedStatus::Resume)
        goal->resume(*this, m_entityUuid, isEnd);
    else if (goal->needStatus() == Goal::eNeedStatus::Initialize)
        goal->initialize(*this, m_entityUuid, isEnd);

    // A goal can already end while it resumes or initializes, and its update is then skipped.
    if (!isEnd)
        goal->update(team, dt, isEnd);
    if (isEnd)
        popGoal();
    updateAdditionalGoals();
}

void AI::addGoal(Ptr<Goal> goal, bool isImmediately)
{
    const eGoal type = goal->type();
    if (isImmediately) {
        if (!m_goals.empty())
            m_goals.back()->setResumeNeedStatus();
        pushGoal(std::move(goal));
    } else {
        // Only the last waiting goal is compared: adding B to A, B replaces the old B, while
        // adding A to A, B gives A, B, A.
        if (!m_additionalGoals.empty() && m_additionalGoals.back()->type() == type)
            m_additionalGoals.pop_back();
        m_additionalGoals.push_back(std::move(goal));
    }
    Logx::traceColor("addGoal uuid {0}, goalType {1}, goalCount {2}, addGoalCount {3}, immediately {4}", traceColor,
                     m_entityUuid, toInt(type), m_goals.size(), m_additionalGoals.size(), isImmediately);
}

void AI::clearGoal()
{
    for (std::vector<Ptr<Goal>>* goals : {&m_goals, &m_additionalGoals}) {
        // The list is emptied before the calls, so a goal that adds another while being abandoned
        // does not disturb this loop.
        for (const Ptr<Goal>& goal : std::exchange(*goals, {}))
            goal->abandon(m_entityUuid);
    }
}

eGoal AI::getCurGoalType() const
{
    return m_goals.empty() ? eGoal::None : m_goals.back()->type();
}

void AI::pushGoal(Ptr<Goal> goal)
{
    // A repeat takes the place of its own type at the top without finalizing it, so repeats do not
    // pile up.
    if (!m_goals.empty() && m_goals.back()->type() == goal->type())
        m_goals.pop_back();
    m_goals.push_back(std::move(goal));
}

void AI::popGoal()
{
    if (m_goals.empty()) {
        Logx::traceColor("popGoal empty", traceColor);
        return;
    }
    const Ptr<Goal> goal = m_goals.back();
    Logx::traceColor("popGoal uuid {0}, goalName {1}", traceColor, m_entityUuid, enumName(goal->type()));
    // Removed before finalize(), so a goal added from there stays on the stack. The copy keeps the
    // finished one alive.
    m_goals.pop_back();
    goal->finalize(m_entityUuid);
}

void AI::updateAdditionalGoals()
{
    if (m_additionalGoals.empty())
        return;
    if (!m_goals.empty())
        m_goals.back()->setResumeNeedStatus();
    // Pushed in the order of their adding, so the last one added runs first.
    for (Ptr<Goal>& goal : m_additionalGoals)
        pushGoal(std::move(goal));
    Logx::traceColor("clear additionalGoals uuid {0}", traceColor, m_entityUuid);
    m_additionalGoals.clear();
}

} // namespace orefall
