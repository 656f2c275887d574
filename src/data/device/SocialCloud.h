#pragma once

#include "data/Crypto.h"
#include "framework/device/SocialHelper.h"

namespace CorvaneHelper {

/// Writes the whole save to one saved game away from the device, and reads it back. An operation runs to its end even
/// if this object is dropped.
class SocialCloud {
public:
    /// `INTERNET_REACHABLE` means that there is no connection.
    NESTED_ENUM(eResult, SUCCESS, INTERNET_REACHABLE, NOT_LOGIN, FAIL);
    using Callback = std::function<void(eResult)>;

    static Ptr<SocialCloud> create();
    virtual ~SocialCloud() = default;

    void initialize(std::string filename, Crypto crypto);
    /// `SUCCESS` if a save or load can be tried now, otherwise why not.
    eResult isValid() const;

    virtual bool isLoggedIn() const = 0;
    virtual void login(bool isDownloadProfile, LoginCallback callback) = 0;
    virtual void save(Callback callback) = 0;
    /// Anything but `SUCCESS` leaves the game as it was.
    virtual void load(Callback callback) = 0;
    /// Empty when there is no save, or it cannot be reached.
    virtual void getSavedDataTime(std::function<void(const std::string&)> callback) = 0;

    /// The clock's ticks, so that the service, which keeps the longest played game, keeps the newest.
    static std::int64_t getPlayedTime();
    /// "Dec 18, 2026(9:05:07)".
    static std::string getNowSavedTimeString();

protected:
    std::string m_filename;
    Crypto m_crypto;
};

/// The cloud save of the device's games service.
class GoogleCloud final : public SocialCloud {
public:
    bool isLoggedIn() const override;
    void login(bool isDownloadProfile, LoginCallback callback) override;
    void save(Callback callback) override;
    void load(Callback callback) override;
    void getSavedDataTime(std::function<void(const std::string&)> callback) override;
};

} // namespace CorvaneHelper
