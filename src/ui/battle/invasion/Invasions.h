#pragma once

#include "engine/core/Ptr.h"
#include "framework/Framework.h"

#include <optional>
#include <string>

namespace orefall {

struct BattleResult;

/// What the windows about invaded and lost hubs have in common.
namespace Invasions {

/// The tick at which that hub's alarm ends; none when it has no alarm.
std::optional<std::int64_t> alarmOf(int transportHubId);
/// Does nothing once the invasion is settled.
void openDefenseWindow(int transportHubId);

/// That string, with the names of the hub's core planet and its own planet.
std::string describePlace(std::string_view stringCode, int transportHubId);
bool isInShownColony(int transportHubId);
/// Loads the hub's colony, with the camera on the hub.
void enterColonyOf(int transportHubId, const Ptr<BattleResult>& battleResult = nullptr);

} // namespace Invasions

} // namespace orefall
