// The registry itself: creation, lookups, the frame's update, removal, and the end of a battle.

#include "world/planet/NormalPlanetEntityManager.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/GamePoolHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/enums/UIMessage.h"
#include "framework/core/Logx.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIHelper.h"
#include "world/combat/ai/AI.h"
#include "world/combat/ai/DefaultGoals.h"
#include "world/planet/entities/BaseCamp.h"
#include "world/planet/entities/Fighters.h"
#include "world/planet/entities/Props.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

namespace {

// The kinds argument may be one kind or a mask: BossAlien matches BossAlien | NormalAlien through
// the bit test.
bool isAmong(eEntity kind, eEntity kinds)
{
    return kind == kinds || hasAny(kind, kinds);
}

// Every mode other than Defense and WormHole takes the occupation states. Mining has no result of
// its own, so checkEndBattle returns before asking for one.
eNormalPlanetState resultState(eNormalPlanetMode mode, bool isWon)
{
    using enum eNormalPlanetState;
    switch (mode) {
    case eNormalPlanetMode::Defense: return isWon ? DefenseSuccess : DefenseFail;
    case eNormalPlanetMode::WormHole: return isWon ? WormHoleSuccess : WormHoleFail;
    default: return isWon ? OccupationSuccess : OccupationFail;
    }
}

void moveIfIdle(Entity& entity)
{
    if (entity.motion() == eMotion::Idle)
        entity.setMotion(eMotion::Move);
}

} // namespace

// Clears the global battlefield even when Dispose was not called, so nobody reaches a destroyed
// manager through it.
NormalPlanetEntityManager::~NormalPlanetEntityManager()
{
    Battlefield::setCurrent(nullptr);
}

// Resets the per-visit counters but leaves the entity maps as they are; emptying those is the work
// of Dispose.
void NormalPlanetEntityManager::initialize(Ref<NormalPlanetEntityPositions> entityPositions,
                                           eNormalPlanetMode normalPlanetMode)
{
    m_uuid.initialize();
    m_entityPositions = entityPositions;
    m_normalPlanetMode = normalPlanetMode;
    m_alienSpawnDatas = nullptr;
    m_focusedUuid = {};
    m_alienCnt = 0;
    m_removedDeadCounts.clear();
    Battlefield::setCurrent(this);
}

void NormalPlanetEntityManager::Dispose()
{
    Battlefield::setCurrent(nullptr);
    // The map is swapped out before the walk, so an entity that calls back while it is disposed
    // finds an empty registry and cannot upset the iteration.
    for (const auto& [uuid, entity] : std::exchange(m_entities, {})) {
        if (entity)
            entity->Dispose();
    }
    m_entityUuidsByTeamType.clear();
    m_entityUuidsByEntityType.clear();
    m_removeEntities.clear();
    m_removedDeadCounts.clear();
    m_storageFacility = nullptr;
    m_turretFactory = nullptr;
    m_turretBaseModel.clear();
    m_isBatttle = false;
    // Mines are held in their own list and never enter m_entities, so the loop above does not
    // reach them.
    disposeMines();
}

void NormalPlanetEntityManager::disposeMines()
{
    for (const Ref<Mine>& mine : std::exchange(m_mines, {})) {
        if (mine)
            mine->Dispose();
    }
}

void NormalPlanetEntityManager::createEntity(Ptr<EntityData> data, Loaded<Entity> callback)
{
    GamePoolHelper::instance()->pop<Entity>(data->resourceId, [this, data, callback](Ref<Entity> entity) {
        // When the pool delivers nothing, the callback never runs, so a caller must not count on
        // one call per request.
        if (!entity)
            return;
        // A warm pool brings the model in the middle of `initialize`, when the entity has no AI yet: wait for both.
        const auto step = [this, entity, callback, stepsLeft = makePtr<int>(2)] {
            // The counter is shared by both copies of the lambda. Whichever of the model and the
            // end of initialize comes first lowers it from 2 to 1 and returns; the second brings
            // it to 0 and registers.
            if (--*stepsLeft > 0)
                return;
            registerEntity(entity);
            callback(entity);
        };
        // The uuid is drawn when the pool delivers, so the registry's order follows delivery and
        // not the order of the requests.
        data->uuid = m_uuid.make();
        // Must be set before initialize, which may already bring the model.
        data->loadModelCallback = step;
        entity->initialize(*data);
        step();
    });
}

// Files the entity under the team and kind it has now. Removal looks it up by the same two values,
// so they must not change while it is registered, or a stale uuid stays in an index and keeps
// being counted.
void NormalPlanetEntityManager::registerEntity(Ref<Entity> entity)
{
    m_entities[entity->uuid()] = entity;
    addEntityUuidByTeamType(entity->team(), entity->uuid());
    addEntityUuidByEntityType(entity->type(), entity->uuid());
}

Ref<Entity> NormalPlanetEntityManager::lookUp(Uuid uuid) const
{
    const auto found = m_entities.find(uuid);
    return found != m_entities.end() ? found->second : nullptr;
}

// A linear walk in uuid order. When two entities share a local uuid, as a mercenary deployed again
// before its removal does, the older one is returned.
Ref<Entity> NormalPlanetEntityManager::lookUpByLocalUuid(Uuid localUuid) const
{
    for (const auto& [uuid, entity] : m_entities) {
        if (entity->localUuid() == localUuid)
            return entity;
    }
    return nullptr;
}

Ref<Mercenary> NormalPlanetEntityManager::findMercenaryByLocalUuid(Uuid mercenaryLocalUuid) const
{
    return findEntityByLocalUuid<Mercenary>(mercenaryLocalUuid);
}

// Returns a copy, so callers may add or remove entities while they walk the result.
std::vector<Uuid> NormalPlanetEntityManager::uuidsOf(eTeam team) const
{
    const auto found = m_entityUuidsByTeamType.find(team);
    if (found == m_entityUuidsByTeamType.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

std::vector<Uuid> NormalPlanetEntityManager::uuidsOf(eEntity kinds) const
{
    std::vector<Uuid> found;
    for (const auto& [kind, uuids] : m_entityUuidsByEntityType) {
        if (isAmong(kind, kinds))
            found.insert(found.end(), uuids.begin(), uuids.end());
    }
    // Each kind's set is ordered only within itself. Bosses {2, 5} and normal aliens {1, 3} are
    // joined kind by kind, and sorting restores the order of creation: 1, 2, 3, 5.
    std::ranges::sort(found);
    return found;
}

Ref<NormalPlanetTransportShipPosition> NormalPlanetEntityManager::transportShipPosition() const
{
    return m_entityPositions->transportShip();
}

Ref<Node> NormalPlanetEntityManager::getStorageSpawnPosition() const
{
    return m_entityPositions->getStorageFacilityTransform(false);
}

int NormalPlanetEntityManager::getEntityCount(eEntity kinds) const
{
    std::size_t count = 0;
    for (const auto& [kind, uuids] : m_entityUuidsByEntityType) {
        if (isAmong(kind, kinds))
            count += uuids.size();
    }
    return static_cast<int>(count);
}

int NormalPlanetEntityManager::getAliveEntityCount(eEntity kinds) const
{
    return static_cast<int>(std::ranges::count_if(getAllEntities<Character>(kinds), Character::isAlive));
}

// Adds the dead that have already left the registry. removeEntity counts only characters that are
// dead when they go: unloading two dead and three living mercenaries adds 2.
int NormalPlanetEntityManager::getDeadEntityCount(eEntity kinds) const
{
    int removed = 0;
    for (const auto& [kind, count] : m_removedDeadCounts) {
        if (isAmong(kind, kinds))
            removed += count;
    }
    return Battlefield::getDeadEntityCount(kinds) + removed;
}

// Removal empties a team's set but leaves its key. A missing key therefore means nobody ever
// joined, and an empty set means that everybody has gone. A dead entity still in the set keeps
// this false.
bool NormalPlanetEntityManager::isAllDead(eTeam team) const
{
    const auto found = m_entityUuidsByTeamType.find(team);
    return found != m_entityUuidsByTeamType.end() && found->second.empty();
}

bool NormalPlanetEntityManager::isStillAliveAlly() const
{
    return getEntityCount(defenders) > 0;
}

// Asks each character whether it lives instead of waiting for removal, so it can turn true earlier
// than isAllDead. It is also true when the team has no characters.
bool NormalPlanetEntityManager::isAllyAllDead() const
{
    return std::ranges::none_of(getAllEntities<Character>(eTeam::_1), Character::isAlive);
}

// The sums overlap: a dead mercenary of 100 and a living one of 80 give a total of 180, 80 alive
// and a max of 100.
NormalPlanetEntityManager::BattlePower NormalPlanetEntityManager::getTotalBattlePower(eTeam team) const
{
    BattlePower power;
    for (const Ref<Character>& character : getAllEntities<Character>(team)) {
        power.total += character->battlePower();
        if (!character->isDead())
            power.alive += character->battlePower();
        if (hasAny(character->type(), eEntity::Mercenary | eEntity::BossAlien))
            power.max = std::max(power.max, character->battlePower());
    }
    return power;
}

float NormalPlanetEntityManager::getTotalAliveHealth(eTeam team) const
{
    float health = 0;
    for (const Ref<Character>& character : getAllEntities<Character>(team)) {
        if (!character->isDead())
            health += character->hp();
    }
    return health;
}

void NormalPlanetEntityManager::update(float dt, eNormalPlanetState normalPlanetState)
{
    for (const auto& [uuid, entity] : m_entities)
        entity->update(dt);
    // Removal waits until the walk is over, because erasing the current entry of m_entities would
    // invalidate the loop's iterator.
    removeEntities(normalPlanetState);
}

void NormalPlanetEntityManager::updateMining(float dt)
{
    for (const Ref<Entity>& worker : getAllEntities(eEntity::Miner | eEntity::TransportShip))
        worker->update(dt);
}

// Idle aliens are set moving before their step, so they do not spend this frame standing. The
// removal at the end handles the whole queue, not just aliens.
void NormalPlanetEntityManager::updateAlien(float dt, eNormalPlanetState normalPlanetState)
{
    for (const Ref<Entity>& alien : getAllEntities(aliens)) {
        moveIfIdle(*alien);
        alien->update(dt);
    }
    removeEntities(normalPlanetState);
}

// Queuing the same uuid twice is harmless: the second lookup in removeEntities finds nothing.
void NormalPlanetEntityManager::addRemoveEntity(Uuid uuid)
{
    Logx::check(uuid.value() > 0, "uuid {0}", uuid);
    m_removeEntities.push_back(uuid);
}

void NormalPlanetEntityManager::unloadEntity(eEntity entityType)
{
    for (const Uuid uuid : uuidsOf(entityType))
        addRemoveEntity(uuid);
}

void NormalPlanetEntityManager::unloadMercenary(Uuid mercenaryLocalUuid)
{
    // All of them: one that is deployed again before the next update is here twice.
    for (const Ref<Entity>& mercenary : getAllEntities(eEntity::Mercenary)) {
        if (mercenary->localUuid() == mercenaryLocalUuid)
            addRemoveEntity(mercenary->uuid());
    }
}

void NormalPlanetEntityManager::disposeAliens()
{
    unloadEntity(aliens);
}

void NormalPlanetEntityManager::removeEntities(eNormalPlanetState normalPlanetState)
{
    if (m_removeEntities.empty())
        return;
    // The screens recount each kind once, in the order in which the kinds first left.
    std::vector<eEntity> removedKinds;
    // The queue is swapped out first, so whatever is queued during these removals waits for the
    // next call instead of growing the vector being walked.
    for (const Uuid uuid : std::exchange(m_removeEntities, {})) {
        if (const Ref<Entity> entity = lookUp(uuid)) {
            if (std::ranges::find(removedKinds, entity->type()) == removedKinds.end())
                removedKinds.push_back(entity->type());
            removeEntity(*entity);
        }
    }
    // Checked once the whole batch is gone, so two sides that fall in the same frame are judged
    // together.
    if (isBattle(normalPlanetState))
        checkEndBattle();
    // Sent last, so that a screen counting on receipt sees the registry without the removed
    // entities.
    for (const eEntity kind : removedKinds)
        UIHelper::instance()->sendMessage(eUIMessage::UpdateEntityCount, kind);
}

// The caller must hold a reference of its own, since the erase at the end drops the registry's.
// Death, team and kind are read before Dispose, and the entry stays findable until then.
void NormalPlanetEntityManager::removeEntity(Entity& entity)
{
    const Uuid uuid = entity.uuid();
    removeEntityUuidByTeamType(entity.team(), uuid);
    removeEntityUuidByEntityType(entity.type(), uuid);
    if (uuid == m_focusedUuid)
        inactiveFocusedEntity();
    Logx::trace("Remove character {0}, {1}", enumName(entity.type()), uuid);
    if (auto* character = dynamic_cast<Character*>(&entity)) {
        if (character->isDead())
            ++m_removedDeadCounts[entity.type()];
        character->leaveGround();
    }
    entity.Dispose();
    m_entities.erase(uuid);
}

// Leaves the emptied set in place, because isAllDead reads a missing team as one that never
// existed.
void NormalPlanetEntityManager::removeEntityUuidByTeamType(eTeam team, Uuid uuid)
{
    if (const auto found = m_entityUuidsByTeamType.find(team); found != m_entityUuidsByTeamType.end())
        found->second.erase(uuid);
}

void NormalPlanetEntityManager::removeEntityUuidByEntityType(eEntity type, Uuid uuid)
{
    if (const auto found = m_entityUuidsByEntityType.find(type); found != m_entityUuidsByEntityType.end())
        found->second.erase(uuid);
}

// Defense is lost when the storage facility dies, even with defenders left, and a facility that
// was never loaded cannot lose it. Other modes are lost when team _1 is empty. Loss is tested
// first, so it wins when both sides are gone.
void NormalPlanetEntityManager::checkEndBattle()
{
    if (m_normalPlanetMode == eNormalPlanetMode::Mining)
        return;
    const bool isLost = m_normalPlanetMode == eNormalPlanetMode::Defense
                          ? m_storageFacility && m_storageFacility->isDead()
                          : isAllDead(eTeam::_1);
    if (!isLost && !isAllDead(eTeam::_2))
        return;
    GameSoundHelper::instance()->playShare(isLost ? eSfx::battle_fail : eSfx::battle_success);
    // Only announces the result; m_isBatttle stays set until endBattle is called.
    postMsg<SetNormalPlanetStateMsg>(resultState(m_normalPlanetMode, !isLost));
}

// The states in which a removal may decide the battle. AlienFlockingRush counts as one, while the
// BattleVs states before the fight do not.
bool NormalPlanetEntityManager::isBattle(eNormalPlanetState normalPlanetState)
{
    using enum eNormalPlanetState;
    return normalPlanetState == OccupationBattle || normalPlanetState == WormHoleBattle
        || normalPlanetState == DefenseBattle || normalPlanetState == AlienFlockingRush;
}

void NormalPlanetEntityManager::startBattle()
{
    for (const auto& [uuid, entity] : m_entities)
        entity->startBattle();
    // Raised after the loop, so an entity that asks isGoBattle inside its startBattle still gets
    // the old value.
    m_isBatttle = true;
}

void NormalPlanetEntityManager::endBattle()
{
    for (const auto& [uuid, entity] : m_entities)
        entity->endBattle();
    m_isBatttle = false;
}

void NormalPlanetEntityManager::startBattleMove()
{
    for (const auto& [uuid, entity] : m_entities)
        moveIfIdle(*entity);
}

void NormalPlanetEntityManager::setCharacterModelLayer()
{
    for (const auto& [uuid, entity] : m_entities)
        entity->setModelLayer();
}

// Reaches only the aliens registered now; one that finishes loading later is not affected.
void NormalPlanetEntityManager::setAlienRushSpeed()
{
    for (const Ref<Entity>& alien : getAllEntities(aliens))
        alien->setMoveSpeedForRush();
}

void NormalPlanetEntityManager::readyAlienToBattle()
{
    for (const Ref<Entity>& alien : getAllEntities(aliens))
        alien->setBackMoveSpeedToOrigial();
}

// Overrides whatever motion each entity is in, unlike startBattleMove, which touches only the idle
// ones.
void NormalPlanetEntityManager::setAllEntitiesMotion(eMotion motion)
{
    for (const auto& [uuid, entity] : m_entities)
        entity->setMotion(motion);
}

void NormalPlanetEntityManager::returnToCreatePosition(eTeam team)
{
    for (const Ref<Character>& character : getAllEntities<Character>(team)) {
        // Miners are not sent back to where they were created; they only lose their current goal.
        if (character->type() == eEntity::Miner)
            character->ai()->clearGoal();
        else
            character->returnToCreatePosition();
    }
}

void NormalPlanetEntityManager::setAllMinerIdle()
{
    for (const Ref<Character>& miner : getAllEntities<Character>(eEntity::Miner))
        miner->addGoal(GoalIdle::create(), false);
}

void NormalPlanetEntityManager::setAllRepair()
{
    for (const Ref<Character>& character : getAllEntities<Character>(eTeam::_1))
        character->setRepair();
}

// None of the update methods here advances the clock, so the caller has to do it each frame of the
// fight.
void NormalPlanetEntityManager::updateBattleTime()
{
    m_battleTime += TimeHelper::deltaTime();
}

} // namespace orefall
