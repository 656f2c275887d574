#pragma once

#include "data/enums/Unit.h"
#include "engine/core/Ptr.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

/// The layer of a pooled model while a window shows it, out of the reach of the world's rays.
constexpr int windowModelLayer = 12;

/// Tells the badges and the counters of possible syntheses that mercenaries came, went or were repaired.
void announceBarracksChange(int enableSynthesisCount);

/// Pays the gems for a catalog entry that is still new and tells the catalog's panels: the gems held after it, or
/// none for any other entry. The counters are the caller's to update, so that claims made together show their sum.
Ptr<LocalBigMoneyItem> claimNewCatalogReward(eCatalog catalog, int objectId);

/// Lets the gem counters count up to what a claim left.
void showCatalogReward(const Ptr<LocalBigMoneyItem>& gem);

} // namespace orefall
