#pragma once

#include "engine/core/Enum.h"

#include <cstdint>
#include <filesystem>
#include <functional>

// What a device offers beyond storage. Every answer comes on the main thread, on a later frame. A callback that uses a
// component goes through its `bound`.

namespace platform {

/// The base of every device service.
class Service {
public:
    using Done = std::function<void(bool isSuccess)>;

    virtual ~Service() = default;
};

/// Full-screen adverts, by the id of their unit.
class Adverts : public Service {
public:
    NESTED_ENUM(eKind, Interstitial, Rewarded);
    NESTED_ENUM(eEvent, Loaded, LoadFailed, Displayed, DisplayFailed, Rewarded, Hidden);
    using Listener = std::function<void(eEvent event, const std::string& error)>;

    virtual void start(std::function<void()> onReady) = 0;
    /// Takes the place of the unit's earlier listener.
    virtual void listen(eKind kind, const std::string& unitId, Listener listener) = 0;
    virtual void load(eKind kind, const std::string& unitId) = 0;
    virtual bool isReady(eKind kind, const std::string& unitId) const = 0;
    /// Ends in `DisplayFailed`, or in `Hidden` after one app pause and resume.
    virtual void show(eKind kind, const std::string& unitId) = 0;
    /// Whether the player lives where consent to adverts must be revocable.
    virtual bool isRegulatedRegion() const = 0;
    virtual void showConsentForm() = 0;
    virtual void showDebugger() = 0;
};

/// The shop of the device's app store.
class Store : public Service {
public:
    NESTED_ENUM(eFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
                UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

    struct Product {
        std::string id;
        bool isConsumable = true;
        // Filled in by the store:
        bool isAvailable = false;
        std::string title;
        std::string price;
    };

    struct Listener {
        std::function<void()> onStarted;
        std::function<void(const std::string& reason)> onStartFailed;
        /// A paid purchase. It is delivered again after every start until `finish` is called for it.
        std::function<void(const std::string& productId)> onPurchased;
        std::function<void(const std::string& productId, eFailure reason)> onPurchaseFailed;
    };

    virtual void start(std::vector<Product> products, Listener listener) = 0;
    /// Null before the store has started, and for an id that it was not started with.
    virtual const Product* findProduct(std::string_view id) const = 0;
    /// The store's own screen, if it gets that far, causes one app pause and resume before the result.
    virtual void purchase(const std::string& productId) = 0;
    /// Says that the goods were handed over.
    virtual void finish(const std::string& productId) = 0;
    /// Delivers every owned product that is not consumable once more.
    virtual void restorePurchases(Done done) = 0;
};

/// Notices that the device shows while the game is away.
class Notifications : public Service {
public:
    struct Channel {
        std::string id, name, description;
        std::string groupId, groupName;
        int importance = 3;
    };

    struct Notice {
        std::string channelId, title, text;
        std::string smallIcon, largeIcon;
        std::int64_t fireTicks = 0;     ///< Local time, as `Clock` counts it.
        std::int64_t repeatSeconds = 0; ///< 0 shows it once.
    };

    virtual void registerChannel(const Channel& channel) = 0;
    virtual void schedule(const Notice& notice) = 0;
    virtual void cancelAll() = 0;
    virtual const std::vector<Notice>& scheduled() const = 0;
};

/// Asks the player for what the app may not do unasked.
class Permissions : public Service {
public:
    NESTED_ENUM(ePermission, Notifications, Camera);

    virtual void request(ePermission permission, std::function<void(bool isGranted)> done) = 0;
};

/// What the app store knows of newer versions of the app.
class Updates : public Service {
public:
    struct Info {
        bool isAvailable = false;
        int versionCode = 0;
        std::string version;
    };

    /// None when the store could not be asked.
    virtual void check(std::function<void(std::optional<Info>)> done) = 0;
};

/// The player's account with the device's games service.
class SignIn : public Service {
public:
    struct User {
        std::string id, name, imageUrl;
    };

    virtual void authenticate(std::function<void(bool isSuccess, const std::string& error)> done) = 0;
    /// None until a sign-in has succeeded.
    virtual const std::optional<User>& user() const = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
    virtual void reportProgress(const std::string& achievementId, double progress, Done done) = 0;
    virtual void reportScore(const std::string& board, std::int64_t score, Done done) = 0;
};

/// Saved games that the games service keeps away from the device.
class SavedGames : public Service {
public:
    struct Metadata {
        std::string name;
        std::string description; ///< Empty for a game that was never committed.
        std::int64_t playedTicks = 0;
    };

    /// None on failure. Of two devices' versions the longer played one is kept.
    virtual void open(const std::string& name, std::function<void(std::optional<Metadata>)> done) = 0;
    /// None on failure; no bytes for a game that was never committed.
    virtual void read(const std::string& name, std::function<void(std::optional<std::string> bytes)> done) = 0;
    virtual void commit(const Metadata& metadata, std::string bytes, Done done) = 0;
};

/// Counts named events.
class Analytics : public Service {
public:
    virtual void start(Done done) = 0;
    virtual void logEvent(const std::string& name, const std::string& parameter = {},
                          const std::string& value = {}) = 0;
};

/// The vibration motor.
class Haptics : public Service {
public:
    NESTED_ENUM(ePattern, Selection, Success, Warning, Failure, Light, Medium, Heavy);

    virtual void start() = 0;
    virtual void play(ePattern pattern) = 0;
    virtual void release() = 0;
};

/// Hands links and files to the device's other apps, never through a shell.
class Links : public Service {
public:
    /// A web page, a store page or a "mailto:" draft.
    virtual void open(const std::string& url) = 0;
    virtual void shareImage(const std::filesystem::path& file, const std::string& title, const std::string& text) = 0;
};

/// The language and region that the device is set to.
class Locale : public Service {
public:
    struct Info {
        std::string language; ///< ISO 639-1: "ja". Older systems still say "in" for Indonesian.
        std::string country;  ///< ISO 3166-1: "JP". May be empty.
        std::string script;   ///< ISO 15924: "Hant". Usually empty.
    };

    virtual Info current() const = 0;
};

/// What else is on the device. A query that the system refuses throws.
class System : public Service {
public:
    /// The system's name, on a phone with its API level after a "-".
    virtual std::string description() const = 0;
    virtual bool canLaunch(const std::string& packageId) const = 0;
    /// Every file that the gallery lists, whatever its format.
    virtual std::vector<std::filesystem::path> galleryFiles() const = 0;
};

/// Whether the device is online, and downloads.
class Network : public Service {
public:
    struct Answer {
        std::string bytes;
        std::string error; ///< Empty on success.
    };

    virtual bool isReachable() const = 0;
    virtual void fetch(const std::string& url, std::function<void(Answer)> done) = 0;
};

} // namespace platform
