// The first start's tutorial.

#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "server/LocalGameServer.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/tutorial/UIGameTutorial.h"

using namespace orefall;

namespace playtest {
namespace {

void leaveOutTutorial(Player& player, Words&)
{
    constexpr double patience = 30;
    // Either the tutorial comes up or the colony is reached without one; in the second case
    // nothing is left to switch off, and the next check returns quietly.
    player.waitFor([] { return !UITutorialHelper::isInactive() || Scenes::current() == "Colony"; }, patience);
    if (UITutorialHelper::isInactive())
        return;
    // Only a tutorial that is up but not yet running can be left out; once it runs, the script
    // fails before anything is changed.
    if (UITutorialHelper::instance()->isRunning())
        throw Failure("the tutorial has begun");

    UITutorialHelper::instance()->setActiveTutorial(false);
    GameLocalDataHelper::requestSetTransportHubStatus(UIGameTutorialHelper::getFirstTransformHubItemId(),
                                                      eTransportHubStatus::MineralSupply, {});
    LocalGameServer::instance()->refreshSimulationGolds();
    request(Req_GetPlayTimeGift{.isStartPlayTime = true});
}

const Command untutored("untutored", "Before the first colony: a new save starts with its first hub mining instead",
                        leaveOutTutorial);

const Condition tutorial("tutorial [STEP]", "The tutorial is running, or has reached that step", [](Words& words) {
    // Without a number, or with 0, `wanted` is 0 and any step will do. `tutorial 3` holds only
    // while the current step is 3, and no longer once it is at 4.
    const int wanted = static_cast<int>(words.numberOr(0));
    if (UITutorialHelper::isInactive())
        return Verdict{false, "none is running"};
    const int step = toInt(UITutorialHelper::instance()->curId());
    return Verdict{wanted == 0 || wanted == step, fmt::format("it is at step {}", step)};
});

} // namespace
} // namespace playtest
