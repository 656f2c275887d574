/*
 * Simulates whole battles in fixed time steps and turns their results into an exit code: 0 when
 * all targets are met and no error was logged, otherwise 1. main reads the options, and runTrials
 * picks the rows and fights each one at full and at half power with the same seeds. fight builds a
 * bare planet, places both sides and steps the registry until the scene's state changes or the
 * time is up. Each Outcome goes into a Tally, and judge compares the two tallies of a row with the
 * Targets. The registry, the frame and the random generators are global, so battles run one at a
 * time and each resets them first.
 */
#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/Crypto.h"
#include "data/enums/Resource.h"
#include "data/save/LocalDataHelper.h"
#include "data/settings/AppSettings.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/UnitTables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "framework/core/Logx.h"
#include "framework/scenes/Scene.h"
#include "model/GameHelper.h"
#include "model/battle/AlienSpawnDatas.h"
#include "model/colony/NormalPlanet.h"
#include "model/units/Barracks.h"
#include "server/GameLocalProtocol.h"
#include "server/Requests.h"
#include "server/protocols/LoginProtocols.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/BaseCamp.h"
#include "world/planet/entities/Fighters.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

#include <CLI/CLI.hpp>

// Fights the shipped battles without drawing: a mixed squad at a share of the recommended power against the aliens of
// an early, a middle and a late row of each mode, over many seeds. It prints how often the squad wins and how long the
// battles take, and fails when a battle never ends, when the odds miss their targets or a battle is too short or long.

using namespace orefall;

namespace {

// The length of one simulated step, whatever time the computing takes. Up to giveUpSeconds that
// makes about 27,000 steps.
constexpr float frameSeconds = 1 / 30.0f;
// A lost defense can take minutes: once the defenders are down, the last weak aliens wear the storage facility down
// alone (two of attack 2 take over four minutes for 1000 health). Giving up well after that, a battle that did not end
// is one that never would, and a slow one is reported as outside the wanted length.
constexpr float giveUpSeconds = 900;
constexpr int squadSize = 5;
// Kinds run from 1 to 9, three for each role: 1 to 3, 4 to 6 and 7 to 9. drawSquad relies on this
// split, and on there being more kinds than squad members.
constexpr int kindCount = 9;
constexpr int startingMines = 5;
constexpr int baseHub = 1;

// The limits themselves still pass. The message in judge spells out "20 to 90 s" as text, so a
// change to the two lengths has to be made there as well.
struct Targets {
    double leastWinsAtFullPower = 0.8;
    double mostWinsAtHalfPower = 0.2;
    float shortestSeconds = 20;
    float longestSeconds = 90;
};

// The defaults hold when an option is not given. An empty `only` lets all trials through, as every
// name starts with an empty text.
struct Options {
    int seeds = 10;
    std::uint64_t firstSeed = 1;
    bool isVerbose = false;
    std::string only;
    std::vector<int> rows;
};

/// Has every planet state, and does nothing in any: the registry's result is all that is read.
class IdleMachine : public StateMachine {
public:
    void initialize() override
    {
        // Taking the states from the enum itself means a state added there gets its case here
        // without a change.
        for (const eNormalPlanetState state : enumValues<eNormalPlanetState>())
            addCase<StateMachineCase>(state);
    }
};

// Adds nothing to its two bases; fight uses it to hold the state machine and reads the battle's
// result from it.
class BareScene : public WorldScene, public NormalPlanetCommandTarget {};

// The name is both the heading in the output and the text that --only is matched against, so it
// has to begin with the mode.
struct Trial {
    eNormalPlanetMode mode;
    std::string name;
    Ptr<const AlienForceRow> force;
};

// isWon means something only when isEnded is true. The seconds are simulated time, and for a
// battle that was given up they are about giveUpSeconds.
struct Outcome {
    bool isEnded = false;
    bool isWon = false;
    float seconds = 0;
};

NormalPlanetEntityManager& registry()
{
    return *NormalPlanetEntityManager::instance();
}

// Sets up services, tables, a local login and the terrain, then returns the scene on a new
// surface. It is run again for every battle, after the registry and the frame have been cleared.
// The tables are initialized before the login request and before any row is read.
Ref<BareScene> enterBarePlanet()
{
    for (const char* yaml : {"use: Scenes/Parts/Services", "use: Scenes/Parts/ColonyInterface"})
        Template::parse(yaml, "Planet")->instantiate();
    Logx::setLevel(Logx::eLevel::Error);
    LanguageHelper::setLanguage(eLanguage::En);
    tables().initialize(AESSettings::instance()->table);
    LocalDataHelper::instance()->initialize(Crypto());
    request(Req_Login{});
    GameSceneHelper::instance()->setCurSceneName("NormalPlanet", "");
    GameTerrainManager::instance()->initialize();
    const Ref<Node> world = Template::parse("NavMeshSurface: {size: [24, 62]}", "Planet")->instantiate();
    return world->add<BareScene>();
}

/// The first, the middle and the last row of a table, and the rows asked for by id.
template <class TableType>
void addStages(std::vector<Trial>& trials, eNormalPlanetMode mode, const TableType& table, const std::vector<int>& ids)
{
    const auto& rows = table.rows();
    // With 10 rows the indices are 0, 5 and 9. With a single row all three stages are that row,
    // and it is fought three times under different names.
    for (const auto& [stage, index] :
         {std::pair("early", std::size_t{0}), std::pair("middle", rows.size() / 2), std::pair("late", rows.size() - 1)})
        trials.push_back(
            {mode, fmt::format("{} {} (row {})", enumName(mode), stage, rows.at(index)->m_id), rows.at(index)});
    // The same ids are tried in every mode, so an id that a table lacks is skipped without a
    // message. A row that is also one of the three stages is fought again under its second name.
    for (const int id : ids) {
        if (const auto row = table.tryGetRow(id))
            trials.push_back({mode, fmt::format("{} row {}", enumName(mode), id), row});
    }
}

/// One of each role and two more kinds, of grades D to A, at their first level.
std::vector<Ptr<LocalMercenary>> drawSquad(Random& random)
{
    std::vector<int> kinds;
    // The upper bound of range is not drawn, so role 0 gives a kind from 1 to 3, role 1 from 4 to
    // 6 and role 2 from 7 to 9.
    for (const int role : {0, 1, 2})
        kinds.push_back(3 * role + random.range(1, 4));
    // A kind that is already in the squad is drawn again. The loop comes to an end because 9 kinds
    // are more than the 5 wanted.
    while (std::ssize(kinds) < squadSize) {
        const int kind = random.range(1, kindCount + 1);
        if (std::ranges::find(kinds, kind) == kinds.end())
            kinds.push_back(kind);
    }
    std::vector<Ptr<LocalMercenary>> squad;
    // A mercenary's id is its kind times 100 plus a grade from 1 to 4: kind 7 with grade 3 is 703.
    for (const int kind : kinds)
        squad.push_back(LocalMercenary::create(100 * kind + random.range(1, 5), nullptr));
    return squad;
}

/// Attack and health, which the power grows with, scaled so that the squad's power adds up to `power`.
std::vector<LocalAbilities> strengthen(const std::vector<Ptr<LocalMercenary>>& squad, double power)
{
    std::vector<LocalAbilities> abilities;
    double squadPower = 0;
    for (const Ptr<LocalMercenary>& mercenary : squad) {
        abilities.push_back(mercenary->getLastAbilities(1, nullptr));
        squadPower += static_cast<double>(GameHelper::getBattlePower(abilities.back()));
    }
    // One factor for the whole squad keeps the proportions between its members. With a squad power
    // of 500 and 1500 wanted, the scale is 3 and an attack of 40 becomes 120. The lower limit of 1
    // prevents a division by zero.
    const double scale = power / std::max(squadPower, 1.0);
    for (LocalAbilities& each : abilities) {
        for (const eAbility type : {eAbility::AttackPower, eAbility::Health}) {
            // A small share could round a value down to 0; nobody goes into battle with less than
            // 1 attack or health.
            const double scaled = std::max(1.0, std::round(scale * each.getIntValue(type)));
            // Abilities are set as text, so the number is written without decimals or an exponent.
            each.setAbility(type, fmt::format("{:.0f}", scaled));
        }
    }
    return abilities;
}

// The index ties everything together: abilities[i] belongs to squad[i], who stands in slot i. Both
// lists must have the same order and length, as strengthen returns them.
void deploySquad(const std::vector<Ptr<LocalMercenary>>& squad, const std::vector<LocalAbilities>& abilities)
{
    const Ref<NormalPlanetEntityPositions> positions = GameTerrainManager::instance()->entityPositions();
    for (std::size_t index = 0; index < squad.size(); ++index) {
        const auto row = getRow<MercenaryRow>(squad[index]->id());
        MercenaryData data;
        data.resourceId = toInt(eResource::Mercenary);
        data.type = eEntity::Mercenary;
        data.team = eTeam::_1;
        data.id = row->m_id;
        data.attackId = row->m_attackId;
        data.skillId = row->m_skillId;
        data.deplotSlotNum = static_cast<int>(index);
        data.position = positions->getMercenaryTransform(static_cast<int>(index)).position;
        data.abilities = abilities[index];
        // Taken from the scaled abilities, so that each mercenary starts with the health it was
        // strengthened to.
        data.health = static_cast<int>(abilities[index].getIntValue(eAbility::Health));
        data.level = 1;
        registry().createEntity<Mercenary>(data);
    }
}

eNormalPlanetState battleState(eNormalPlanetMode mode)
{
    switch (mode) {
    case eNormalPlanetMode::Defense: return eNormalPlanetState::DefenseBattle;
    case eNormalPlanetMode::WormHole: return eNormalPlanetState::WormHoleBattle;
    default: return eNormalPlanetState::OccupationBattle;
    }
}

Outcome fight(const Trial& trial, double powerShare, std::uint64_t seed, bool isVerbose)
{
    // Each battle starts from a new process's state, so that its result depends on its seed alone.
    registry().Dispose();
    Frame::reset();
    const Ref<BareScene> bare = enterBarePlanet();
    BareScene& scene = *bare;
    // Seeding comes after the planet is set up, so random numbers drawn during the set-up cannot
    // shift those of the battle.
    Random::seedAll(seed);
    // NavMeshBuild serves as the mark of a battle still going on: the loop below takes any other
    // state as the end.
    scene.initStateMachine<IdleMachine>(eNormalPlanetState::NavMeshBuild);
    GameTerrainManager::instance()->initNormalPlanet();
    CollaborativeDiffusionPathFinder::instance()->initialize();
    registry().initialize(GameTerrainManager::instance()->entityPositions(), trial.mode);

    double power = powerShare * trial.force->m_battlePower;
    if (trial.mode == eNormalPlanetMode::Defense) {
        // The first planet as a new game has it: its storage facility and drones count towards the power, as in the
        // game.
        const Ptr<LocalNormalPlanet> planet = GameLocalProtocol::getNormalPlanetByTransportHubId(baseHub);
        registry().loadStorageFacility(planet->storageFacility());
        registry().loadMiners(planet->miners(), {}, startingMines);
        registry().loadDronesFromLocalData(baseHub);
        // The squad gets only what the base leaves over. With 1000 recommended and a base of 300,
        // it has 700 at full power and 200 at half.
        power -= static_cast<double>(planet->getBattlePower(0));
        if (isVerbose)
            fmt::print("  the base brings {} of {}\n", planet->getBattlePower(0), trial.force->m_battlePower);
    }
    registry().loadAliens(GameHelper::planAliens(*trial.force), {});
    const auto squad = drawSquad(Random::game());
    // A base stronger than the wanted share leaves a negative rest, such as 200 - 300, so the
    // squad's power is kept at 1 or more.
    deploySquad(squad, strengthen(squad, std::max(power, 1.0)));
    // Both sides have to be in place by now: the aliens are made ready first, then the battle
    // starts, then the movement.
    registry().readyAlienToBattle();
    registry().startBattle();
    registry().startBattleMove();

    // The registry is told the mode's battle state directly, because the scene's own machine stays
    // in NavMeshBuild while they fight.
    const eNormalPlanetState state = battleState(trial.mode);
    Outcome outcome;
    while (outcome.seconds < giveUpSeconds) {
        registry().update(frameSeconds, state);
        Frame::step(frameSeconds);
        outcome.seconds += frameSeconds;
        const auto now = static_cast<eNormalPlanetState>(scene.getCurStateMachineCase());
        if (now != eNormalPlanetState::NavMeshBuild) {
            outcome.isEnded = true;
            // Any other state that ends the battle counts as a defeat.
            outcome.isWon = now == eNormalPlanetState::OccupationSuccess || now == eNormalPlanetState::WormHoleSuccess
                         || now == eNormalPlanetState::DefenseSuccess;
            break;
        }
    }
    // Reached after a result and after giving up alike, so the registry's battle is closed either
    // way.
    registry().endBattle();
    return outcome;
}

struct Tally {
    int battles = 0;
    int ended = 0;
    int wins = 0;
    // The two extremes start at the opposite ends, so the first battle that ends replaces both.
    float shortest = giveUpSeconds;
    float longest = 0;
    float total = 0;

    void add(const Outcome& outcome)
    {
        ++battles;
        // A battle that was given up counts in battles but leaves the times alone, so it lowers
        // the share of wins without distorting the lengths.
        if (!outcome.isEnded)
            return;
        ++ended;
        wins += outcome.isWon;
        shortest = std::min(shortest, outcome.seconds);
        longest = std::max(longest, outcome.seconds);
        total += outcome.seconds;
    }
    // Divides by all battles, not only the ended ones: 8 wins, 1 defeat and 1 unended battle give
    // 0.8. Without battles the share is 0, which misses the target at full power.
    double winShare() const { return battles == 0 ? 0 : static_cast<double>(wins) / battles; }
};

bool judge(const Trial& trial, const Tally& full, const Tally& half, const Targets& targets)
{
    const auto seconds = [](const Tally& tally) {
        // Without an ended battle there is no average to divide out, and the extremes still hold
        // their starting values.
        return tally.ended == 0 ? std::string("-")
                                : fmt::format("{:.0f}-{:.0f} s, {:.0f} s on average", tally.shortest, tally.longest,
                                              tally.total / static_cast<float>(tally.ended));
    };
    fmt::print("{:<28} full power: {:>2}/{} won, {}\n", trial.name, full.wins, full.battles, seconds(full));
    fmt::print("{:<28} half power: {:>2}/{} won, {}\n", "", half.wins, half.battles, seconds(half));

    // All misses are gathered before the verdict, so a row that fails in several ways shows each
    // of them.
    std::vector<std::string> misses;
    if (full.ended < full.battles || half.ended < half.battles)
        misses.push_back("a battle did not end");
    if (full.winShare() < targets.leastWinsAtFullPower)
        misses.push_back("too few wins at full power");
    if (half.winShare() > targets.mostWinsAtHalfPower)
        misses.push_back("too many wins at half power");
    for (const Tally* tally : {&full, &half}) {
        // One battle that is too short or too long is enough, and both powers are held to the same
        // lengths. The message is added once, even if both miss.
        if (tally->ended > 0
            && (tally->shortest < targets.shortestSeconds || tally->longest > targets.longestSeconds)) {
            misses.push_back("a battle outside 20 to 90 s");
            break;
        }
    }
    for (const std::string& miss : misses)
        fmt::print("{:<28} missed: {}\n", "", miss);
    return misses.empty();
}

bool runTrials(const Options& options)
{
    // Needed before the first battle, since the rows to fight are picked from the loaded tables.
    enterBarePlanet();
    std::vector<Trial> trials;
    addStages(trials, eNormalPlanetMode::Occupation, getTable<OccupationTable>(), options.rows);
    addStages(trials, eNormalPlanetMode::Defense, getTable<DefenseTable>(), options.rows);
    addStages(trials, eNormalPlanetMode::WormHole, getTable<WormHoleTable>(), options.rows);

    bool isMet = true;
    for (const Trial& trial : trials) {
        if (!trial.name.starts_with(options.only))
            continue;
        Tally full;
        Tally half;
        for (int index = 0; index < options.seeds; ++index) {
            const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(index);
            // Both shares use the same seed, so the squad is drawn alike and the comparison is
            // about its strength, not its members.
            for (const auto& [tally, share] : {std::pair(&full, 1.0), std::pair(&half, 0.5)}) {
                const Outcome outcome = fight(trial, share, seed, options.isVerbose);
                tally->add(outcome);
                if (options.isVerbose)
                    fmt::print("  seed {} at {:.0f} %: {} after {:.1f} s\n", seed, share * 100,
                               !outcome.isEnded ? "unended"
                               : outcome.isWon  ? "won"
                                                : "lost",
                               outcome.seconds);
            }
        }
        // judge stands on the left so that it runs and prints for every trial; behind a false
        // isMet, && would skip it.
        isMet = judge(trial, full, half, Targets{}) && isMet;
        // Shows each row's verdict as soon as it is known, even when the output goes to a file or
        // a pipe.
        std::fflush(stdout);
    }
    registry().Dispose();
    Frame::reset();
    return isMet;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Fights the shipped battles without drawing, and judges their odds and lengths.");
    Options options;
    app.add_option("--seeds", options.seeds, "Battles for each row and share of power")->option_text("N");
    app.add_option("--seed", options.firstSeed, "The first seed")->option_text("N");
    app.add_option("--only", options.only, "Only the rows whose name starts so, such as Defense")->option_text("TEXT");
    app.add_option("--row", options.rows, "Also fights the rows of these ids, in each mode that has them")
        ->option_text("ID ...");
    app.add_flag("--verbose", options.isVerbose, "Print every battle");
    // On a wrong option or a request for help this macro returns from main, before any battle is
    // fought.
    CLI11_PARSE(app, argc, argv);

    bool isSound = true;
    // An error logged at any time during the run makes the whole run fail, even if every target is
    // met. The listener refers to the local isSound, so it must be removed before main returns.
    const int logToken = Log::addListener([&](const LogEntry& entry) { isSound &= entry.type < eLogType::Error; });
    try {
        // The order matters: isSound is read after the trials, when the listener may have cleared
        // it. Read first, it would still be true and the logged errors would be lost.
        isSound = runTrials(options) && isSound;
    } catch (const std::exception& failure) {
        // Writes out the results so far, so that they come before the message on the other stream.
        std::fflush(stdout);
        fmt::print(stderr, "failed: {}\n", failure.what());
        isSound = false;
    }
    Log::removeListener(logToken);
    return isSound ? 0 : 1;
}
