// Finding what piles up over a long game, and what a stretch of it costs.

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/SceneLoader.h"
#include "playtest/Player.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "world/planet/entities/Entity.h"
#include "world/planet/entities/EntityModel.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

using namespace engine;
using orefall::Entity, orefall::EntityModel;

namespace playtest {
namespace {

int nodesAtCensus = 0;
/// Of the last measurement that drew.
std::optional<eQuality> qualityMeasured;

int countNodes(const std::vector<Ref<Node>>& nodes)
{
    int count = 0;
    for (const Ref<Node>& node : nodes)
        count += 1 + countNodes(node->children());
    return count;
}

/// Of all the process's threads, the driver's included: unlike the time on the clock, it hardly grows with the load of
/// the machine's other programs.
double processorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

long residentMegabytes()
{
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

/// Frame times of one stretch of play, in milliseconds, with what the frames drew.
struct Stretch {
    /// And of each the part that placing quests' arrows, hints and beacons took.
    std::vector<double> times, placing;
    double drawCalls = 0, triangles = 0;
    double processorAtStart = processorMilliseconds();

    void add(double milliseconds, double placingMilliseconds, const Display& display)
    {
        times.push_back(milliseconds);
        placing.push_back(placingMilliseconds);
        drawCalls += display.statistics().drawCalls;
        triangles += display.statistics().triangles;
    }

    /// In the words that `measure` has always printed, which tools read.
    std::string figures() const
    {
        if (times.empty())
            return "no frames";
        std::vector<double> sorted = times;
        std::ranges::sort(sorted);
        const auto count = static_cast<double>(sorted.size());
        std::vector<double> placed = placing;
        std::ranges::sort(placed);
        const auto percentile = [&](const std::vector<double>& of, int share) { return of[of.size() * share / 100]; };
        const std::string placingFigures =
            placed.back() > 0
                ? fmt::format(" placing hints {:.3f} ms, 99th percentile {:.3f}, worst {:.3f};",
                              std::reduce(placed.begin(), placed.end()) / count, percentile(placed, 99), placed.back())
                : "";
        return fmt::format("frame {:.2f} ms, 95th percentile {:.2f}, 99th percentile {:.2f}, worst {:.2f}, processors "
                           "{:.2f}; {:.0f} draw calls; {:.0f} triangles;{}",
                           std::reduce(sorted.begin(), sorted.end()) / count, percentile(sorted, 95),
                           percentile(sorted, 99), sorted.back(), (processorMilliseconds() - processorAtStart) / count,
                           drawCalls / count, triangles / count, placingFigures);
    }
};

/// Draws the first picture at a quality untimed, unless a measurement at the same quality went just before it.
void drawAt(Player& player, eQuality quality)
{
    // A first picture at a new quality is not timed; one that goes on from a measurement at the same quality, such as
    // a battle's first frame after its drawn lead-in, is. A scene that starts in between sets the quality of the
    // settings, which is new again.
    if (std::exchange(qualityMeasured, quality) != quality || Screen::quality() != quality) {
        Screen::setQuality(quality);
        player.display().draw();
    }
}

void measureFrames(Player& player, Words& words)
{
    const int frameCount = std::max(static_cast<int>(words.number() / Player::frameSeconds), 1);
    const bool isDrawn = !words.isEmpty();
    if (isDrawn)
        drawAt(player, parseEnum<eQuality>(words.text()).value());

    // As in the game; a picture that is shot afterwards waits for every level that it shows.
    Mesh::setBuildingAside(true);
    player.setMeasuring(true);
    Stretch stretch;
    orefall::UIQuestGuideArrow::takePlacingSeconds();
    for (int frame = 0; frame < frameCount; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        player.step();
        if (isDrawn)
            player.display().draw();
        stretch.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                    orefall::UIQuestGuideArrow::takePlacingSeconds() * 1e3, player.display());
    }
    Mesh::setBuildingAside(false);
    player.setMeasuring(false);
    fmt::print("{} {} objects; {} MB\n", stretch.figures(), Object::liveCount(), residentMegabytes());
}

/// What `timing` has timed: the whole, the stretch since the last mark, and the frames whose picture showed a loading
/// screen, which are kept apart. A frame lasts from the end of the one before, so that what a command did between
/// the two, such as opening a window, counts too.
struct Timing {
    Stretch whole, sinceMark, loading;
    /// On the clock of a game that keeps to its frame rate, so that a frame takes at least one step.
    double loadingSeconds = 0;
    std::chrono::steady_clock::time_point lastFrameEnd = std::chrono::steady_clock::now();
};

std::optional<Timing> timing;

void watchFrame(Player& player)
{
    const auto end = std::chrono::steady_clock::now();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(end - std::exchange(timing->lastFrameEnd, end)).count();
    const double placing = orefall::UIQuestGuideArrow::takePlacingSeconds() * 1e3;
    Display& display = player.display();
    if (Node::findAnywhere<CorvaneHelper::UISceneLoader>()) {
        timing->loading.add(milliseconds, placing, display);
        timing->loadingSeconds += std::max(milliseconds / 1e3, static_cast<double>(Player::frameSeconds));
        return;
    }
    timing->whole.add(milliseconds, placing, display);
    timing->sinceMark.add(milliseconds, placing, display);
}

void printLoading()
{
    if (!timing->loading.times.empty()) {
        fmt::print("loading screen {:.2f} s, {} frames, worst {:.2f} ms\n", timing->loadingSeconds,
                   timing->loading.times.size(), std::ranges::max(timing->loading.times));
    }
}

void timeFrames(Player& player, Words& words)
{
    if (words.accept("start")) {
        if (timing)
            throw Failure("the timing has started already");
        drawAt(player, parseEnum<eQuality>(words.text()).value());
        timing.emplace();
        orefall::UIQuestGuideArrow::takePlacingSeconds();
        Mesh::setBuildingAside(true);
        player.setMeasuring(true);
        player.display().setDrawing(true);
        player.watchFrames([&player] { watchFrame(player); });
        return;
    }
    if (!timing)
        throw Failure("no timing has started");
    if (words.accept("mark")) {
        fmt::print("{}: {}\n", words.text(), timing->sinceMark.figures());
        timing->sinceMark = {};
        return;
    }
    if (!words.accept("stop"))
        throw Failure("expected start, mark or stop");
    player.watchFrames(nullptr);
    player.display().setDrawing(false);
    Mesh::setBuildingAside(false);
    player.setMeasuring(false);
    fmt::print("{} {} objects; {} MB\n", timing->whole.figures(), Object::liveCount(), residentMegabytes());
    printLoading();
    timing.reset();
}

/// What a player would call the thing that a node belongs to, and that thing, so that copies are counted once.
std::pair<std::string, const Node*> kindOf(const Node* node)
{
    if (!node)
        return {"the picture's own passes", nullptr};
    if (node->findInParents<Canvas>())
        return {"interface", nullptr};
    if (const Ref<Entity> entity = node->findInParents<Entity>()) {
        const Ref<EntityModel> model = entity->model();
        return {fmt::format("{} {}", enumName(entity->type()), model ? model->node().name() : entity->node().name()),
                &entity->node()};
    }
    // An effect or a prop that stands by itself: the copy of a template below the scene's own nodes.
    const Node* copy = node;
    while (copy->parent() && copy->parent()->parent())
        copy = copy->parent().get();
    const bool isEffect = !node->find<MeshRenderer>() && (node->find<ParticleSystem>() || node->find<RibbonRenderer>());
    return {
        fmt::format("{}{}", isEffect ? "effect " : "", copy == node ? node->name() : copy->name() + "/" + node->name()),
        copy};
}

void countTriangles(Player& player, Words& words)
{
    drawAt(player, parseEnum<eQuality>(words.text()).value());
    Display::setCountingByNode(true);
    player.display().draw();
    Display::setCountingByNode(false);
    const Display::Statistics& statistics = player.display().statistics();
    struct Kind {
        int triangles = 0;
        std::set<const void*> things;
    };
    std::map<std::string, Kind> kinds;
    int counted = 0;
    for (const auto& [node, triangles] : statistics.trianglesByNode) {
        const auto [name, thing] = kindOf(node);
        Kind& kind = kinds[name];
        kind.triangles += triangles;
        kind.things.insert(thing ? thing : node);
        counted += triangles;
    }
    std::vector<std::pair<std::string, Kind>> sorted(kinds.begin(), kinds.end());
    std::ranges::stable_sort(sorted, std::greater{}, [](const auto& kind) { return kind.second.triangles; });
    fmt::print("{} triangles in {} draw calls\n", statistics.triangles, statistics.drawCalls);
    for (const auto& [name, kind] : sorted)
        fmt::print("{:>8} {:>5.1f}% {:>4}x {}\n", kind.triangles, 100.0 * kind.triangles / statistics.triangles,
                   kind.things.size(), name);
    if (counted != statistics.triangles)
        fmt::print("{:>8} not counted by kind\n", statistics.triangles - counted);
}

const Command
    measure("measure SECONDS [Low|Medium|High]",
            "Prints what frames cost, drawn if a quality is given, with the draw calls and triangles of a mean frame, "
            "and the objects and memory in use",
            measureFrames);

const Command
    timer("timing start QUALITY|mark LABEL|stop",
          "From start on, draws and times every frame that any command plays until stop, which prints what "
          "measure prints, and the frames that showed a loading screen apart; mark prints the frames since the "
          "last mark",
          timeFrames);

const Command triangles("triangles QUALITY",
                        "Draws a frame and prints the triangles drawn by each kind of thing, and how many of it drew",
                        countTriangles);

const Command census("census", "Counts all nodes, hidden and pooled ones too",
                     [](Player&, Words&) { nodesAtCensus = countNodes(Node::roots()); });

const Condition growth("growth", "There are more nodes than at the census", [](Words&) {
    const int nodes = countNodes(Node::roots());
    return Verdict{nodes > nodesAtCensus, fmt::format("there are {} nodes, against {}", nodes, nodesAtCensus)};
});

} // namespace
} // namespace playtest
