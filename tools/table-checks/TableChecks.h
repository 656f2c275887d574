#pragma once

#include <string>
#include <vector>

namespace orefall {

/// Checks what the game takes for granted about the loaded tables. Each broken relation is one line that names its
/// table and row: "QuestTable row 12: m_rewardId 99 is no row of ItemTable".
std::vector<std::string> checkTableRelations();

/// The paths in the resource table that have no template, sprite, material or sound.
std::vector<std::string> findMissingResources();

} // namespace orefall
