#pragma once

#include "data/Crypto.h"
#include "framework/core/Logx.h"
#include "framework/text/Language.h"

namespace CorvaneHelper {

ENUM(eAdNetwork, AdMob, CorvaneAds, AdColony, AppLovin, Facebook);
ENUM(eAdFormat, Banner, Interstitial, Reward, Native);
ENUM(eDevice, Android, Ios);

/// The cipher pairs of the tables and of the save.
struct BaseAESSettings {
    Crypto table;
    Crypto localData;

    void describe(Fields& fields);
};

/// The debug switch and what is logged while it is on.
struct BaseDebugSettings {
    struct Log {
        Logx::eLevel level = Logx::eLevel::All;
        std::string filter;

        void describe(Fields& fields);
    };

    /// A debug number that can be switched on.
    struct CheckValue {
        float value = 0;
        bool isActive = false;

        void describe(Fields& fields) { fields("isActive", isActive)("value", value); }
    };

    bool isDebug = false;
    Log log;
    eLanguage language = eLanguage::Kr;

    void describe(Fields& fields);
    /// Sets `Debugx` and `Logx`; without the switch, logging is off.
    void apply() const;
};

/// The app's links and file names.
struct BaseGameSettings {
    struct App {
        std::string privacyUrl;
        std::string helpMailAddress;
        std::string cloudFileName;
        std::string facebookUrl;
        std::string screenShotFileName = "Temp_ScreenShotName.png";
        std::string galleryFileName = "ScreenShotName.png";
        std::string icloudPlayedTime;
        std::string iosRestoreAllData;

        void describe(Fields& fields);
    };

    App app;

    void describe(Fields& fields);
};

/// The advert networks and their units.
struct BaseAdSettings {
    /// An empty id means that the network has no unit of that kind.
    struct AdFormat {
        std::string bannerId;
        std::string interstitialId;
        std::string rewardId;
        std::string nativeId;

        void describe(Fields& fields);
    };

    struct AdDevice {
        eDevice deviceType{};
        std::string appId;
        AdFormat production;
        AdFormat test;

        void describe(Fields& fields);
    };

    struct AdNetwork {
        bool isEnable = false;
        eAdNetwork type{};
        std::vector<AdDevice> devices;

        void describe(Fields& fields);
        /// Null, with an error, when there is none.
        const AdDevice* findDevice(eDevice deviceType) const;
    };

    bool isTestId = true;
    bool isTestDevice = true;
    std::vector<AdNetwork> ads; ///< In the order in which they are created.

    void describe(Fields& fields);
    const AdNetwork* findNetwork(eAdNetwork type) const;
};

/// Switches of the build; there are none.
struct BaseBuildSettings {
    void describe(Fields&) {}
};

} // namespace CorvaneHelper
