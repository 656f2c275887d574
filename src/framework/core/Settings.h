#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "framework/core/Logx.h"
#include "framework/text/Language.h"

namespace CorvaneHelper {

/// A record of deployment data and tuning, read from assets/settings/<name>.yaml.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    /// An override calls its base first.
    virtual void describe(Fields& /*fields*/) {}

    /// None when there is no such asset. Throws `DataError` for a malformed one or an unknown field.
    template <class T>
    static Ptr<T> load(std::string_view name)
    {
        const Ptr<T> settings = makePtr<T>();
        return settings->readAsset(name) ? settings : nullptr;
    }

    /// `load`, once until the assets change or `Frame::reset` is called.
    template <class T>
    static Ptr<T> shared(std::string_view name)
    {
        return cache().get(name, [name] { return Ptr<SettingsAsset>(load<T>(name)); }).template cast<T>();
    }

private:
    static AssetCache<SettingsAsset>& cache();
    bool readAsset(std::string_view name);
};

/// The base of the build's switches.
class BaseBuildSettings : public SettingsAsset {};

/// The debug switch, with the log level and filter that go with it.
class BaseDebugSettings : public SettingsAsset {
public:
    struct Log {
        Logx::eLevel level = Logx::eLevel::All;
        std::string filter;

        void describe(Fields& fields) { fields("level", level)("filter", filter); }
    };

    /// A debug number that can be switched on.
    struct CheckValue {
        float value = 0;
        bool isActive = false;

        void describe(Fields& fields) { fields("isActive", isActive)("value", value); }
    };

    void describe(Fields& fields) override;

    bool isDebug() const { return m_isDebug; }
    void setDebug(bool isDebug) { m_isDebug = isDebug; }
    eLanguage language() const { return m_language; }

    /// Sets `Debugx` and `Logx`. Outside a debug build nothing is logged.
    virtual void apply();

private:
    bool m_isDebug = false;
    Log m_log;
    eLanguage m_language = eLanguage::Kr;
};

/// The app's links and file names.
class BaseGameSettings : public SettingsAsset {
public:
    struct App {
        std::string privacyUrl;
        std::string facebookUrl;
        std::string helpMailAddress;
        std::string screenShotFileName = "Temp_ScreenShotName.png";
        std::string galleryFileName = "ScreenShotName.png";
        std::string icloudPlayedTime;
        std::string iosRestoreAllData;
        std::string cloudFileName;

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;

    const App& app() const { return m_app; }

private:
    App m_app;
};

} // namespace CorvaneHelper
