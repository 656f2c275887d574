// Finding what piles up over a long game, and what a stretch of it costs.

#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "playtest/Player.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

using namespace engine;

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

void measureFrames(Player& player, Words& words)
{
    const int frameCount = std::max(static_cast<int>(words.number() / Player::frameSeconds), 1);
    const bool isDrawn = !words.isEmpty();
    if (isDrawn) {
        const eQuality quality = parseEnum<eQuality>(words.text()).value();
        // A first picture at a new quality is not timed; one that goes on from a measurement at the same quality, such
        // as a battle's first frame after its drawn lead-in, is. A scene that starts in between sets the quality of the
        // settings, which is new again.
        if (std::exchange(qualityMeasured, quality) != quality || Screen::quality() != quality) {
            Screen::setQuality(quality);
            player.display().draw();
        }
    }

    std::vector<double> times;
    double drawCalls = 0, triangles = 0;
    // As in the game; a picture that is shot afterwards waits for every level that it shows.
    Mesh::setBuildingAside(true);
    const double processorAtStart = processorMilliseconds();
    for (int frame = 0; frame < frameCount; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        player.step();
        if (isDrawn) {
            player.display().draw();
            drawCalls += player.display().statistics().drawCalls;
            triangles += player.display().statistics().triangles;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double processorPerFrame = (processorMilliseconds() - processorAtStart) / frameCount;
    Mesh::setBuildingAside(false);
    std::ranges::sort(times);
    const auto percentile = [&](int share) { return times[times.size() * share / 100]; };
    fmt::print("frame {:.2f} ms, 95th percentile {:.2f}, 99th percentile {:.2f}, worst {:.2f}, processors {:.2f}; "
               "{:.0f} draw calls; {:.0f} triangles; {} objects; {} MB\n",
               std::reduce(times.begin(), times.end()) / frameCount, percentile(95), percentile(99), times.back(),
               processorPerFrame, drawCalls / frameCount, triangles / frameCount, Object::liveCount(),
               residentMegabytes());
}

const Command
    measure("measure SECONDS [Low|Medium|High]",
            "Prints what frames cost, drawn if a quality is given, with the draw calls and triangles of a mean frame, "
            "and the objects and memory in use",
            measureFrames);

const Command census("census", "Counts all nodes, hidden and pooled ones too",
                     [](Player&, Words&) { nodesAtCensus = countNodes(Node::roots()); });

const Condition growth("growth", "There are more nodes than at the census", [](Words&) {
    const int nodes = countNodes(Node::roots());
    return Verdict{nodes > nodesAtCensus, fmt::format("there are {} nodes, against {}", nodes, nodesAtCensus)};
});

} // namespace
} // namespace playtest
