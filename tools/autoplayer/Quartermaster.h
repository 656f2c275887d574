#pragma once

#include "autoplayer/Chronicle.h"

// How the player comes by gems, DNA and energy cores, and what they are spent on. A refusal means "not yet".

namespace autoplay {

/// Gifts, catalog entries, expeditions, boosters, and the shop's gold offers while they are cheap beside `income`.
void collectRewards(double income);
/// Takes one step towards the open quest, if that is a matter of spending. The step may be to buy what is lacking.
bool spendOnQuest(const Chronicle& chronicle);
/// The cheapest node of the laboratory, as long as the DNA lasts and no quest needs it.
void research(const Chronicle& chronicle);

/// Lines up the strongest mercenaries and gives their battle power.
std::int64_t deploy();
/// Synthesises, trains and draws until the line-up has that power or the means are gone.
void strengthenLineUp(std::int64_t wantedPower);
/// Buys one with gems if there is none.
bool procureWormHoleTicket();

} // namespace autoplay
