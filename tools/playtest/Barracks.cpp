// Mercenaries in any state, without the draws and battles that would lead there.

#include "model/records/GameRecords.h"
#include "model/records/ProgressRecords.h"
#include "playtest/Player.h"

using namespace orefall;

namespace playtest {
namespace {

// Adds the mercenaries straight to the barracks' record, one by one, then raises each to the
// wanted level and marks it dead if told to. The words are read in the order of the command's
// syntax, so "level" has to come before "dead".
void recruitMercenaries(Player&, Words& words)
{
    const int id = static_cast<int>(words.number());
    const int count = static_cast<int>(words.numberOr(1));
    const int level = words.accept("level") ? static_cast<int>(words.number()) : 1;
    const bool isDead = words.accept("dead");
    const Ptr<LocalLaboratory> laboratory = recordOf<LocalLaboratoryData>()->laboratory();
    for (int index = 0; index < count; ++index) {
        Ptr<LocalAddMercenaryResult> result;
        const auto mercenary = recordOf<LocalBarracksData>()->barracks()->addMercenary(
            id, recordOf<LocalCatalogData>()->mercenaryCatalogs(), laboratory, result);
        // Levels only go up: one that starts at N or above stays as it is. N has to be a level
        // that `tryLevelUp` can reach, as nothing else ends the loop.
        while (mercenary->level() < level)
            mercenary->tryLevelUp(laboratory);
        if (isDead)
            mercenary->setEntityDead();
    }
}

const Command recruit("recruit ID [COUNT] [level N] [dead]", "Puts such mercenaries into the barracks",
                      recruitMercenaries);

} // namespace
} // namespace playtest
