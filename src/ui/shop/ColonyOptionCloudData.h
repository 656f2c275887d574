#pragma once

/// The options' cloud save, from the question to the box with the outcome.
namespace orefall::ColonyOptionCloudData {

void askSave();
/// A successful load ends in a restart.
void askLoad();

} // namespace orefall::ColonyOptionCloudData
