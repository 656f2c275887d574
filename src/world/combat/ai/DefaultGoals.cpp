/*
 * Supplies the bottom goals that set a character going again whenever the goals above them have
 * ended. The timer starts afresh at each initialize and resume, and when it runs out
 * setDefaultGoal queues what suits the kind of character. If the character is gone, the goal ends
 * instead.
 */
#include "world/combat/ai/DefaultGoals.h"

#include "data/settings/AISettings.h"
#include "world/combat/ai/CombatGoals.h"
#include "world/combat/ai/MoveGoals.h"
#include "world/planet/entities/BaseCamp.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

void GoalDefault::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    initDatas();
}

void GoalDefault::resume(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::resume(ai, entityUuid, isEnd);
    initDatas();
}

void GoalDefault::initDatas()
{
    // Not primed, so the full interval passes before anything is queued.
    initUpdateTimer(AISettings::instance()->defaultGoal.updateTime, false);
}

void GoalDefault::update(eTeam /*team*/, float dt, bool& isEnd)
{
    if (!m_updateTimer.update(dt))
        return;
    if (const Ref<Character> character = livingCharacter())
        setDefaultGoal(*character);
    else
        isEnd = true;
}

void GoalDefault::addFightGoals(Ptr<Goal> attackGoal) const
{
    addGoal(std::move(attackGoal));
    addGoal(GoalSearchTarget::create());
}

void GoalFighter::setDefaultGoal(Character& /*character*/)
{
    addFightGoals(GoalAttack::create());
}

void GoalTurret::setDefaultGoal(Character& /*character*/)
{
    addFightGoals(m_turretType == eTurret::Laser ? GoalLaserAttack::create() : GoalAttack::create());
}

void GoalMiner::setDefaultGoal(Character& character)
{
    // Checked before the load, so on a planet that has stopped even a loaded miner idles.
    if (!isMineralMining())
        addGoal(GoalIdle::create());
    else if (dynamic_cast<Miner&>(character).isLoadingMineral())
        addGoal(GoalMoveToUnload::create());
    else
        addGoal(GoalMoveToMine::create());
}

bool GoalMiner::isMineralMining()
{
    const Ref<NormalPlanetScene> scene = NormalPlanetScene::instance();
    // Without a scene the answer is true, and miners keep working.
    return !scene || scene->mineralStatus() == eMineralStatus::Mining;
}

} // namespace orefall
