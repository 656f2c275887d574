#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Item.h"

#include <cstdint>
#include <string>

/// What the battle windows ask about the player's tickets, and where their buttons lead.
namespace orefall::Tickets {

/// What one entry or clearing uses.
inline constexpr int perBattle = 1;

/// The kind that wins such a battle without a fight.
eTicket ofMode(eNormalPlanetMode mode);
int itemId(eTicket ticket);
/// The tickets of that kind held; none when the items cannot be read.
std::int64_t requestGetTicketItem(eTicket ticket);
/// The wormhole tickets held, against those that a day brings.
std::string wormHoleRatio();
/// The text of a button that calls `clearOrOfferShop` for a hub.
std::string clearingButtonText();

void offerShop(eTicket ticket);
/// Opens the clearing window, or without a ticket the way to the shop. `id` is the hub's or the stage's.
void clearOrOfferShop(eNormalPlanetMode mode, int id);

} // namespace orefall::Tickets
