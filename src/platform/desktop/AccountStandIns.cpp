/*
 * Answers sign-in, saved-game, update and analytics requests on the desktop without a remote
 * service. Requests are recorded at once, while their answers go through `later` and so come after
 * the call has returned. The outcome set by `tell` is mostly read when the answer is made, so a
 * change between request and answer still counts. Saved games are kept as entries of one key-value
 * store.
 */
#include "platform/desktop/AccountStandIns.h"

#include "platform/Device.h"

#include <fmt/format.h>

#include <charconv>

namespace platform {
namespace {

// One game takes three entries: a game named "slot" has "saved-game/slot/description",
// "saved-game/slot/played" and "saved-game/slot/bytes".
std::string gameKey(const std::string& name, std::string_view part)
{
    return fmt::format("saved-game/{}/{}", name, part);
}

} // namespace

void LocalSignIn::tell(std::string_view outcome)
{
    // The base goes first: it throws on an unknown outcome, which leaves the user signed in, and
    // `isTold` below needs the new outcome. Going back to "ok" does not restore the user; that
    // takes another `authenticate`.
    StandIn::tell(outcome);
    if (isTold("fail"))
        m_user.reset();
}

void LocalSignIn::authenticate(std::function<void(bool, const std::string&)> done)
{
    record("authenticate");
    later([this, done = std::move(done)] {
        if (isTold("fail"))
            return done(false, "the games service is unavailable");
        m_user = User{.id = "local-player", .name = "Player"};
        done(true, {});
    });
}

void LocalSignIn::reportProgress(const std::string& achievementId, double progress, Done done)
{
    record(fmt::format("reportProgress {} {}", achievementId, progress));
    acknowledge(std::move(done));
}

void LocalSignIn::reportScore(const std::string& board, std::int64_t score, Done done)
{
    record(fmt::format("reportScore {} {}", board, score));
    acknowledge(std::move(done));
}

void LocalSignIn::acknowledge(Done done)
{
    // Success means that a user is signed in when the answer comes, not when the report was made.
    if (done)
        later([this, done = std::move(done)] { done(m_user.has_value()); });
}

void LocalSavedGames::open(const std::string& name, std::function<void(std::optional<Metadata>)> done)
{
    record("open " + name);
    later([this, name, done = std::move(done)] {
        if (isTold("fail"))
            return done(std::nullopt);
        Metadata metadata{name, m_vault.getText(gameKey(name, "description"))};
        const std::string played = m_vault.getText(gameKey(name, "played"));
        // The ticks are stored as text because an entry has no 64-bit integer. For a game never
        // committed the text is empty, so nothing is parsed and `playedTicks` stays 0.
        std::from_chars(played.data(), played.data() + played.size(), metadata.playedTicks);
        done(metadata);
    });
}

void LocalSavedGames::read(const std::string& name, std::function<void(std::optional<std::string>)> done)
{
    record("read " + name);
    later([this, name, done = std::move(done)] {
        if (!canTransfer())
            return done(std::nullopt);
        std::string bytes = m_vault.getText(gameKey(name, "bytes"));
        // Cuts only the copy that is handed out, 9 bytes to 4 for example; the stored game stays
        // whole.
        if (isTold("damaged"))
            bytes.resize(bytes.size() / 2);
        done(std::move(bytes));
    });
}

void LocalSavedGames::commit(const Metadata& metadata, std::string bytes, Done done)
{
    record("commit " + metadata.name);
    later([this, metadata, bytes = std::move(bytes), done = std::move(done)] {
        done(canTransfer() && write(metadata, bytes));
    });
}

bool LocalSavedGames::write(const Metadata& metadata, const std::string& bytes)
{
    try {
        // One commit for all three, so a failed write cannot leave new bytes beside an old
        // description or time.
        m_vault.commit({{gameKey(metadata.name, "description"), metadata.description},
                        {gameKey(metadata.name, "played"), std::to_string(metadata.playedTicks)},
                        {gameKey(metadata.name, "bytes"), bytes}});
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

void LocalUpdates::check(std::function<void(std::optional<Info>)> done)
{
    record("check");
    later([this, done = std::move(done)] {
        // Told "available", an app at version 1.2 with code 7 hears of 1.2.1 with code 8.
        const AppInfo& app = Device::app();
        if (isTold("fail"))
            done(std::nullopt);
        else if (isTold("available"))
            done(Info{true, app.versionCode + 1, app.version + ".1"});
        else
            done(Info{false, app.versionCode, app.version});
    });
}

void LocalAnalytics::start(Done done)
{
    record("start");
    later([this, done = std::move(done)] { done(!isTold("fail")); });
}

void LocalAnalytics::logEvent(const std::string& name, const std::string& parameter, const std::string& value)
{
    record(parameter.empty() ? "logEvent " + name : fmt::format("logEvent {} {}={}", name, parameter, value));
}

} // namespace platform
