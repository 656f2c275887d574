/*
 * Plays the game turn by turn through server requests. After the tutorial, each turn mines for a
 * few seconds, purifies, claims quests, spends, defends, raids a wormhole and moves the hubs on,
 * until the wanted hub is won or no colony is left to move to. Battles are not simulated: the
 * power returned by deploy is compared with the recommended one, and the time of a battle passes
 * on the clock. demand is used where a request has to succeed, tryRequest where a refusal is an
 * answer that steers the play. The chain and the investor belong to the colony being played and
 * are replaced when the next is entered.
 */
#include "autoplayer/Autoplayer.h"

#include "autoplayer/Quartermaster.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/QuestTables.h"
#include "engine/core/Time.h"
#include "framework/time/TimeHelper.h"
#include "model/GameHelper.h"
#include "model/battle/AlienSpawnDatas.h"
#include "model/records/AllRecords.h"
#include "server/GameLocalProtocol.h"
#include "server/handlers/QuestHandlers.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/IncomeProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/LoginProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "server/protocols/RepairProtocols.h"

namespace autoplay {

namespace {

constexpr int turnSeconds = 5;
/// With its loading screens and the victory window.
constexpr int battleSeconds = 55;
// Four hours, or 14400 seconds, without a quest claimed.
constexpr double stuckSeconds = 4 * 3600;

// Whole days of the game clock. Integer division drops the time of day, so the value changes
// exactly when a day boundary is crossed.
std::int64_t today()
{
    return Clock::now() / (24 * 3600 * Clock::ticksPerSecond);
}

Ptr<AlienSpawnDatas> getOccupiers(int hubId)
{
    const auto row = getRow<TransportHubRow>(hubId);
    return GameHelper::getAlienSpawnDatasInOccupation(row->m_colonyId, row->m_normalPlanetId);
}

// A refused request counts as not won. play relies on this being false for hub 0, which makes it
// go on to the last colony.
bool hasWon(int hubId)
{
    const auto res = tryRequest(Req_GetDock{.transportHubId = hubId});
    return res && res->transportHub->isOccupied();
}

/// Whether a quest that is still to be claimed asks for that colony's purification, as the last of its quests does.
bool hasQuestsLeft(int colonyId)
{
    for (int id = demand(Req_GetQuest{})->quest->questId(); id != 0; id = getRow<QuestRow>(id)->m_nextId) {
        const auto row = getRow<QuestRow>(id);
        if (getRow<QuestTypeRow>(row->m_questTypeId)->m_type == eQuest::Purification && row->m_typeArg == colonyId)
            return true;
    }
    return false;
}

void takeRewardAndLeave(eNormalPlanetMode mode, int id)
{
    // The one id fills both fields: it is a hub for an occupation or a defense, and a stage for a
    // wormhole.
    demand(Req_GetBattleRewardItem{.normalPlanetMode = mode, .transportHubId = id, .stageId = id, .isVictory = true});
    demand(Req_LeaveNormalPlanet{});
}

/// Whether claiming the quest before it would start this one below its target, with what it names at hand: its
/// colony played, or its hub in that colony with the dock or the planet that the quest raises; or the next colony,
/// to which the colony's way on leads such a quest. Expeditions leave once the first colony is purified.
bool isOpenHere(const QuestRow& row)
{
    const eQuest type = getRow<QuestTypeRow>(row.m_questTypeId)->m_type;
    const int colonyId = playingColonyId();
    const int nextId = getRow<ColonyRow>(colonyId)->m_nextId;
    // Both lookups are lambdas because m_typeArg is a hub id for some quest types only; for the
    // others they must not run.
    const auto hub = [&] { return GameLocalProtocol::findTransportHub(row.m_typeArg); };
    const auto hubColony = [&] { return getRow<TransportHubRow>(row.m_typeArg)->m_colonyId; };
    bool isAtHand = true;
    switch (type) {
    case eQuest::UpgradeShaft:
    case eQuest::UpgradeCargoShip:
    case eQuest::Purification: isAtHand = row.m_typeArg == colonyId || row.m_typeArg == nextId; break;
    case eQuest::BuildDock:
    case eQuest::Occupation: isAtHand = hubColony() == colonyId || hubColony() == nextId; break;
    case eQuest::UpgradeTransportShip:
        // findTransportHub may find nothing, so hub() is tested before it is used. For a hub of
        // the next colony being there is not asked at all.
        isAtHand = (hubColony() == colonyId && hub() && hub()->isBuilded()) || hubColony() == nextId;
        break;
    case eQuest::UpgradeStorageFacility:
        isAtHand = (hubColony() == colonyId && hub() && hub()->isOccupied()) || hubColony() == nextId;
        break;
    case eQuest::Exploration: {
        const int firstId = getTable<ColonyTable>().firstRowId();
        isAtHand =
            demand(Req_GetPurification{.colonyId = firstId})->purification->getFirePurificationPercent(firstId) >= 100;
        break;
    }
    default: break;
    }
    return isAtHand && LocalProtocolReceiveQuestReward::getQuestCurrentValue(type, row.m_typeArg) < row.m_questValue;
}

} // namespace

void Autoplayer::play(int untilHubId)
{
    LocalDataHelper::instance()->withOneSave([&] {
        playTutorial();
        noteOpenQuests();
        while (!m_isFinished && !hasWon(untilHubId)) {
            takeTurn();
            noteOpenQuests();
        }
        demand(Req_ClearInvasion{});
        demand(Req_SetOfflineTime{});
    });
    // A quest left over is an error only after the last colony; a game that stopped at a wanted
    // hub normally has some.
    if (const int questId = demand(Req_GetQuest{})->quest->questId(); m_isFinished && questId != 0)
        throw std::runtime_error(fmt::format("quest {} is left after the last colony", questId));
}

void Autoplayer::playTutorial()
{
    // Set along with this login, so that the first turn does not log in again on the same day.
    m_day = today();
    demand(Req_Login{});
    if (deploy() < getOccupiers(1)->recommendedBattlePower)
        throw std::runtime_error("the starting mercenaries are too weak for the tutorial");
    occupy(1);
    demand(Req_GetPlayTimeGift{.isStartPlayTime = true});
    demand(Req_ClearInvasion{});
    // This creates the chain and the investor that takeTurn uses. It also records hub 1 as won,
    // which occupy does not do itself.
    enterColony();
    collectRewards(0);
}

/// As the save of each hub won in this turn has them: `--until` stops at the end of the turn.
void Autoplayer::noteOpenQuests()
{
    if (!m_isNotingOpenQuests)
        return;
    std::string open;
    for (auto row = tryGetRow<QuestRow>(demand(Req_GetQuest{})->quest->questId()); row;
         row = tryGetRow<QuestRow>(row->m_nextId)) {
        if (isOpenHere(*row))
            open += fmt::format(" {}", row->m_id);
    }
    // The exchange empties the list, so that each hub is noted once. Hubs won in the same turn
    // share one list of quests.
    for (const int hubId : std::exchange(m_newlyWonHubs, {}))
        m_chronicle.note(fmt::format("    still to do on the save of hub {}:{}", hubId, open));
}

void Autoplayer::enterColony()
{
    // The inner emplace runs first and hands the new chain to the new investor, so the two change
    // together.
    m_investor.emplace(m_chain.emplace(playingColonyId()), m_chronicle);
    // A colony comes with its first hub won.
    for (const auto& hub : hubsOf(playingColonyId())) {
        if (hub->isOccupied() && m_wonHubs.insert(hub->id()).second)
            m_newlyWonHubs.push_back(hub->id());
    }
}

// Purifying comes before spending because it may enter the next colony, and m_investor then
// already belongs to that one. Hubs of earlier colonies are moved on as well, since they can need
// a repair or a retaking.
void Autoplayer::takeTurn()
{
    mine(turnSeconds);
    purify();
    if (m_isFinished)
        return;
    m_investor->spend();
    research(m_chronicle);
    defend();
    raidWormHole();
    for (int colonyId = 1; colonyId <= playingColonyId(); ++colonyId) {
        for (const auto& hub : hubsOf(colonyId))
            advance(*hub);
    }
    // Stores the new day and compares the old one, so a turn that crosses midnight logs in once.
    if (const std::int64_t day = today(); std::exchange(m_day, day) != day)
        demand(Req_Login{});
    collectRewards(m_investor->getIncome());
}

void Autoplayer::mine(int seconds)
{
    m_chain->run(seconds);
    pass(seconds, false);
}

void Autoplayer::pass(int seconds, bool isInBattle)
{
    // Outside a battle the playing colony is left out, because mine has already run its chain for
    // these seconds and it would earn twice. In a battle the chain stands still, so that colony is
    // paid like the others. The payment is made before the clock moves on.
    demand(Req_SetSimulationGolds{.isExecptPlayingColony = !isInBattle,
                                  .simulationTime = seconds,
                                  .simulationGolds = demand(Req_GetSimulationGolds{})->simulationGolds});
    Clock::advance(seconds);
    m_chronicle.pass(seconds);
}

void Autoplayer::claimQuests()
{
    const Ptr<LocalQuest> quest = demand(Req_GetQuest{})->quest;
    // The loop goes on while the quest is clear or spending on it gets somewhere. After spending,
    // the quest is tested again, so it can take several rounds. The same quest object is read
    // after each claim, so it has to show the next quest by then.
    while (quest->questId() != 0 && (quest->isClear() || spendOnQuest(m_chronicle))) {
        if (!quest->isClear())
            continue;
        // Noted before the claim, which replaces the quest that these values describe.
        m_chronicle.note(fmt::format("    quest {}: {} {} {}", quest->questId(), enumName(quest->questType()),
                                     quest->typeArg(), quest->questValue()));
        demand(Req_ReceiveQuestReward{});
        m_lastQuestTime = m_chronicle.now();
    }
    if (m_chronicle.now() - m_lastQuestTime > stuckSeconds)
        throw std::runtime_error(fmt::format("stuck at quest {}", quest->questId()));
}

void Autoplayer::purify()
{
    const int colonyId = playingColonyId();
    // Fires until the server refuses a shot, and claims the reward of each step before the next.
    while (const auto shot = tryRequest(Req_FirePurificationCannon{.colonyId = colonyId})) {
        const int step = shot->curFirePurificationStep;
        const auto row = getTable<PurificationTable>().findRow(colonyId, step);
        demand(Req_ClaimPurificationReward{
            .rewardItemId = row->m_rewardItemId, .rewardItemCount = row->m_rewardItemCount, .purificationStep = step});
        m_chronicle.note(fmt::format("  purification step {}", step));
    }
    // Quests can ask for the purification just reached, so they are claimed before looking for
    // what is left.
    claimQuests();
    const bool isPurified = demand(Req_GetPurification{.colonyId = colonyId})->purification->isLastPurificationStep();
    // A purified colony is not left while one of its quests is open, as the quest may need what is
    // there.
    if (!isPurified || hasQuestsLeft(colonyId))
        return;
    m_chronicle.notePurified(colonyId);
    // A refusal means that there is no next colony, which ends the game.
    if (tryRequest(Req_MoveNextColony{}))
        enterColony();
    else
        m_isFinished = true;
}

void Autoplayer::advance(const LocalTransportHub& hub)
{
    using enum eTransportHubStatus;
    // A dock whose building time is over is completed and made ready in one go. The status is read
    // again below, so the hub can be attacked in this same turn.
    if (hub.isBuilding() && !hub.isBuildCoolTime()) {
        demand(Req_SetTransportHubStatus{.transportHubId = hub.id(), .status = BuildCompleted});
        demand(Req_ReadyForFirstOccupation{.transportHubId = hub.id()});
        claimQuests();
    }
    if (hub.status() == ReadyForFirstOccupation || hub.status() == ReadyForReoccupation)
        attack(hub.id());
    else if (hub.status() == Repair && !TimeHelper::isCoolTime(hub.dock()->recoveryCoolTime()))
        demand(Req_RecoveryDock{.transportHubId = hub.id()});
}

void Autoplayer::attack(int hubId)
{
    const int recommendedPower = getOccupiers(hubId)->recommendedBattlePower;
    strengthenLineUp(recommendedPower);
    const std::int64_t power = deploy();
    // Too weak even after strengthening: no battle time passes, and one turn is noted as waiting.
    // A later turn tries again.
    if (power < recommendedPower)
        return m_chronicle.noteWaitForPower(hubId, turnSeconds);
    pass(battleSeconds, true);
    occupy(hubId);
    if (m_wonHubs.insert(hubId).second)
        m_newlyWonHubs.push_back(hubId);
    m_chronicle.noteOccupation(hubId, power, recommendedPower);
}

void Autoplayer::occupy(int hubId)
{
    // The order is that of a real battle: enter, record the aliens met, report success, take the
    // reward, leave. No time passes here, so attack lets it pass beforehand.
    demand(Req_EnterNormalPlanet{.transportHubId = hubId, .normalPlanetMode = eNormalPlanetMode::Occupation});
    // The battle's skill bar asks for its one hint, so that a later battle on this save shows none.
    demand(Req_GetIsShowSkillButtonClickHandAndHide{});
    demand(Req_SetAlienCatalogs{.alienSpawnDatas = getOccupiers(hubId)});
    demand(Req_SuccessOccupy{.transportHubId = hubId, .stageId = hubId});
    takeRewardAndLeave(eNormalPlanetMode::Occupation, hubId);
}

void Autoplayer::defend()
{
    if (TimeHelper::isCoolTime(demand(Req_GetInvasion{})->invasion->alarmCoolTime()))
        return;
    const auto invasion = demand(Req_SetInvasionReadyStatus{})->invasion;
    if (!invasion)
        return;
    const int hubId = invasion->transportHubId();
    // The region's own power counts towards the defense: with 1000 recommended and 400 in the
    // region, the line-up has to bring 600. At zero or below, any line-up will do.
    const std::int64_t neededPower = invasion->alienSpawnDatas()->recommendedBattlePower
                                   - demand(Req_GetRegionTotalBattlePower{.transportHubId = hubId})->totalBattlePower;
    strengthenLineUp(neededPower);
    demand(Req_EnterNormalPlanet{.transportHubId = hubId, .normalPlanetMode = eNormalPlanetMode::Defense});
    pass(battleSeconds, true);
    if (deploy() >= neededPower) {
        demand(Req_SuccessDefense{.transportHubId = hubId});
        takeRewardAndLeave(eNormalPlanetMode::Defense, hubId);
    } else {
        demand(Req_FailedDefense{.transportHubId = hubId});
        demand(Req_LeaveNormalPlanet{});
        m_chronicle.note(fmt::format("hub {} is lost", hubId));
    }
}

// Only for a quest, or with a ticket to spare; then the deepest new stage that the line-up can win as it is.
void Autoplayer::raidWormHole()
{
    const auto powerOf = [](int id) {
        return GameHelper::getAlienSpawnDatasInSatgeDungeon(id)->recommendedBattlePower;
    };
    // 0 stands for no stage to raid.
    int stageId = 0;
    if (isQuestOpen({eQuest::ClearWormHole})) {
        stageId = openQuest()->typeArg();
        // Power is bought only for a quest. Without one, the line-up is measured as it stands, and
        // more than one ticket is asked for so that one stays in reserve.
        strengthenLineUp(powerOf(stageId));
    } else if (itemCount(Define::STAGE_WORMHOLE_TICEKT) > 1 && hasWon(3)) {
        const std::int64_t power = deploy();
        // The reply is held by the loop's own variable while its list is walked. Each fitting
        // stage replaces the one before, so the last in the list is taken.
        for (const auto stages = demand(Req_GetAllWormHoles{}); const auto& stage : stages->wormHoles) {
            if (!stage->isLockDungeon() && !stage->isClearDungeon() && powerOf(stage->stageId()) <= power)
                stageId = stage->stageId();
        }
    }
    // The ticket comes last in the condition, so none is procured for a stage that is missing or
    // too strong.
    if (stageId == 0 || deploy() < powerOf(stageId) || !procureWormHoleTicket())
        return;
    demand(Req_SetWormHoleTicket{.stageId = stageId, .ticketCnt = 1});
    pass(battleSeconds, true);
    demand(Req_ClearWormHole{.stageId = stageId});
    takeRewardAndLeave(eNormalPlanetMode::WormHole, stageId);
    m_chronicle.note(fmt::format("  wormhole stage {}", stageId));
}

} // namespace autoplay
