// What goes on in the colony scene.

#include "model/colony/Colony.h"
#include "app/services/GameMsgHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/ResearchTables.h"
#include "engine/scene/Node.h"
#include "playtest/Player.h"
#include "server/Requests.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "server/protocols/QuestProtocols.h"

using namespace orefall;

namespace playtest {
namespace {

// Drives the colony from a script by server requests and a posted message, and reads back where
// its camera stands. Requests change the game's records, while the message asks the running scene
// to act.
const Command deliver("deliver MINERAL", "Adds to the cannon's mineral; the screen shows it with the next cargo",
                      [](Player&, Words& words) {
                          // The amount is added to the purification that the reply carries, so it
                          // comes on top of what is there. The cast drops any fraction: 2.9
                          // delivers 2.
                          tryRequest(Req_GetPurification{})->purification->purificationMineral() +=
                              BigMoney(static_cast<std::int64_t>(words.number()));
                      });

const Command
    depart("depart HUB", "Sends that hub's occupation ship off, as the battle button does", [](Player&, Words& words) {
        const int hubId = static_cast<int>(words.number());
        postMsg<SetColonyStateMsg>(eColonyState::OccupationStartEvent, Args::of(hubId, eNormalPlanetMode::Occupation));
    });

const Command research("research ID", "Buys every level of the laboratory's rows 1 to ID, on a save that has none",
                       [](Player&, Words& words) {
                           const int lastId = static_cast<int>(words.number());
                           for (int id = 1; id <= lastId; ++id) {
                               // Sends one request per level, lower ids first: a row whose
                               // `m_maxLevel` is 5 gets five. The count starts at zero whatever
                               // the save holds, hence the demand for a save without levels.
                               for (int level = 0; level < getRow<LaboratoryRow>(id)->m_maxLevel; ++level)
                                   tryRequest(Req_UpgradeLaboratoryAbility{.laboratoryId = id});
                           }
                       });

const Condition panned("panned Y", "The colony's camera has glided to that height, within 0.2", [](Words& words) {
    const float height = Node::findByName("World")->findChild("Rig")->position().y;
    // The bound itself is outside: for Y = 3, a height of 3.1 holds and 3.25 does not.
    return Verdict{std::abs(height - words.number()) < 0.2, fmt::format("it is at {:.2f}", height)};
});

} // namespace
} // namespace playtest
