/*
 * Gives the miner, the storage facility and the turret factory their models and their ways of
 * breaking. Each finds its table row by id, first for the whole model and later for the dead or
 * broken one, so the id must stay valid until then. The miner works between two fixed positions
 * and faces the one that its load calls for. The end of the storage facility also reaches the
 * turret factory, by way of the entity manager.
 */
#include "world/planet/entities/BaseCamp.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/settings/GameSettings.h"
#include "data/tables/UnitTables.h"
#include "world/combat/ai/DefaultGoals.h"
#include "world/combat/ground/TerrainPathNodeObstacle.h"
#include "world/planet/NormalPlanetEntityManager.h"

namespace orefall {

REGISTER_COMPONENT(MinerModel);
REGISTER_COMPONENT(Miner);
REGISTER_COMPONENT(StorageFacilityModel);
REGISTER_COMPONENT(StorageFacility);
REGISTER_COMPONENT(TurretFactory);

void MinerModel::describe(Fields& fields)
{
    CharacterModel::describe(fields);
    fields("m_mineralParent", m_mineralParent)("m_miningEffects", m_miningEffects);
}

void MinerModel::initialize(int id, Ref<Entity> entity)
{
    CharacterModel::initialize(id, entity);
    // The piece is made once and kept for later calls. Hiding it below clears what an earlier use
    // may have left visible.
    if (!m_mineral) {
        m_mineral = GameResourceHelper::instance()->instantiate(eResource::MinerPiece, m_mineralParent);
        m_mineral->resetLocalPose();
    }
    setActiveMineral(false);
    setActiveMiningEffect(false);
}

void Miner::initialize(const EntityData& entityData)
{
    // A cast to a reference throws `std::bad_cast` if the data is not a miner's.
    const auto& data = dynamic_cast<const MinerData&>(entityData);
    m_miningPosition3 = data.miningPosition;
    m_unloadPosition3 = data.unloadPosition;
    m_minerIndex = data.minerIndex;
    Character::initialize(data);
    // Needs the positions stored above, since an empty miner is also turned toward its mining
    // place.
    loadingMineral(false);
}

void Miner::setAbilities(const LocalAbilities& abilities, Ptr<const LocalAbilityStatusEffect> abilityStatusEffect)
{
    Character::setAbilities(abilities, std::move(abilityStatusEffect));
    // Comes after the base call, so the speed from the settings holds whatever the abilities have
    // brought.
    setMoveSpeed(GameSettings::instance()->miner.moveSpeed);
}

Ptr<Goal> Miner::createDefaultGoal() const
{
    return GoalMiner::create();
}

void Miner::loadModel(int id, Callback callback)
{
    popModel(getRow<MinerRow>(id)->m_modelId, std::move(callback));
}

void Miner::setDead()
{
    GameSoundHelper::instance()->playSingle(eSfx::Unit_destroyed);
    Character::setDead();
}

void Miner::loadDeadModel()
{
    changeModel(getRow<MinerRow>(id())->m_deadModelId);
    Character::loadDeadModel();
}

void Miner::loadingMineral(bool isLoading)
{
    // The flag is kept even while there is no model, but the mineral and the turn are skipped
    // then. With a model, a loaded miner turns to the unloading place and an empty one to the
    // mine.
    m_isLoadingMineral = isLoading;
    if (const auto body = minerModel()) {
        body->setActiveMineral(isLoading);
        setForward((isLoading ? m_unloadPosition3 : m_miningPosition3) - position3());
    }
}

void Miner::setActiveMiningEffect(bool isActive)
{
    if (const auto body = minerModel()) {
        body->setActiveMiningEffect(isActive);
        // A miner's attack is the swing of its pick.
        setMotion(isActive ? eMotion::Attack : eMotion::Idle);
    }
}

void StorageFacilityModel::describe(Fields& fields)
{
    CharacterModel::describe(fields);
    fields("m_landing", m_landing)("m_takeOff", m_takeOff);
}

void StorageFacility::describe(Fields& fields)
{
    Character::describe(fields);
    fields("m_obstacle", m_obstacle);
}

void StorageFacility::initialize(const EntityData& entityData)
{
    Character::initialize(entityData);
    m_obstacle->initialize(ePathNode::StorageFacility);
}

void StorageFacility::onDispose()
{
    // Given up before the character itself, in the reverse order of `initialize`.
    m_obstacle->Dispose();
    Character::onDispose();
}

Ptr<Goal> StorageFacility::createDefaultGoal() const
{
    return GoalStorageFacility::create();
}

void StorageFacility::loadModel(int id, Callback callback)
{
    popModel(getRow<StorageFacilityRow>(id)->m_modelId, std::move(callback));
}

namespace {

/// The blast as a building breaks.
void loadBrokenEffect(int brokenEffectId, Vec3 position)
{
    GamePoolHelper::instance()->popHitEffect(brokenEffectId, position);
}

} // namespace

void StorageFacility::setDead()
{
    GameSoundHelper::instance()->playSingle(eSfx::Unit_destroyed);
    Character::setDead();
}

void StorageFacility::loadDeadModel()
{
    const auto row = getRow<StorageFacilityRow>(id());
    changeModel(row->m_brokenModelId);
    // The blast is a pooled effect of its own at the building's position, so it does not depend on
    // the model that was just swapped.
    loadBrokenEffect(row->m_brokenEffectId, position3());
    // The turret factory breaks together with the storage facility, and this is where that is
    // passed on.
    NormalPlanetEntityManager::instance()->setBrokenTurretFactory();
    Character::loadDeadModel();
}

void TurretFactory::loadModel(int id, Callback callback)
{
    popModel(getRow<TurretFactoryRow>(id)->m_modelId, std::move(callback));
}

// Changes only the looks, with the wreck and the blast: unlike the storage facility's end, it
// plays no sound and goes through no `setDead`.
void TurretFactory::setBroken()
{
    const auto row = getRow<TurretFactoryRow>(id());
    changeModel(row->m_brokenModelId);
    loadBrokenEffect(row->m_brokenEffectId, position3());
}

} // namespace orefall
