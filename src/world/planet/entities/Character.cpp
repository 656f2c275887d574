/*
 * Sets a pooled character up, drives it each frame and moves it over the ground. `initialize`
 * wipes what the last use left behind, and `setModel` then finishes the parts that need a body:
 * gauge, skill, attack time and agent radius. From there `update` runs the AI and the buffs, while
 * goals steer through `setNavMeshPath` and `stopNavMeshPath`. The AI, the navigation agent and the
 * model can each be absent, so the methods check for them before use. `leaveGround` undoes the
 * character's ties to the world when it dies.
 */
#include "world/planet/entities/Character.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "data/tables/BattleTables.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/core/Logx.h"
#include "ui/tutorial/UITutorialHelper.h"
#include "world/combat/ai/AI.h"
#include "world/combat/ai/MoveGoals.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/combat/skills/Buff.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

namespace {

// The agent's radius, as a share of the model's.
constexpr float walkingRadiusShare = 0.75f;
constexpr float standingRadiusShare = 0.5f;
constexpr float turretRadiusShare = 0.2f;

constexpr float deadAgentRadius = 0.1f;
constexpr float rushAnimationSpeed = 2;

} // namespace

Character::Character()
    : m_buffSystem(makePtr<BuffSystem>())
    , m_collaborativeDiffusionAgent(makePtr<CollaborativeDiffusionAgent>())
{
}

Character::~Character() = default;

void Character::onCreate()
{
    AbilityEntity::onCreate();
    m_navMeshAgent = node().find<NavMeshAgent>();
}

void Character::initialize(const EntityData& entityData)
{
    // The cast is to a reference, so data that is not a `CharacterData` throws `std::bad_cast`
    // rather than giving null.
    const auto& data = dynamic_cast<const CharacterData&>(entityData);
    m_isInNormalPlanet = GameSceneHelper::instance()->isCurrentScene(eScene::NormalPlanet);
    // Off by default; only `initNavMeshAgent`, further down and in the planet scene alone,
    // switches the agent on.
    setEnableNavMesh(false);
    setModelParentLocalScale(data.scale);

    m_ai = nullptr;
    m_status = eStatus::None;
    m_terrainCellIndex = -1;
    m_attackingMeUuids.clear();
    // Goes through the setter because the empty uuid also clears the focus flag of an ordered
    // attack.
    setAttackingTargetUuid({});
    m_createPosition2 = groundPoint(data.position);
    m_buffSystem->initialize();
    *m_collaborativeDiffusionAgent = {};
    // `setModel` reads this health and the ids below, so they have to be stored before a model can
    // arrive.
    m_hp = static_cast<float>(data.health);
    m_isDead = data.health <= 0;
    m_isInvincibility = false;
    // Decided once per `initialize`: a tutorial that ends later does not lift it from a character
    // already set up.
    m_isTutorialInvincibility = data.team == eTeam::_1 && !UITutorialHelper::isInactive();
    m_attackId = data.attackId;
    m_skillId = data.skillId;
    m_level = data.level;

    AbilityEntity::initialize(data);

    if (m_isInNormalPlanet) {
        initAI();
        initNavMeshAgent(data.position);
        TerrainManager::instance()->updateLeafCellIndex(*this);
    }
}

void Character::setAbilities(const LocalAbilities& abilities, Ptr<const LocalAbilityStatusEffect> abilityStatusEffect)
{
    AbilityEntity::setAbilities(abilities, std::move(abilityStatusEffect));
    m_moveSpeed = getAbilityValueFloat(eAbility::MoveSpeed);
    m_attackPower = getAbilityValueInt(eAbility::AttackPower);
    m_criticalProbability = getAbilityValueFloat(eAbility::CriticalProbability);
    m_criticalDamagePercent = getAbilityValueFloat(eAbility::CriticalDamagePercent);
    // Only the maximum changes here. The current health stays as it was, which is why `renew`
    // clamps it afterwards.
    m_maxHp = static_cast<float>(getAbilityValueInt(eAbility::Health));
}

Ptr<AI> Character::initAI()
{
    m_ai = makePtr<AI>();
    // The AI gets the uuid, not a pointer to its owner. The default goal comes from a virtual
    // call, so each kind can supply its own.
    m_ai->initialize(uuid(), createDefaultGoal());
    return m_ai;
}

Ptr<Goal> Character::createDefaultGoal() const
{
    return makePtr<Goal>();
}

void Character::setModel(int modelId, Ref<EntityModel> model)
{
    AbilityEntity::setModel(modelId, model);
    setActiveModel(true);

    const Ref<CharacterModel> body = model.cast<CharacterModel>();
    body->initHpGaugeHud(m_hp, m_maxHp, uuid(), localUuid(), type());
    body->initSkill(this, m_skillId, localUuid());
    setOriginalAttackTime();
    if (m_isInNormalPlanet)
        m_collaborativeDiffusionAgent->initialize(team(), node().name(), position3(), radius());

    if (m_attackId > 0) {
        const auto row = getRow<AttackRow>(m_attackId);
        m_attackHitEffectId = row->m_attackHitEffectId;
        // The number of hits in one attack clip. `getAttackDamage` divides the power by it, so
        // three events at power 90 deal 30 each.
        m_attackCount = body->attackEventCount();
        body->initFireMachine(this, row->m_bulletId);
    }
    if (m_navMeshAgent) {
        // Remembered so that `stopNavMeshPath(false)` can give the walking radius back after a
        // stop has narrowed it.
        m_oldNavMeshAgentRadius = walkingRadiusShare * radius();
        m_navMeshAgent->setRadius(m_oldNavMeshAgentRadius);
        m_navMeshAgent->setSpeed(m_moveSpeed);
    }
}

Ref<CharacterModel> Character::characterModel() const
{
    return model().as<CharacterModel>();
}

void Character::update(float dt)
{
    AbilityEntity::update(dt);
    if (m_ai)
        m_ai->update(team(), dt);
    m_buffSystem->update(dt);
}

void Character::startBattle()
{
    if (const auto body = characterModel())
        body->startBattle(this);
}

void Character::endBattle()
{
    // A dead character must be left alone here, or the idle motion would replace its death.
    if (m_isDead)
        return;
    // No goal is updated from here on, so none would end the walk or the beam.
    stopNavMeshPath(true);
    setMotion(eMotion::Idle);
    if (const auto body = characterModel()) {
        body->endAttack();
        body->endBattle();
    }
}

void Character::setModelLayer()
{
    if (const auto body = characterModel())
        body->setModelLayer();
}

void Character::addGoal(Ptr<Goal> goal, bool isImmediately)
{
    if (m_ai)
        m_ai->addGoal(std::move(goal), isImmediately);
}

Vec2 Character::position2() const
{
    return groundPoint(position3());
}

Ref<Node> Character::center() const
{
    const auto body = characterModel();
    // Without a model the character's own node stands in, so a caller always has something to aim
    // at.
    return body ? body->center() : &node();
}

Ref<Node> Character::battleVsWindowPosition() const
{
    const auto body = characterModel();
    return body ? body->battleVsWindowPosition() : nullptr;
}

Vec3 Character::getHitPosition(Vec3 attackPosition) const
{
    const auto body = characterModel();
    return body ? body->getHitPosition(attackPosition) : Vec3(0);
}

void Character::leaveGround()
{
    // The target may already be gone, hence the lookup by uuid. If it is still there, it must stop
    // counting this one among its attackers, or `isFullBeTargeted` would go on seeing a crowd.
    if (const auto target = NormalPlanetEntityManager::instance()->getEntity<Character>(m_attackingTargetUuid))
        target->removeAttakingMeUuid(uuid());
    m_attackingTargetUuid = {};
    m_collaborativeDiffusionAgent->releaseDiffusion(team());
    // The index doubles as the guard: `std::exchange` leaves -1 behind, so a repeated call skips
    // the removal.
    if (m_terrainCellIndex >= 0)
        TerrainManager::instance()->removeEntity(uuid(), team(), type(), std::exchange(m_terrainCellIndex, -1));
}

void Character::addBuff(Ptr<Buff> buff, bool isStack)
{
    m_buffSystem->addBuff(std::move(buff), isStack);
}

void Character::removeBuff(Uuid buffUuid)
{
    m_buffSystem->removeBuff(buffUuid);
}

void Character::initNavMeshAgent(Vec3 position)
{
    if (!m_navMeshAgent)
        return;
    setEnableNavMesh(true);
    m_navMeshAgent->warp(position);
    stopNavMeshPath(true);
}

bool Character::setNavMeshPath(Vec2 target)
{
    if (!m_navMeshAgent)
        return false;
    const NavMeshPath path = m_navMeshAgent->calculatePath({target.x, 0, target.y});
    if (path.status == NavMeshPath::eStatus::Invalid)
        Logx::trace("Failed calculatePath");
    // A partial path is refused just like an invalid one, though only the invalid one is logged.
    // Returning before the agent is touched lets its present walk go on.
    if (path.status != NavMeshPath::eStatus::Complete)
        return false;
    // Releases the stop and restores the walking radius before the new path is handed over.
    stopNavMeshPath(false);
    m_navMeshAgent->setPath(path);
    return true;
}

void Character::stopNavMeshPath(bool isStop)
{
    if (!m_navMeshAgent)
        return;
    m_navMeshAgent->setStopped(isStop);
    // `setModel` sets the agent's radius once there is a body; until then only the stopped flag
    // changes. With a model radius of 2, a stopped character gets 1, a stopped turret 0.4, and a
    // walking one 1.5.
    if (characterModel()) {
        const float standingShare = type() == eEntity::Turret ? turretRadiusShare : standingRadiusShare;
        m_navMeshAgent->setRadius(isStop ? standingShare * radius() : m_oldNavMeshAgentRadius);
    }
}

void Character::setEnableNavMesh(bool isEnabled)
{
    if (m_navMeshAgent)
        m_navMeshAgent->setEnabled(isEnabled);
}

void Character::loadDeadModel()
{
    if (!m_navMeshAgent)
        return;
    m_navMeshAgent->resetPath();
    stopNavMeshPath(true);
    // Must follow `stopNavMeshPath`, which would otherwise overwrite it with the wider standing
    // radius.
    m_navMeshAgent->setRadius(deadAgentRadius);
    m_navMeshAgent->setSpeed(0);
}

void Character::returnToCreatePosition()
{
    // Tests the health rather than `m_isDead`: between a lethal hit and the death itself the AI
    // holds `GoalDead`, and `clearGoal` would throw it away.
    if (!m_ai || m_hp <= 0)
        return;
    m_ai->clearGoal();
    m_ai->addGoal(GoalPathMove::create(m_createPosition2), false);
}

void Character::setMoveSpeedForRush()
{
    setPace(rushAnimationSpeed);
}

void Character::setBackMoveSpeedToOrigial()
{
    setPace(1);
}

// Both paces give the agent the present `m_moveSpeed`; what differs is the animation rate, 2 for a
// rush and 1 otherwise.
void Character::setPace(float animationSpeed)
{
    if (m_navMeshAgent)
        m_navMeshAgent->setSpeed(m_moveSpeed);
    setAnimSpeed(animationSpeed);
}

void Character::setLevelHud(int level)
{
    // Stored even when there is no model to show it, so `level()` stays right.
    m_level = level;
    if (const auto body = characterModel())
        body->setLevelHud(level);
}

void Character::setNameHud(const std::string& name)
{
    if (const auto body = characterModel(); body && !name.empty())
        body->setNameHud(name);
}

void Character::setModelHUDVisible(bool isVisible)
{
    if (const auto body = characterModel())
        body->setModelHUDVisible(isVisible);
}

} // namespace orefall
