#pragma once

#include "data/enums/Unit.h"

namespace orefall {

/// The layer of a pooled model while a window shows it, out of the reach of the world's rays.
constexpr int windowModelLayer = 12;

/// Tells the badges and the counters of possible syntheses that mercenaries came, went or were repaired.
void announceBarracksChange(int enableSynthesisCount);

/// Pays the gems for a catalog entry that is still new; false for any other.
bool claimNewCatalogReward(eCatalog catalog, int objectId);

} // namespace orefall
