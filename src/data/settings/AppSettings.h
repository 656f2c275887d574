#pragma once

#include "data/settings/BaseSettings.h"
#include "data/settings/SettingsAsset.h"

namespace orefall {

/// Shortcuts for developers, all of which count only while `isDebug` is on.
struct DebugSettings : BaseDebugSettings, SettingsAsset<DebugSettings> {
    struct Colony {
        int lastOpenColonyId = 0; ///< Above 0: a login opens every colony up to this one.

        void describe(Fields& fields);
    };

    bool isProtocolTest = false;
    bool isTraceLocalData = false;
    int questId = 0; ///< Above 0: the quest that a login starts from.
    Colony colony;

    void describe(Fields& fields);
};

/// The game's advert networks.
struct AdSettings : BaseAdSettings, SettingsAsset<AdSettings> {};

/// The game's cipher pairs.
struct AESSettings : BaseAESSettings, SettingsAsset<AESSettings> {};

/// The game's build switches.
struct BuildSettings : BaseBuildSettings, SettingsAsset<BuildSettings> {};

} // namespace orefall
