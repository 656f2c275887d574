#pragma once

#include "platform/Preferences.h"
#include "platform/Services.h"

namespace platform {

/// How the app is known to the device and its store.
struct AppInfo {
    std::string productName;
    std::string packageId;
    std::string version;
    int versionCode = 0;
};

/// The one way to the device's storage and services. Until `open` is called, and again after `Frame::reset`,
/// everything is new and kept in memory.
class Device {
public:
    /// Where a player's save goes unless another folder is named.
    static std::filesystem::path defaultDataFolder();
    /// Starts afresh on that folder and locks it. Throws `StorageError` when it is unwritable or damaged, and
    /// `FolderInUseError` when another copy holds it.
    static void open(const std::filesystem::path& dataFolder);
    /// Takes the desktop's own language and lets links open its browser and mail program. For real play only.
    static void joinDesktop();
    /// The words of the device's own screens, by code: a phone speaks its own, and here the app lends its texts.
    /// Until it does, and again after `Frame::reset`, the screens show their codes.
    static void setWording(std::function<std::string(std::string_view code)> wording);
    static std::string word(std::string_view code);
    /// A whole number that the preference store in `dataFolder` holds, read without opening the folder, which another
    /// copy of the game may hold; none where there is none.
    static std::optional<int> peekInt(const std::filesystem::path& dataFolder, const std::string& key);
    /// The opened folder, or else a temporary one.
    static const std::filesystem::path& dataFolder();
    static const AppInfo& app();

    static Preferences& preferences();
    static Adverts& adverts();
    static Store& store();
    static Notifications& notifications();
    static Permissions& permissions();
    static Updates& updates();
    static SignIn& signIn();
    static SavedGames& savedGames();
    static Analytics& analytics();
    static Haptics& haptics();
    static Links& links();
    static Locale& locale();
    static System& system();
    static Network& network();

    /// Tells a stand-in how to answer from now on: `tell("store", "cancel")`. See docs/device.md. Throws
    /// `std::invalid_argument`, listing the choices, for an unknown service or outcome.
    static void tell(std::string_view service, std::string_view outcome);
    /// What a stand-in was asked so far, one line for each call: "purchase gem_pack_1".
    static const std::vector<std::string>& calls(std::string_view service);
};

} // namespace platform
