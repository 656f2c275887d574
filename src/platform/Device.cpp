/*
 * Gives the app its storage and device services through one `Desktop` object for the whole
 * process. The first access builds it in memory, while `open` builds it on a folder. `open` and
 * `Frame::reset` both discard it, so references to services and preferences must not be kept
 * across either.
 */
#include "platform/Device.h"

#include "engine/scene/Frame.h"
#include "platform/desktop/AccountStandIns.h"
#include "platform/desktop/CommerceStandIns.h"
#include "platform/desktop/Storage.h"
#include "platform/desktop/SystemStandIns.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr const char* saveFile = "save.db";

/// Turns "fail" into a full disk.
class StorageSwitch final : public StandIn {
public:
    explicit StorageSwitch(Preferences& preferences) : StandIn("storage", {"fail"}), m_preferences(preferences) {}

    void tell(std::string_view outcome) override
    {
        // Goes first, so that `isTold` below sees the new outcome. Any other accepted outcome
        // makes the store writable again.
        StandIn::tell(outcome);
        m_preferences.setFull(isTold("fail"));
    }

private:
    Preferences& m_preferences;
};

/// Everything that a desktop has in place of a phone.
struct Desktop {
    // Must stay the first member: the stores below are opened through it while the object is being
    // built. Members are destroyed in reverse, so the stores also go before the folder.
    std::unique_ptr<DataFolder> folder;
    std::unique_ptr<Preferences> preferences = openStore(saveFile);
    /// What a phone's services would keep on their servers.
    std::unique_ptr<Preferences> remote = openStore("services.db");

    // Refers to the object behind `preferences`, so that pointer must not be replaced while this
    // `Desktop` lives. The `remote` store is not affected by the switch.
    StorageSwitch storage{*preferences};
    LocalAdverts adverts;
    LocalStore store{*remote};
    LocalNotifications notifications;
    LocalPermissions permissions;
    LocalUpdates updates;
    LocalSignIn signIn;
    LocalSavedGames savedGames{*remote};
    LocalAnalytics analytics;
    LocalHaptics haptics;
    LocalLinks links;
    LocalLocale locale;
    LocalSystem system;
    LocalNetwork network;
    std::function<std::string(std::string_view code)> wording;

    explicit Desktop(std::unique_ptr<DataFolder> dataFolder = nullptr) : folder(std::move(dataFolder)) {}

    // Called from member initializers, so it may use `folder` but none of the members declared
    // after it.
    std::unique_ptr<Preferences> openStore(const char* filename) const
    {
        if (folder)
            return std::make_unique<DatabasePreferences>(folder->path() / filename);
        return std::make_unique<Preferences>();
    }

    StandIn& standIn(std::string_view name)
    {
        std::string names;
        // A new service has to be added here, or `tell` and `calls` cannot reach it.
        for (StandIn* candidate : std::initializer_list<StandIn*>{
                 &storage, &adverts, &store, &notifications, &permissions, &updates, &signIn, &savedGames, &analytics,
                 &haptics, &links, &locale, &system, &network}) {
            if (candidate->name() == name)
                return *candidate;
            names += (names.empty() ? "" : ", ") + candidate->name();
        }
        throw std::invalid_argument(fmt::format("there is no device service '{}'; there are {}", name, names));
    }
};

std::optional<Desktop> currentDesktop;

Desktop& desktop()
{
    return currentDesktop ? *currentDesktop : currentDesktop.emplace();
}

// Initializing this constant is what registers the hook; its value is not needed.
[[maybe_unused]] const bool isResetHookAdded = engine::Frame::addResetHook([] { currentDesktop.reset(); });

} // namespace

std::filesystem::path Device::defaultDataFolder()
{
    // A variable that is set but empty counts as unset: with an empty XDG_DATA_HOME and HOME at
    // /home/player, the result is /home/player/.local/share/orefall.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / "orefall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/orefall";
    throw StorageError("Cannot find a folder for the save: neither XDG_DATA_HOME nor HOME is set");
}

void Device::open(const std::filesystem::path& dataFolder)
{
    // First, so that this process's own lock is not in the way.
    currentDesktop.reset();
    // If the folder cannot be opened, no desktop is left, and the next access builds one in
    // memory.
    currentDesktop.emplace(std::make_unique<DataFolder>(dataFolder));
}

// Acts on the current `Desktop` only, so it has to come after `open`, which starts a new one.
void Device::joinDesktop()
{
    desktop().locale.joinDesktop();
    desktop().links.joinDesktop();
}

void Device::setWording(std::function<std::string(std::string_view code)> wording)
{
    desktop().wording = std::move(wording);
}

std::string Device::word(std::string_view code)
{
    const auto& wording = desktop().wording;
    return wording ? wording(code) : std::string(code);
}

std::optional<int> Device::peekInt(const std::filesystem::path& dataFolder, const std::string& key)
{
    // Qualified, because the bare name would find this member function instead. No `Desktop` is
    // built for it.
    return platform::peekInt(dataFolder / saveFile, key);
}

const std::filesystem::path& Device::dataFolder()
{
    std::unique_ptr<DataFolder>& folder = desktop().folder;
    // Made on first request and then kept with the `Desktop`. The preferences were created
    // earlier, without a folder, and stay in memory.
    if (!folder)
        folder = std::make_unique<DataFolder>();
    return folder->path();
}

const AppInfo& Device::app()
{
    static const AppInfo info{"Orefall", "game.orefall", OREFALL_VERSION, OREFALL_VERSION_CODE};
    return info;
}

Adverts& Device::adverts()
{
    return desktop().adverts;
}

Store& Device::store()
{
    return desktop().store;
}

Notifications& Device::notifications()
{
    return desktop().notifications;
}

Permissions& Device::permissions()
{
    return desktop().permissions;
}

Updates& Device::updates()
{
    return desktop().updates;
}

SignIn& Device::signIn()
{
    return desktop().signIn;
}

SavedGames& Device::savedGames()
{
    return desktop().savedGames;
}

Analytics& Device::analytics()
{
    return desktop().analytics;
}

Haptics& Device::haptics()
{
    return desktop().haptics;
}

Links& Device::links()
{
    return desktop().links;
}

Locale& Device::locale()
{
    return desktop().locale;
}

System& Device::system()
{
    return desktop().system;
}

Network& Device::network()
{
    return desktop().network;
}

Preferences& Device::preferences()
{
    return *desktop().preferences;
}

void Device::tell(std::string_view service, std::string_view outcome)
{
    // For example, "storage" with "fail" reaches `StorageSwitch::tell`, which marks the
    // preferences as full.
    desktop().standIn(service).tell(outcome);
}

const std::vector<std::string>& Device::calls(std::string_view service)
{
    return desktop().standIn(service).calls();
}

} // namespace platform
