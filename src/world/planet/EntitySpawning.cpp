// How `NormalPlanetEntityManager` fills a planet: the player's base, the aliens and the mercenaries.

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/UnitTables.h"
#include "framework/core/Logx.h"
#include "framework/ui/UIHelper.h"
#include "model/battle/AlienSpawnDatas.h"
#include "model/colony/Carriers.h"
#include "model/records/GameRecords.h"
#include "server/Requests.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "world/colony/carriers/TransportShip.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/BaseCamp.h"
#include "world/planet/entities/FighterModels.h"
#include "world/planet/entities/Fighters.h"
#include "world/planet/entities/Props.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

namespace {

/// The one row of the tables of miners, storage facilities and turret factories.
constexpr int onlyRowId = 1;
// An index into the regions of the spawn plan, counted from 0, so it means the second region.
constexpr int respawnRegion = 1;
// With two bosses nothing respawns; with three it can.
constexpr int leastBossesForRespawn = 3;

// Fills the fields that all entity data share. Anything else, such as health, abilities, level or
// attack id, is left for the caller to set before createEntity.
template <class Data>
Data makeData(eResource resource, eEntity type, eTeam team, int id, Ref<Node> parent, MarkerPose pose)
{
    Data data;
    data.resourceId = toInt(resource);
    data.type = type;
    data.team = team;
    data.id = id;
    data.parent = parent;
    data.position = pose.position;
    data.rotation = pose.rotation;
    return data;
}

// Abilities are passed apart from the saved member because miners, drones and ships take one set
// for their whole group, while a turret or a mercenary brings its own. The health set here is the
// saved one, so a caller that wants another must set it afterwards.
void showSaved(CharacterData& data, const LocalEntityMember& saved, const LocalAbilities& abilities)
{
    data.localUuid = saved.uuid();
    data.health = saved.health();
    data.abilities = abilities;
}

// Meant for pooled objects, which do not get their pose through entity data.
void place(Node& node, MarkerPose pose)
{
    node.setPosition(pose.position);
    node.setRotation(pose.rotation);
}

/// None when the request is refused.
Ptr<LocalNormalPlanet> requestPlanet(int transportHubId)
{
    // Each call sends a new request, so callers read the planet as it is now and must handle null.
    const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = transportHubId});
    return res ? res->normalPlanet : nullptr;
}

} // namespace

void NormalPlanetEntityManager::loadStorageFacility(const Ptr<LocalStorageFacility>& storageFacility)
{
    // The marker serves both as the parent node and as the source of the pose.
    const Ref<Node> marker = getStorageSpawnPosition();
    auto data = makeData<StorageFacilityData>(eResource::StorageFacility, eEntity::StorageFacility, eTeam::_1,
                                              onlyRowId, marker, MarkerPose::of(marker));
    showSaved(data, *storageFacility, storageFacility->lastAbilities());
    data.level = storageFacility->level();
    // m_storageFacility is set only when the entity is delivered. The turret factory below does
    // not wait for that.
    createEntity<StorageFacility>(data, [this](Ref<StorageFacility> entity) { m_storageFacility = entity; });
    loadTurretFactory();
}

void NormalPlanetEntityManager::updateStorageFacility(int transportHubId)
{
    const auto planet = requestPlanet(transportHubId);
    // A facility that is dead or not yet delivered is left alone, as is everything when the
    // request is refused.
    if (!planet || !Character::isAlive(m_storageFacility))
        return;
    const LocalStorageFacility& saved = *planet->storageFacility();
    m_storageFacility->renew(saved.lastAbilities(), static_cast<float>(saved.health()));
}

void NormalPlanetEntityManager::updateTurret(int transportHubId, int slotIndex)
{
    const auto planet = requestPlanet(transportHubId);
    // Null for a refused request as well as for a slot without a saved turret, so one test covers
    // both.
    const auto saved = planet ? planet->turrets()->findTurret(slotIndex) : nullptr;
    if (!saved)
        return;
    for (const Ref<Turret>& turret : getAllEntities<Turret>(eTeam::_1)) {
        // A dead turret in the slot is passed over: renewing applies the saved abilities and
        // health to a living one only.
        if (turret->turretIndex() == slotIndex && !turret->isDead())
            turret->renew(saved->lastAbilities(), static_cast<float>(saved->health()));
    }
}

void NormalPlanetEntityManager::loadTurretFactory()
{
    const MarkerPose pose = MarkerPose::of(m_entityPositions->getTurretFactoryTransform(false));
    // Kind and team are both None, so later calls reach the factory through m_turretFactory and
    // not by kind.
    const auto data = makeData<EntityData>(eResource::TurretFactory, eEntity::None, eTeam::None, onlyRowId,
                                           m_entityPositions->entityParent(), pose);
    createEntity<TurretFactory>(data, [this](Ref<TurretFactory> entity) { m_turretFactory = entity; });
}

void NormalPlanetEntityManager::setBrokenTurretFactory()
{
    // Does nothing until the factory has been delivered.
    if (m_turretFactory)
        m_turretFactory->setBroken();
}

void NormalPlanetEntityManager::loadTransportShips(int colonyId, int transportHubId,
                                                   const Ptr<LocalTransportShips>& transportShips, int transportShipId)
{
    // The pose is left at its default, and the ships hang under the transport ship position. One
    // data object serves all of them.
    auto data = makeData<TransportShipData>(eResource::TransportShip, eEntity::TransportShip, eTeam::_1,
                                            transportShipId, &transportShipPosition()->node(), {});
    data.transportHubId = transportHubId;
    data.colonyId = colonyId;
    data.hudParent = UIScene::instance<UINormalPlanetScene>()->hudParent();
    data.transportShipStatus = eTransportShipStatus::InNormalPlanet;
    for (const Ptr<LocalTransportShip>& ship : *transportShips) {
        // Each pass overwrites the id and health of the ship before. The index is raised only
        // after the entity is created, so the first ship keeps the starting index.
        showSaved(data, *ship, transportShips->lastAbilities());
        createEntity<TransportShip>(data);
        ++data.transportShipIndex;
    }
}

void NormalPlanetEntityManager::loadMines(int mineCount)
{
    for (int index = 0; index < mineCount; ++index) {
        // A position without a table row gets no mine and no entry in m_mines, so an index into
        // m_mines need not be a mine position index.
        if (const auto row = getTable<MineTable>().findRowIdByMinePositionIndex(index))
            loadMine(m_entityPositions->getMineObject(index), row->m_id);
    }
}

void NormalPlanetEntityManager::loadMine(Ref<Node> parent, int mineId)
{
    const Ref<Mine> mine = GameResourceHelper::instance()->instantiate<Mine>(eResource::Mine, parent);
    // Clears the local pose so that the mine sits exactly on its parent marker.
    mine->node().resetLocalPose();
    mine->initialize(mineId);
    m_mines.push_back(mine);
}

void NormalPlanetEntityManager::loadMiners(const Ptr<LocalMiners>& miners,
                                           const LocalAbilityStatusEffect& abilityStatusEffect, int mineCount)
{
    // The placement row is chosen by the number of mines, so the same miner can stand elsewhere
    // when that number changes.
    const auto placement = getRow<MinerPositionRow>(mineCount);
    // Copied once and then handed to each miner, so all of them share this one object.
    const auto statusEffect = makePtr<LocalAbilityStatusEffect>(abilityStatusEffect);
    // The smaller number wins. With a setting of 6 and 4 saved miners, 4 are made, so getMiner is
    // not asked for one beyond the saved count.
    const int count = std::min(tables().getGameSettingValueInt(GameSettingRow::eType::MinerCount), miners->count());
    for (int minerIndex = 0; minerIndex < count; ++minerIndex) {
        int mineIndex = 0;
        int miningIndex = 0;
        // Fills in both indexes: which mine this miner works at, and which place at that mine.
        placement->getPositions(minerIndex, mineIndex, miningIndex);
        const auto spots = m_entityPositions->getMinePositions(mineIndex, miningIndex);

        // A miner starts at its unloading spot. Both spots are also stored below for its trips
        // between them.
        auto data = makeData<MinerData>(eResource::Miner, eEntity::Miner, eTeam::_1, onlyRowId,
                                        m_entityPositions->entityParent(), {.position = spots.unloadPosition});
        showSaved(data, *miners->getMiner(minerIndex), miners->lastAbilities());
        data.abilityStatusEffect = statusEffect;
        data.minerIndex = minerIndex;
        data.miningPosition = spots.miningPosition;
        data.unloadPosition = spots.unloadPosition;
        createEntity<Miner>(data);
    }
}

void NormalPlanetEntityManager::loadTurretsBase()
{
    const int slotCount = static_cast<int>(m_entityPositions->turretPositions().size());
    // All slots are set to null before the first pad is requested, because keep may run at any
    // time from then on and writes by slot index.
    m_turretBaseModel.assign(slotCount, nullptr);
    for (int slot = 0; slot < slotCount; ++slot) {
        const auto keep = [this, slot](Ref<TurretBaseSpot> pad) {
            if (!pad)
                return;
            // By the time a pad arrives, the list may have become shorter or a turret may stand in
            // the slot; the pad then goes straight back. disposeTurretBase covers the other order,
            // where the turret comes after the pad, so a slot does not end up with both.
            if (slot >= std::ssize(m_turretBaseModel) || isTurretSlotTaken(slot))
                return pad->Dispose();
            place(pad->node(), m_entityPositions->getTurretTransform(slot, 0));
            pad->initialize(slot);
            m_turretBaseModel[slot] = pad;
        };
        GamePoolHelper::instance()->pop<TurretBaseSpot>(eResource::TurretBaseSpot, m_entityPositions->entityParent(),
                                                        keep);
    }
}

bool NormalPlanetEntityManager::isTurretSlotTaken(int slotIndex) const
{
    // Only the slot is compared, so a dead turret that is still listed also keeps its slot taken.
    return std::ranges::any_of(getAllEntities<Turret>(eEntity::Turret),
                               [slotIndex](Ref<Turret> turret) { return turret->turretIndex() == slotIndex; });
}

void NormalPlanetEntityManager::disposeTurretBase(int slotIndex)
{
    // The entry is emptied before the pad is disposed of, so a second call for the slot finds null
    // and does nothing. A slot beyond the end of the list is ignored.
    if (slotIndex < std::ssize(m_turretBaseModel) && m_turretBaseModel[slotIndex])
        std::exchange(m_turretBaseModel[slotIndex], nullptr)->Dispose();
}

void NormalPlanetEntityManager::loadTurretsFromLocalData(int transportHubId)
{
    if (const auto planet = requestPlanet(transportHubId)) {
        // Loads each saved turret. Their pads go one by one, as each turret is delivered.
        for (const Ptr<LocalTurret>& turret : planet->turrets()->turrets())
            loadTurret(*turret);
    }
}

void NormalPlanetEntityManager::updateTurretsModel(int transportHubId, int slotNum)
{
    const auto planet = requestPlanet(transportHubId);
    // Loads the single turret saved for this slot; an empty slot or a refused request loads
    // nothing.
    if (const auto turret = planet ? planet->turrets()->findTurret(slotNum) : nullptr)
        loadTurret(*turret);
}

void NormalPlanetEntityManager::loadTurret(const LocalTurret& turret)
{
    const auto row = getRow<TurretRow>(turret.id());
    // The slot index chooses the marker, while the turret's id chooses the table row, so two
    // turrets of one id can stand in different slots.
    auto data = makeData<TurretData>(eResource::Turret, eEntity::Turret, eTeam::_1, turret.id(),
                                     m_entityPositions->entityParent(),
                                     m_entityPositions->getTurretTransform(turret.slotIndex(), 0));
    showSaved(data, turret, turret.lastAbilities());
    data.attackId = row->m_attackId;
    data.turretType = row->m_type;
    data.turretIndex = turret.slotIndex();
    data.level = turret.level();
    // The callback takes slot and level from the entity and not from the saved turret, whose
    // reference may no longer be valid when the entity arrives. Removing the pad here, and not
    // earlier, keeps it in view until the turret is there.
    createEntity<Turret>(data, [this](Ref<Turret> entity) {
        disposeTurretBase(entity->turretIndex());
        showLevelHud(*entity, entity->level());
    });
}

void NormalPlanetEntityManager::loadDronesFromLocalData(int transportHubId)
{
    const auto planet = requestPlanet(transportHubId);
    if (!planet)
        return;
    const LocalDrones& drones = *planet->drones();
    // The place in the list, not the layout index, decides where a drone stands. All drones share
    // one set of abilities.
    for (int index = 0; index < drones.count(); ++index)
        loadDrone(*drones.drones()[index], drones.lastAbilities(), index);
}

void NormalPlanetEntityManager::loadDrone(const LocalDrone& drone, const LocalAbilities& abilities, int positionIndex)
{
    auto data =
        makeData<DroneData>(eResource::Drone, eEntity::Drone, eTeam::_1, drone.id(), m_entityPositions->entityParent(),
                            m_entityPositions->getDroneTransform(positionIndex, 0));
    // Has to come before the health line below, since it also writes the health.
    showSaved(data, drone, abilities);
    data.health = abilities.getIntValue(eAbility::Health); // Whatever the save says.
    data.attackId = getRow<DroneRow>(drone.id())->m_attackId;
    // This is the saved layout index, which can differ from the positionIndex that chose the
    // marker.
    data.droneIndex = drone.layoutIndex();
    data.level = drone.level();
    createEntity<Drone>(data, [this](Ref<Drone> entity) { showLevelHud(*entity, entity->level()); });
}

// Only the turrets need the saved planet, so a refused request still leaves the ruins of the
// storage facility and the turret factory.
void NormalPlanetEntityManager::loadDestroyedBaseCamp(int transportHubId)
{
    loadBrokenStorageFacility();
    loadBrokenTurretFactory();
    loadBrokenTurrets(transportHubId);
}

void NormalPlanetEntityManager::loadBrokenStorageFacility()
{
    // The model comes from the table row, and true asks for the ruin's marker, where
    // loadTurretFactory passes false for the standing factory.
    loadBrokenModel(getRow<StorageFacilityRow>(onlyRowId)->m_brokenModelId,
                    MarkerPose::of(m_entityPositions->getStorageFacilityTransform(true)));
}

void NormalPlanetEntityManager::loadBrokenTurretFactory()
{
    loadBrokenModel(getRow<TurretFactoryRow>(onlyRowId)->m_brokenModelId,
                    MarkerPose::of(m_entityPositions->getTurretFactoryTransform(true)));
}

void NormalPlanetEntityManager::loadBrokenTurrets(int transportHubId)
{
    // Every saved turret leaves a ruin at its slot's marker, whatever its saved health. They all
    // use the same model.
    if (const auto planet = requestPlanet(transportHubId)) {
        for (const Ptr<LocalTurret>& turret : planet->turrets()->turrets())
            loadBrokenModel(toInt(eResource::TurretBrokenModel),
                            m_entityPositions->getTurretTransform(turret->slotIndex(), 0));
    }
}

// Ruins come from the pool as bare models and do not pass through createEntity, so they have no
// entity data, health or team. The pose is captured by value because the model may arrive after
// this method has returned.
void NormalPlanetEntityManager::loadBrokenModel(int modelId, MarkerPose pose)
{
    GamePoolHelper::instance()->pop<EntityModel>(modelId, m_entityPositions->entityParent(),
                                                 [pose](Ref<EntityModel> ruin) {
                                                     if (ruin)
                                                         place(ruin->node(), pose);
                                                 });
}

void NormalPlanetEntityManager::loadAliens(eNormalPlanetMode normalPlanetMode, int transportHubId, Callback callback)
{
    const auto hub = getRow<TransportHubRow>(transportHubId);
    // A plan kept from an earlier load is used again, and the mode then has no effect. A new plan
    // is fetched only while m_alienSpawnDatas is empty.
    loadAliens(m_alienSpawnDatas
                   ? m_alienSpawnDatas
                   : GameRecords::getAlienSpawnDatas(hub->m_colonyId, hub->m_normalPlanetId, normalPlanetMode),
               std::move(callback));
}

void NormalPlanetEntityManager::loadAliensOfWormHole(eNormalPlanetMode, int stageId, Callback callback)
{
    // The same rule holds here: the stage matters only when no plan is kept.
    loadAliens(m_alienSpawnDatas ? m_alienSpawnDatas : GameRecords::getAlienSpawnDatasInSatgeDungeon(stageId),
               std::move(callback));
}

void NormalPlanetEntityManager::loadAliens(Ptr<AlienSpawnDatas> plan, Callback callback)
{
    // Kept for the next load and for respawnNormalAlien, which reads its region from here.
    m_alienSpawnDatas = plan;
    request(Req_SetAlienCatalogs{.alienSpawnDatas = plan});

    // One step for each boss, and one for the end of the loop.
    const auto stepsLeft = makePtr<int>(1);
    // The counter is shared by all copies of step. It starts at 1 so that bosses delivered during
    // the loop cannot end it early: with two such bosses it runs 1, 2, 1, 2, 1, and the step after
    // the loop brings it to 0. Normal aliens are not waited for.
    const auto step = [stepsLeft, callback = std::move(callback)] {
        if (--*stepsLeft == 0 && callback)
            callback();
    };
    for (int region = 0; region < std::ssize(plan->datas); ++region) {
        const AlienSpawnDatas::Data& data = plan->datas[region];
        // A skipped region still uses up its index, so the regions after it keep their own
        // markers.
        if (!data.isSpawn)
            continue;
        loadNormalAliens(data.normalAlienCustomId, data.normalAlienCount, data.normalAlienAbilities, region);
        if (data.bossAlienCount > 0) {
            // Raised before the load, because the boss may be delivered inside that call. Raised
            // afterwards, the counter could fall from 1 to 0 and run the callback too soon.
            ++*stepsLeft;
            loadBossAlien(data.bossAlienCustomId, data.bossAlienAbilities, region, step);
        }
    }
    // Gives back the loop's own step. Without any boss, this is what runs the callback.
    step();
}

void NormalPlanetEntityManager::loadNormalAliens(int alienCustomId, int alienCount, const LocalAbilities& abilities,
                                                 int alienPositionIndex)
{
    for (int index = 0; index < alienCount; ++index) {
        // The region and the index within it together choose the marker, so the aliens of one
        // region stand apart.
        const MarkerPose pose = m_entityPositions->getNormalAlienTransform(alienPositionIndex, index);
        loadAlien(alienCustomId, abilities, eEntity::NormalAlien, pose.position, pose.rotation);
    }
}

void NormalPlanetEntityManager::loadBossAlien(int alienCustomId, const LocalAbilities& abilities,
                                              int alienPositionIndex, Callback callback)
{
    const MarkerPose pose = m_entityPositions->getBossAlienTransform(alienPositionIndex);
    // Called without a test, so the callback must not be empty; loadAliens passes its step.
    loadAlien(alienCustomId, abilities, eEntity::BossAlien, pose.position, pose.rotation, [this, callback](Ref<Alien>) {
        // Counted on delivery and before the callback, so whoever is told that loading has ended
        // finds all the bosses counted. Normal aliens do not add to it here.
        ++m_alienCnt;
        callback();
    });
}

void NormalPlanetEntityManager::loadAlien(int alienCustomId, const LocalAbilities& abilities, eEntity entityType,
                                          Vec3 position, Quat rotation, Loaded<Alien> callback)
{
    // Two rows make up an alien: the custom row gives the scale and names the alien row, which
    // gives the id, attack and skill.
    const auto custom = getRow<AlienCustomRow>(alienCustomId);
    const auto row = tryGetRow<AlienRow>(custom->m_alienId);
    if (!Logx::check(row != nullptr, "Failed load alien, invalid alien id {0}", custom->m_alienId))
        return;

    const eResource resource = entityType == eEntity::BossAlien ? eResource::BossAlien : eResource::NormalAlien;
    auto data = makeData<AlienData>(resource, entityType, eTeam::_2, row->m_id, m_entityPositions->entityParent(),
                                    {position, rotation});
    data.abilities = abilities;
    // Aliens have no saved health, so they start with the full value from their abilities.
    data.health = abilities.getIntValue(eAbility::Health);
    data.attackId = row->m_attackId;
    data.skillId = row->m_skillId;
    data.scale = custom->m_alienScale;
    createEntity<Alien>(data, std::move(callback));
}

void NormalPlanetEntityManager::respawnAlien(int normalAlienIndex, std::int64_t battlePower)
{
    if (!m_alienSpawnDatas || getEntityCount(eEntity::BossAlien) < leastBossesForRespawn)
        return;
    // The message goes out only when an alien was really requested. It carries the health that the
    // respawn returns.
    if (const std::optional<float> health = respawnNormalAlien(normalAlienIndex))
        UIHelper::instance()->sendMessage(eUIMessage::RespawnEntity, eTeam::_2, battlePower, *health);
}

std::optional<float> NormalPlanetEntityManager::respawnNormalAlien(int normalAlienIndex)
{
    // The plan must exist, which respawnAlien has checked. A plan with a single region has no
    // region 1 and so gives no respawn.
    if (std::ssize(m_alienSpawnDatas->datas) <= respawnRegion)
        return std::nullopt;
    const AlienSpawnDatas::Data& region = m_alienSpawnDatas->datas[respawnRegion];
    const int spots = m_entityPositions->getNormalAlienCount(respawnRegion);
    // The test for spots also keeps the remainder below from dividing by zero.
    if (!region.isSpawn || region.normalAlienCount <= 0 || spots <= 0)
        return std::nullopt;

    // Indexes past the last marker wrap around: with 4 spots, index 9 uses spot 1.
    const MarkerPose pose = m_entityPositions->getNormalAlienTransform(respawnRegion, normalAlienIndex % spots);
    loadAlien(region.normalAlienCustomId, region.normalAlienAbilities, eEntity::NormalAlien, pose.position,
              pose.rotation, [](Ref<Alien> alien) { alien->fadeOutHud(); });
    // Returned at once, without waiting for the alien to be delivered. It is the same ability that
    // loadAlien reads its health from.
    return region.normalAlienAbilities.getFloatValue(eAbility::Health);
}

void NormalPlanetEntityManager::loadMercenariesFromLocalData(int transportHubId, int stageId,
                                                             std::function<void(Ref<Mercenary>, bool isLast)> callback)
{
    const auto res = tryRequest(Req_GetDeployedMercenaries{.transportHubId = transportHubId, .stageId = stageId});
    // When the request is refused, the callback does not run at all, and the same is true when no
    // mercenary is present.
    if (!res)
        return;
    // The count and the loop below share this test. If they differed, the count would not reach 0
    // at the last mercenary.
    const auto isPresent = [](const Ptr<LocalMercenary>& saved) {
        return saved && !saved->isEmpty() && !saved->isDead();
    };
    // Counted before the first load so that the last delivery can be recognised. With slots
    // filled, empty, filled it starts at 2: the first arrival passes false, the second true. The
    // order of arrival decides, not the slot.
    const auto awaited = makePtr<std::ptrdiff_t>(std::ranges::count_if(res->mercenaries, isPresent));
    for (int slot = 0; slot < std::ssize(res->mercenaries); ++slot) {
        if (!isPresent(res->mercenaries[slot]))
            continue;
        // The slot is passed on unchanged, gaps included, so each mercenary keeps its deployed
        // place.
        loadMercenary(slot, res->mercenaries[slot], [awaited, callback](Ref<Mercenary> mercenary) {
            mercenary->setMercenaryModelBattleScale();
            const bool isLast = --*awaited == 0;
            if (callback)
                callback(mercenary, isLast);
        });
    }
}

void NormalPlanetEntityManager::loadMercenary(int mercenaryIndex, const Ptr<LocalMercenary>& mercenary,
                                              Loaded<Mercenary> callback)
{
    const auto row = getRow<MercenaryRow>(mercenary->id());
    auto data = makeData<MercenaryData>(eResource::Mercenary, eEntity::Mercenary, eTeam::_1, mercenary->id(),
                                        m_entityPositions->entityParent(),
                                        m_entityPositions->getMercenaryTransform(mercenaryIndex));
    showSaved(data, *mercenary, mercenary->lastAbilities());
    // The same slot number that findFollowCamMercenaryPosition compares with followedSlots.
    data.deplotSlotNum = mercenaryIndex;
    data.attackId = row->m_attackId;
    data.skillId = row->m_skillId;
    data.level = mercenary->level();
    createEntity<Mercenary>(data, std::move(callback));
}

void NormalPlanetEntityManager::hideMercenariesInMaps()
{
    for (const Ref<Mercenary>& mercenary : getAllEntities<Mercenary>(eEntity::Mercenary)) {
        // Both the HUD and the node are switched off; moveMercenary switches them on again for the
        // landing.
        mercenary->setModelHUDVisible(false);
        mercenary->node().setActive(false);
    }
}

void NormalPlanetEntityManager::startLandMercenary(Callback callback)
{
    // Also in a wormhole: the interface makes a mission panel for every such message that names that mode.
    UIHelper::instance()->sendMessage(eUIMessage::ShowNormalPlanetBaseUI, eNormalPlanetMode::Occupation);
    int index = 0;
    // The index counts the mercenaries as listed, not their slots: two from slots 1 and 4 get 0
    // and 1, and so the first two landing places.
    for (const Ref<Mercenary>& mercenary : getAllEntities<Mercenary>(eEntity::Mercenary))
        moveMercenary(mercenary, index++);
    // Runs once all the moves have been started, not when the mercenaries have arrived.
    if (callback)
        callback();
}

void NormalPlanetEntityManager::moveMercenary(Ref<Mercenary> mercenary, int index)
{
    const GameSettings::Battle::Occupation& settings = GameSettings::instance()->battle.occupation;
    mercenary->node().setActive(true);
    mercenary->setModelHUDVisible(true);
    // Puts the mercenary at its landing place, from which the move to the target below starts.
    mercenary->setPosition3(m_entityPositions->getMercenaryLandingPosition(index));
    mercenary->setMotion(eMotion::Idle);
    // This speed is for the walk only; the arrival callback sets it back to 1.
    mercenary->setAnimSpeed(settings.mercenaryMoveAnimSpeed);
    const Vec3 target = m_entityPositions->getMercenaryTransform(index).position;
    // The wait time comes from the settings. What follows in the callback belongs to the arrival:
    // it turns the mercenary to the default rotation and ends the walking pace.
    mercenary->setStartMoveMercenary(target, settings.mercenarySpawnWaitTime, [mercenary] {
        mercenary->setRotation(noRotation);
        mercenary->setMotion(eMotion::Idle);
        mercenary->setAnimSpeed(1);
        // It was created at its deploy slot's marker, which need not be this one.
        if (!mercenary->isDead())
            TerrainManager::instance()->updateLeafCellIndex(*mercenary);
    });
}

} // namespace orefall
