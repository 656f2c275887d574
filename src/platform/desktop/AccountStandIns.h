#pragma once

#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/desktop/StandIn.h"

namespace platform {

/// Signs everybody in as "Player".
class LocalSignIn final : public SignIn, public StandIn {
public:
    LocalSignIn() : StandIn("sign-in", {"fail"}) {}

    void tell(std::string_view outcome) override;
    void authenticate(std::function<void(bool isSuccess, const std::string& error)> done) override;
    const std::optional<User>& user() const override { return m_user; }
    void showLeaderboards() override { record("showLeaderboards"); }
    void showAchievements() override { record("showAchievements"); }
    void reportProgress(const std::string& achievementId, double progress, Done done) override;
    void reportScore(const std::string& board, std::int64_t score, Done done) override;

private:
    void acknowledge(Done done);

    std::optional<User> m_user;
};

/// Keeps saved games in `vault`, a store of their own, so that they outlast a wiped save.
class LocalSavedGames final : public SavedGames, public StandIn {
public:
    explicit LocalSavedGames(Preferences& vault)
        : StandIn("saved-games", {"fail", "transfer-fail", "damaged"})
        , m_vault(vault)
    {
    }

    void open(const std::string& name, std::function<void(std::optional<Metadata>)> done) override;
    void read(const std::string& name, std::function<void(std::optional<std::string> bytes)> done) override;
    void commit(const Metadata& metadata, std::string bytes, Done done) override;

private:
    bool canTransfer() const { return !isTold("fail") && !isTold("transfer-fail"); }
    bool write(const Metadata& metadata, const std::string& bytes);

    Preferences& m_vault;
};

/// Says that the app is up to date, or offers the next version when told "available".
class LocalUpdates final : public Updates, public StandIn {
public:
    LocalUpdates() : StandIn("updates", {"fail", "available"}) {}

    void check(std::function<void(std::optional<Info>)> done) override;
};

/// Keeps the events in its record of calls and sends them nowhere.
class LocalAnalytics final : public Analytics, public StandIn {
public:
    LocalAnalytics() : StandIn("analytics", {"fail"}) {}

    void start(Done done) override;
    void logEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
};

} // namespace platform
