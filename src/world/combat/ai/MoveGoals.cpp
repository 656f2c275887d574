/*
 * Moves characters across the ground and runs the miners' work. GoalMove::update refreshes the
 * quadtree leaf, lets updateMove take the kind's own step and decide on arrival, and then tests
 * for being stuck; finalize puts the character back at rest. Moves that chase a target may change
 * their destination on the way. The mining goals form a ring through the AI's queue, from the walk
 * out to mining, the walk back, unloading and the walk out again.
 */
#include "world/combat/ai/MoveGoals.h"

#include "data/settings/AISettings.h"
#include "data/tables/GameTableHelper.h"
#include "model/GameHelper.h"
#include "world/combat/ai/Targeting.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/entities/BaseCamp.h"

namespace orefall {

namespace {

constexpr float arriveDistance = 0.3f;
/// A mover that stays within the root of this for too long is stuck.
constexpr float progressSqrDistance = 0.1f;

/// Shows or hides the miner's load, and gives the place to take it or fetch it from.
Vec2 setOutFor(Uuid minerUuid, bool isLoaded)
{
    const Ref<Miner> miner = findLiving(minerUuid).as<Miner>();
    if (!miner)
        return Vec2(0);
    miner->loadingMineral(isLoaded);
    return isLoaded ? miner->unloadPosition2() : miner->miningPosition2();
}

} // namespace

void GoalMove::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    const Ref<Character> character = livingCharacter();
    if (!character)
        return;
    character->setStatus(Character::eStatus::Moving);
    initCantMove(*character);
    character->collaborativeDiffusionAgent().setDiffusion2(character->team(), m_movePosition, character->radius());

    setLookAtTargetSpeed(*character);
    character->crossFadeMotion(eMotion::Move);
}

void GoalMove::setLookAtTargetSpeed(const Character& character)
{
    // A turn of 90 degrees gives 0.5, halfway through the speed setting. The angle is the one at
    // the start of the move and is not measured again on resume.
    const float angle =
        angleBetween(character.forward(), GameHelper::toVector3(m_movePosition - character.position2()));
    m_lookAtTargetSpeed = AISettings::instance()->moveGoal.lookAtTargetSpeedForMove.lerp(angle / 180);
}

void GoalMove::resume(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::resume(ai, entityUuid, isEnd);
    const Ref<Character> character = livingCharacter();
    if (!character)
        return;
    character->setStatus(Character::eStatus::Moving);
    // Starts over, so that neither the time nor the position from before the interruption counts
    // towards being stuck.
    initCantMove(*character);
    // A skill in between has left it idle.
    if (character->motion() != eMotion::Move)
        character->crossFadeMotion(eMotion::Move);
}

void GoalMove::finalize(Uuid entityUuid)
{
    Goal::finalize(entityUuid);
    const Ref<Character> character = livingCharacter();
    if (!character)
        return;
    character->setStatus(Character::eStatus::None);
    character->crossFadeMotion(eMotion::Idle);
    // Moves the claim from the destination to where the character really stopped, which may be
    // short of it.
    character->collaborativeDiffusionAgent().setDiffusion3(character->team(), character->position3(),
                                                           character->radius());
    character->stopNavMeshPath(true);
}

void GoalMove::update(eTeam /*team*/, float dt, bool& isEnd)
{
    const Ref<Character> character = livingCharacter();
    isEnd = !character;
    if (isEnd)
        return;
    TerrainManager::instance()->updateLeafCellIndex(*character);
    updateMove(*character, dt, isEnd);
    // Skipped once the move has ended. Being stuck ends the goal too, but only after updateMove,
    // so a mining walk has queued no successor and the miner falls back on the goal below.
    isEnd = isEnd || checkCantMove(*character, dt);
}

void GoalMove::initCantMove(Character& character)
{
    m_cantMoveWaitTimer.initialize(AISettings::instance()->moveGoal.cantMoveWaitTimer);
    m_oldPosition = character.position2();
}

bool GoalMove::checkCantMove(const Character& character, float dt)
{
    // Measured from the last checkpoint, not the last frame, so slow progress adds up: at 0.1 a
    // frame the fourth frame gives 0.16, which passes 0.1, moves the checkpoint and clears the
    // timer.
    const Vec2 progress = character.position2() - m_oldPosition;
    if (glm::dot(progress, progress) < progressSqrDistance)
        return m_cantMoveWaitTimer.update(dt);
    m_oldPosition = character.position2();
    m_cantMoveWaitTimer.clearElapsedTime();
    return false;
}

void GoalMove::searchForAttack(Character& attacker, const Character& target)
{
    m_movePosition = Targeting::getMovePositionForAttack(attacker, target);
    attacker.setNavMeshPath(m_movePosition);
}

// A living target is returned with the path untouched. Only a replacement plans a new path, and
// that changes m_movePosition too.
Ref<Character> GoalMove::keepTarget(Character& character)
{
    if (const Ref<Character> target = findLiving(character.attackingTargetUuid()))
        return target;
    const Ref<Character> target = Targeting::setNewAttackingPriorityTarget(character);
    if (target)
        searchForAttack(character, *target);
    return target;
}

void GoalMove::lerpModelDir(Character& character, float dt) const
{
    character.lerpModelDir(normalized(m_movePosition - character.position2()), m_lookAtTargetSpeed * dt);
}

void GoalDirectMove::updateMove(Character& character, float dt, bool& /*isEnd*/)
{
    lerpModelDir(character, dt);
}

void GoalDirectMoveTarget::updateMove(Character& character, float dt, bool& isEnd)
{
    const Ref<Character> target = keepTarget(character);
    if (target) {
        // The target itself, not the free spot that keepTarget may just have planned.
        m_movePosition = target->position2();
        lerpModelDir(character, dt);
    }
    isEnd = !target || Targeting::isInAttackRange(character, *target);
}

void GoalPathMove::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    GoalMove::initialize(ai, entityUuid, isEnd);
    search();
}

// Plans the path again, since a goal in between, such as GoalSkill, may have stopped it.
void GoalPathMove::resume(AI& ai, Uuid entityUuid, bool& isEnd)
{
    GoalMove::resume(ai, entityUuid, isEnd);
    search();
}

void GoalPathMove::search() const
{
    if (const Ref<Character> character = livingCharacter())
        character->setNavMeshPath(m_movePosition);
}

void GoalPathMove::updateMove(Character& character, float /*dt*/, bool& isEnd)
{
    isEnd = checkIsArrive(character);
}

bool GoalPathMove::checkIsArrive(const Character& character) const
{
    return glm::distance(character.position3(), GameHelper::toVector3(m_movePosition)) <= arriveDistance;
}

void GoalPathMoveTarget::updateMove(Character& character, float dt, bool& isEnd)
{
    // Comes before the arrival test, since a new target changes m_movePosition. The path is
    // planned afresh in each update that does not end, and isEnd being false there also means that
    // the target is set.
    const Ref<Character> target = keepTarget(character);
    GoalPathMove::updateMove(character, dt, isEnd);
    isEnd = isEnd || !target || Targeting::isInAttackRange(character, *target);
    if (!isEnd)
        searchForAttack(character, *target);
}

void GoalMoveToMine::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    // Set before the base runs, which claims this point, measures the turn to it and plans the
    // path.
    m_movePosition = setOutFor(entityUuid, false);
    GoalPathMove::initialize(ai, entityUuid, isEnd);
}

void GoalMoveToMine::updateMove(Character& character, float dt, bool& isEnd)
{
    GoalPathMove::updateMove(character, dt, isEnd);
    if (isEnd)
        addGoal(GoalMining::create());
}

void GoalMining::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    // Not primed, so the miner digs for the whole MineTime before update ends the goal.
    initUpdateTimer(tables().getGameSettingValueFloat(GameSettingRow::eType::MineTime), false);
    setActiveMiningEffect(true);
}

void GoalMining::finalize(Uuid entityUuid)
{
    Goal::finalize(entityUuid);
    setActiveMiningEffect(false);
}

void GoalMining::update(eTeam /*team*/, float dt, bool& isEnd)
{
    isEnd = m_updateTimer.update(dt);
    if (isEnd)
        addGoal(GoalMoveToUnload::create());
}

void GoalMining::setActiveMiningEffect(bool isActive) const
{
    // For a dead or missing miner nothing is done.
    if (const Ref<Miner> miner = livingCharacter().as<Miner>()) {
        miner->setActiveMiningEffect(isActive);
        // A miner's attack is the swing of its pick.
        miner->setMotion(isActive ? eMotion::Attack : eMotion::Idle);
    }
}

void GoalMoveToUnload::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    // Shows the load, by which GoalMiner picks this leg again after an interruption.
    m_movePosition = setOutFor(entityUuid, true);
    GoalPathMove::initialize(ai, entityUuid, isEnd);
}

void GoalMoveToUnload::updateMove(Character& character, float dt, bool& isEnd)
{
    GoalPathMove::updateMove(character, dt, isEnd);
    if (isEnd)
        addGoal(GoalUnload::create());
}

void GoalUnload::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    // Done on the spot: the next walk is queued from here, without waiting for an update.
    isEnd = true;
    requestStoreNormalPlanetMinedMineral(entityUuid);
}

void GoalUnload::requestStoreNormalPlanetMinedMineral(Uuid minerUuid) const
{
    // Called to hide the load. The place it returns is not needed, as GoalMoveToMine fetches that
    // itself.
    setOutFor(minerUuid, false);
    addGoal(GoalMoveToMine::create());
}

} // namespace orefall
