#pragma once

#include "platform/Services.h"
#include "platform/desktop/StandIn.h"

namespace platform {

/// Keeps the list of scheduled notices and shows none.
class LocalNotifications final : public Notifications, public StandIn {
public:
    LocalNotifications() : StandIn("notifications", {"fail"}) {}

    void registerChannel(const Channel& channel) override { record("registerChannel " + channel.id); }
    void schedule(const Notice& notice) override;
    void cancelAll() override;
    const std::vector<Notice>& scheduled() const override { return m_scheduled; }

private:
    std::vector<Notice> m_scheduled;
};

/// Grants whatever is asked.
class LocalPermissions final : public Permissions, public StandIn {
public:
    LocalPermissions() : StandIn("permissions", {"fail"}) {}

    void request(ePermission permission, std::function<void(bool isGranted)> done) override;
};

/// A desktop has no motor: the pulses are only recorded.
class LocalHaptics final : public Haptics, public StandIn {
public:
    LocalHaptics() : StandIn("haptics", {"fail"}) {}

    void start() override { record("start"); }
    void play(ePattern pattern) override;
    void release() override { record("release"); }
};

/// Records links; after `joinDesktop` it also hands web and mail links to the desktop's programs.
class LocalLinks final : public Links, public StandIn {
public:
    LocalLinks() : StandIn("links", {"fail"}) {}

    void joinDesktop() { m_opensPrograms = true; }
    void open(const std::string& url) override;
    void shareImage(const std::filesystem::path& file, const std::string& title, const std::string& text) override;

private:
    bool m_opensPrograms = false;
};

/// American English, until it is told a tag such as "ja-JP" or takes the desktop's.
class LocalLocale final : public Locale, public StandIn {
public:
    LocalLocale() : StandIn("locale", {}) {}

    void joinDesktop();
    void tell(std::string_view tag) override;
    Info current() const override;

private:
    Info m_info{"en", "US"};
};

/// A device with no app but this one, whose gallery is the data folder, where screen shots go.
class LocalSystem final : public System, public StandIn {
public:
    LocalSystem() : StandIn("system", {"fail"}) {}

    std::string description() const override;
    bool canLaunch(const std::string& packageId) const override;
    std::vector<std::filesystem::path> galleryFiles() const override;

private:
    void query(std::string call) const;
};

/// Online unless told "fail". Nothing here touches a network.
class LocalNetwork final : public Network, public StandIn {
public:
    LocalNetwork() : StandIn("network", {"fail"}) {}

    bool isReachable() const override { return !isTold("fail"); }
    /// Nothing leaves the machine: an address is answered with the asset web/<its last part>.
    void fetch(const std::string& url, std::function<void(Answer)> done) override;
};

} // namespace platform
