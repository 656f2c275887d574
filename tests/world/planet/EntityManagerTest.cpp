/*
 * Exercises the planet's entity registry: loading spawn plans and crews, killing and removing
 * entities, and the verdict of a battle. A test usually enters a planet with visit, fills the
 * registry, lets time pass with run or advance, and then reads the registry, result() or the
 * messages that listen has recorded. Two delays shape the expectations: an entity queued with
 * addRemoveEntity stays until the next frame, while a killed one lies in the registry for a while
 * and is gone after removalSeconds. Tests that loop over cases rely on visit to empty the registry
 * for each case.
 */
#include "model/battle/AlienSpawnDatas.h"
#include "model/battle/WormHole.h"
#include "model/colony/NormalPlanet.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/GameLocalProtocol.h"
#include "support/game/PlanetTest.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/entities/BaseCamp.h"
#include "world/planet/entities/FighterModels.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

namespace {

using enum eNormalPlanetState;

/// Longer than the dead lie on the ground.
constexpr float removalSeconds = 3;
constexpr int firstHub = 1;

class EntityManagerTest : public PlanetTest {
protected:
    struct Region {
        int bossCount = 0;
        int normalCount = 0;
    };

    /// Harmless aliens that stand still. An empty region does not spawn.
    static Ptr<AlienSpawnDatas> planOf(std::initializer_list<Region> regions)
    {
        const auto plan = makePtr<AlienSpawnDatas>();
        for (const Region region : regions) {
            AlienSpawnDatas::Data& data = plan->datas.emplace_back();
            // The entry has already been added above, so an empty region still takes up an index:
            // {{3, 2}, {}, {1, 4}} gives three entries, and the last one is at index 2, not 1.
            if (region.bossCount + region.normalCount == 0)
                continue;
            data.isSpawn = true;
            data.bossAlienCustomId = dreadclaw;
            data.bossAlienCount = region.bossCount;
            data.normalAlienCustomId = skitter;
            data.normalAlienCount = region.normalCount;
            data.bossAlienAbilities = data.normalAlienAbilities = abilitiesOf({});
        }
        return plan;
    }

    static Ptr<LocalNormalPlanet> planet() { return GameLocalProtocol::getNormalPlanetByTransportHubId(firstHub); }
    static void deploy(int mercenaryIndex, int slot)
    {
        DeployedMercenaryHelper::deploy(
            GameLocalProtocol::getBarracks()->getAllMercenaries().at(mercenaryIndex)->uuid(), slot);
    }
    // With no entity of that kind, at(0) throws and so fails the test.
    static Ref<Character> firstOf(eEntity kind) { return registry().getAllEntities<Character>(kind).at(0); }
    // Counts the pads in the scene tree instead of asking the registry, so it sees what is really
    // attached below the entity parent.
    static int shownPadCount()
    {
        const Ref<Node> parent = GameTerrainManager::instance()->entityPositions()->entityParent();
        return static_cast<int>(parent->findAllInChildren<TurretBaseSpot>().size());
    }
};

// A region brings at most one boss, whatever its bossCount: {3, 2}, {} and {1, 4} give 1 + 2 + 0 +
// 1 + 4 = 8 entities, 2 of them bosses.
TEST_F(EntityManagerTest, APlanReportsOnceWithAllItsAliensThere)
{
    struct Case {
        Ptr<AlienSpawnDatas> plan;
        int bossCount, total;
    };
    for (const Case& each : {Case{planOf({{3, 2}, {}, {1, 4}}), 2, 8}, Case{planOf({{0, 2}, {0, 3}}), 0, 5},
                             Case{planOf({{1, 1}, {0, 3}}), 1, 5}}) {
        visit(eNormalPlanetMode::Occupation);
        std::vector<int> countsAtReport;
        // No time is run before the check, so the callback has to come before loadAliens returns.
        // It stores the entity count of that moment: a report per region, or one that comes too
        // early, would not match the single total.
        registry().loadAliens(each.plan, [&] { countsAtReport.push_back(registry().entityCount()); });
        EXPECT_EQ(countsAtReport, std::vector{each.total});
        EXPECT_EQ(registry().getEntityCount(eEntity::BossAlien), each.bossCount);
        // The aliens of the round before are gone, yet this holds in each round, so the ids have
        // to start again at 1 with a visit.
        EXPECT_TRUE(registry().isExist(Uuid(1)));
    }
}

TEST_F(EntityManagerTest, NormalAliensComeBackWhileThreeBossesAndTheSecondRegionAreThere)
{
    // The first plan meets both conditions. The second has bosses in two regions only, and the
    // third has three bosses but nothing in its second region.
    const std::pair<Ptr<AlienSpawnDatas>, int> cases[] = {{planOf({{1, 1}, {1, 1}, {1, 1}}), 1},
                                                          {planOf({{1, 1}, {1, 1}, {0, 1}}), 0},
                                                          {planOf({{1, 1}, {}, {1, 1}, {1, 1}}), 0}};
    for (const auto& [plan, respawnCount] : cases) {
        visit(eNormalPlanetMode::WormHole);
        // Listening anew in each round keeps the messages of earlier rounds out of the count.
        const auto respawns = listen(eUIMessage::RespawnEntity);
        registry().loadAliens(plan, {});
        kill(firstOf(eEntity::NormalAlien));
        run(removalSeconds, WormHoleBattle);
        // Each plan holds three normal aliens, so one death leaves 2, or 3 if the fallen one is
        // replaced.
        EXPECT_EQ(registry().getEntityCount(eEntity::NormalAlien), 2 + respawnCount);
        EXPECT_EQ(std::ssize(*respawns), respawnCount);
    }
}

TEST_F(EntityManagerTest, MercenariesKeepTheirSlotsButLandOnTheFirstMarkers)
{
    deploy(0, 0);
    deploy(1, 3);
    std::vector<std::pair<int, bool>> reports;
    registry().loadMercenariesFromLocalData(firstHub, 0, [&](Ref<Mercenary> mercenary, bool isLast) {
        reports.emplace_back(mercenary->deplotSlotNum(), isLast);
    });
    EXPECT_EQ(reports, (std::vector{std::pair(0, false), std::pair(3, true)}));

    registry().hideMercenariesInMaps();
    registry().startLandMercenary({});
    advance(3);
    // The camera prefers slot 3 to slot 0, so the position found is that of the second mercenary.
    // He is expected at marker 1, not at marker 3 of his slot, because the landing fills the
    // markers from the front.
    const Vec3 secondMarker = GameTerrainManager::instance()->entityPositions()->getMercenaryTransform(1).position;
    EXPECT_LT(glm::distance(registry().findFollowCamMercenaryPosition(), secondMarker), 0.1f);
}

TEST_F(EntityManagerTest, TheCameraFollowsTheFirstMercenaryOfSlotsTwoThreeOneZeroFourWhereHeStands)
{
    deploy(0, 0);
    deploy(1, 3);
    // The deployment is made once and outlives the visits, while the mercenaries themselves have
    // to be loaded again after each.
    for (const eNormalPlanetMode mode : {eNormalPlanetMode::Occupation, eNormalPlanetMode::Defense}) {
        visit(mode);
        registry().loadMercenariesFromLocalData(firstHub, 0, {});
        // Slots 0 and 3 are taken: slot 2 comes first in the order but is empty, so slot 3 is
        // followed. Without a landing he stands on the marker of his own slot.
        const Vec3 slotThree = GameTerrainManager::instance()->entityPositions()->getMercenaryTransform(3).position;
        EXPECT_LT(glm::distance(registry().findFollowCamMercenaryPosition(), slotThree), 0.1f) << toInt(mode);
    }
}

TEST_F(EntityManagerTest, ATurretTakesThePlaceOfItsSlotsPad)
{
    visit(eNormalPlanetMode::Mining);
    registry().loadTurretsBase();
    EXPECT_EQ(shownPadCount(), 3);
    // The second argument is the slot. The same 2 goes to updateTurretsModel and comes back as the
    // turretIndex of the new turret.
    planet()->turrets()->addTurret(1, 2, nullptr);
    registry().updateTurretsModel(firstHub, 2);
    EXPECT_EQ(shownPadCount(), 2);
    EXPECT_EQ(firstOf(eEntity::Turret).cast<Turret>()->turretIndex(), 2);
}

TEST_F(EntityManagerTest, MinersCarryOnePieceEachAlsoOnASecondVisit)
{
    for (int round = 0; round < 2; ++round) {
        visit(eNormalPlanetMode::Mining);
        registry().loadStorageFacility(planet()->storageFacility());
        registry().loadMines(5);
        registry().loadMiners(planet()->miners(), {}, 5);

        std::set<Uuid> carriers, returned;
        // A hundred steps of 0.2 seconds give the miners 20 seconds. A miner has returned once it
        // was seen loaded in one step and unloaded in a later one, so one that has yet to pick
        // anything up does not count.
        for (int second = 0; second < 100; ++second) {
            run(0.2f, MiningRun);
            for (const Ref<Miner>& miner : registry().getAllEntities<Miner>(eEntity::Miner)) {
                if (miner->isLoadingMineral())
                    carriers.insert(miner->uuid());
                else if (carriers.contains(miner->uuid()))
                    returned.insert(miner->uuid());
            }
        }
        EXPECT_EQ(std::ssize(returned), planet()->miners()->count());
        // If the second visit added a piece to a holder that already had one, this would be 2.
        EXPECT_EQ(firstOf(eEntity::Miner)->node().findChild("PieceHolder")->childCount(), 1);
    }
}

TEST_F(EntityManagerTest, AnEntityQueuedTwiceLeavesOnceAndAlsoLeavesTheQuadtree)
{
    const auto recounts = listen(eUIMessage::UpdateEntityCount);
    const Uuid uuid = addMercenary({0, 0}, {})->uuid();
    registry().addRemoveEntity(uuid);
    // The same mercenary is now queued by uuid and again with its whole kind. Neither call removes
    // it at once, so it still exists until the next frame is run.
    registry().unloadEntity(eEntity::Mercenary);
    EXPECT_TRUE(registry().isExist(uuid));
    run(frameSeconds, MiningRun);

    EXPECT_FALSE(registry().isExist(uuid));
    // The search by place has an index of its own, so leaving the registry does not prove that the
    // entity has left that index too.
    EXPECT_TRUE(TerrainManager::instance()->findEntities(eTeam::_1, eEntity::Mercenary, {0, 0}, 5).empty());
    // A second message would mean that the duplicate was handled again. This is an ASSERT because
    // at(0) below needs an element.
    ASSERT_EQ(recounts->size(), 1u);
    EXPECT_EQ(recounts->at(0).get<eEntity>(0), eEntity::Mercenary);
    // Leaving without dying decides nothing, although no mercenary is left.
    EXPECT_FALSE(result());
}

TEST_F(EntityManagerTest, EachKindIsRecountedOnceInTheOrderItFirstLeft)
{
    const auto recounts = listen(eUIMessage::UpdateEntityCount);
    const Uuid alien = addAlien({0, 20}, {})->uuid(), mercenary = addMercenary({0, 0}, {})->uuid();
    const Uuid boss = addAlien({5, 20}, {}, eEntity::BossAlien)->uuid(), second = addAlien({-5, 20}, {})->uuid();
    // The fourth in the queue is a normal alien again. Its kind is already listed from the first,
    // so three messages are expected and not four.
    for (const Uuid uuid : {alien, mercenary, boss, second})
        registry().addRemoveEntity(uuid);
    run(frameSeconds, MiningRun);

    std::vector<eEntity> kinds;
    for (const auto& recount : *recounts)
        kinds.push_back(recount.get<eEntity>(0));
    EXPECT_EQ(kinds, (std::vector{eEntity::NormalAlien, eEntity::Mercenary, eEntity::BossAlien}));
}

TEST_F(EntityManagerTest, WhoFallsDecidesTheBattle)
{
    using Mode = eNormalPlanetMode;
    struct Case {
        Mode mode;
        // Kinds can be joined with |, and getAllEntities then finds the entities of each.
        eEntity fallen;
        std::optional<eNormalPlanetState> result;
    };
    // When both sides fall together, the mode decides: Occupation is lost, but Defense is won
    // while the storage facility stands. In Defense the death of the mercenaries alone ends
    // nothing, and the fall of the storage facility outweighs dead aliens.
    const Case cases[] = {
        {Mode::Occupation, eEntity::NormalAlien, OccupationSuccess},
        {Mode::Occupation, eEntity::Mercenary, OccupationFail},
        {Mode::Occupation, eEntity::Mercenary | eEntity::NormalAlien, OccupationFail},
        {Mode::WormHole, eEntity::NormalAlien, WormHoleSuccess},
        {Mode::WormHole, eEntity::Mercenary, WormHoleFail},
        {Mode::Defense, eEntity::Mercenary, std::nullopt},
        {Mode::Defense, eEntity::Mercenary | eEntity::NormalAlien, DefenseSuccess},
        {Mode::Defense, eEntity::StorageFacility, DefenseFail},
        {Mode::Defense, eEntity::StorageFacility | eEntity::NormalAlien, DefenseFail},
    };
    for (const Case& each : cases) {
        visit(each.mode);
        if (each.mode == Mode::Defense)
            registry().loadStorageFacility(planet()->storageFacility());
        addMercenary({0, 0}, {});
        addAlien({0, 20}, {});
        for (const Ref<Character>& character : registry().getAllEntities<Character>(each.fallen))
            kill(character);
        // The verdict waits for the dead to be removed: after 0.5 seconds they still lie there,
        // after 3.5 they are gone.
        run(0.5f);
        EXPECT_FALSE(result());
        run(removalSeconds);
        EXPECT_EQ(result(), each.result) << enumName(each.mode) << ' ' << toInt(each.fallen);
    }
}

TEST_F(EntityManagerTest, TheFallenStillCountOnceTheyHaveLeftThePlanet)
{
    visit(eNormalPlanetMode::WormHole);
    std::vector<Ref<Mercenary>> squad;
    for (int i = 0; i < 5; ++i)
        squad.push_back(addMercenary({3.0f * static_cast<float>(i), 0}, {}));
    addAlien({0, 20}, {});
    kill(squad[0]);
    kill(squad[1]);
    // One that leaves alive, as an undeployed one does, has not fallen.
    registry().addRemoveEntity(squad[2]->uuid());
    run(0.5f, WormHoleBattle);
    // Of five, one has left alive and two lie dead but still count as entities, which gives 4.
    // Once the dead are removed 2 remain, while the count of the dead has to stay at 2.
    EXPECT_EQ(registry().getEntityCount(eEntity::Mercenary), 4);
    EXPECT_EQ(LocalWormHole::getDeadMerncearyCount(), 2);

    run(removalSeconds, WormHoleBattle);
    EXPECT_EQ(registry().getEntityCount(eEntity::Mercenary), 2);
    EXPECT_EQ(LocalWormHole::getDeadMerncearyCount(), 2);
    visit(eNormalPlanetMode::WormHole);
    EXPECT_EQ(LocalWormHole::getDeadMerncearyCount(), 0);
}

TEST_F(EntityManagerTest, TheDeadCountForTheTotalPowerButNotForTheLiving)
{
    const auto strong = addMercenary({0, 0}, {.health = 900, .attackPower = 50});
    const auto weak = addMercenary({3, 0}, {.health = 300, .attackPower = 10});
    kill(strong);
    // After a single frame the dead mercenary is still in the registry. He adds to total and, as
    // the stronger one, sets max, but alive and the health leave him out.
    run(frameSeconds);
    const auto power = registry().getTotalBattlePower(eTeam::_1);
    EXPECT_EQ(power.total, strong->battlePower() + weak->battlePower());
    EXPECT_EQ(power.alive, weak->battlePower());
    EXPECT_EQ(power.max, strong->battlePower());
    EXPECT_EQ(registry().getTotalAliveHealth(eTeam::_1), 300);
}

TEST_F(EntityManagerTest, ABombHurtsOnlyTheAliensNearIt)
{
    // So much health keeps the targets alive through the bomb, so that the damage to near and boss
    // can be compared.
    constexpr Stats tough{.health = 1'000'000};
    const auto near = addAlien({0, 1}, tough);
    const auto boss = addAlien({1, 0}, tough, eEntity::BossAlien);
    const auto far = addAlien({0, 25}, tough);
    const auto mercenary = addMercenary({-1, 0}, tough);
    // The mercenary stands 1 from the origin, just like near and boss, so it is his side and not
    // his distance that spares him.
    registry().doQuantumBomb({});
    EXPECT_FALSE(near->isMaxHp());
    EXPECT_EQ(boss->hp(), near->hp());
    EXPECT_TRUE(far->isMaxHp());
    EXPECT_TRUE(mercenary->isMaxHp());
}

TEST_F(EntityManagerTest, AnOrderMovesTheFocusAndTurnsTheFighters)
{
    // At speed 4 he covers up to 24 in the 6 seconds, enough for the 12 to far. The other alien is
    // closer and on the opposite side, so damage to far alone shows that the order chose the
    // target.
    addMercenary({0, 0}, {.attackPower = 10, .moveSpeed = 4});
    const auto near = addAlien({0, 6}, {});
    const auto far = addAlien({0, -12}, {});
    registry().attackToFocusTarget(near->uuid());
    registry().attackToFocusTarget(far->uuid());
    EXPECT_FALSE(near->model().cast<AlienModel>()->isFocussed());
    EXPECT_TRUE(far->model().cast<AlienModel>()->isFocussed());
    run(6);
    EXPECT_TRUE(near->isMaxHp());
    EXPECT_FALSE(far->isMaxHp());
}

TEST_F(EntityManagerTest, AFullDefenseIsFoughtToItsEnd)
{
    for (const auto& [alienStats, expected] :
         {std::pair(Stats{20, 1, 3}, DefenseSuccess), std::pair(Stats{50'000, 400, 3}, DefenseFail)}) {
        visit(eNormalPlanetMode::Defense);
        // Starting at the present count adds just what is lacking: from 0 it fills slots 0, 1 and
        // 2, and with 3 turrets there it does nothing, so a second round does not add them twice.
        for (int slot = planet()->turrets()->count(); slot < 3; ++slot) {
            planet()->turrets()->addTurret(slot + 1, slot, nullptr);
            deploy(slot, slot);
        }
        registry().loadStorageFacility(planet()->storageFacility());
        registry().loadMiners(planet()->miners(), {}, 5);
        registry().loadTurretsFromLocalData(firstHub);
        registry().loadDronesFromLocalData(firstHub);
        registry().loadMercenariesFromLocalData(firstHub, 0, {});
        const auto plan = planOf({{1, 10}, {1, 10}});
        // planOf makes harmless aliens, so their stats have to be replaced before loadAliens gets
        // the plan.
        for (AlienSpawnDatas::Data& region : plan->datas)
            region.bossAlienAbilities = region.normalAlienAbilities = abilitiesOf(alienStats);
        registry().loadAliens(plan, {});

        registry().startBattle();
        // The verdict on the 22 aliens, 11 from each region, has to fall within these 120 seconds.
        run(120, DefenseBattle);
        EXPECT_EQ(result(), expected);
    }
}

} // namespace

} // namespace orefall
