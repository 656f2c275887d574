/*
 * Checks that the settings assets exist and that the tables load and agree with one another. The
 * two checks are registered separately and can be run alone. Broken relations become faults, while
 * resources that do not exist go to the separate list of missing assets.
 */
#include "table-checks/TableChecks.h"

#include "check-assets/AssetCheck.h"
#include "data/settings/AISettings.h"
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"
#include "data/tables/GameTableHelper.h"

using namespace orefall;

namespace {

// Reports both ways of failing: an instance that is null, and an exception from loading, which
// attempt turns into a fault.
template <class Settings>
void checkSettingsAsset(Findings& findings)
{
    findings.attempt([&] {
        if (!Settings::instance())
            findings.fault("assets/" + Settings::assetPath() + " is missing");
    });
}

void checkSettings(Findings& findings)
{
    checkSettingsAsset<GameSettings>(findings);
    checkSettingsAsset<AISettings>(findings);
    checkSettingsAsset<DebugSettings>(findings);
    checkSettingsAsset<AdSettings>(findings);
    checkSettingsAsset<AESSettings>(findings);
    checkSettingsAsset<BuildSettings>(findings);
}

void checkTables(Findings& findings)
{
    // A cell that does not convert is only logged.
    Logx::setLevel(Logx::eLevel::Error);
    // Errors logged during this call reach the findings through the listener that runChecks has
    // installed.
    tables().initialize(AESSettings::instance()->table);
    for (std::string& fault : checkTableRelations())
        findings.fault(std::move(fault));
    for (std::string& path : findMissingResources())
        findings.missing(std::move(path));
}

const AssetCheck settings("settings", checkSettings);
const AssetCheck shippedTables("tables", checkTables);

} // namespace
