/*
 * Saves and restores the player's data through the device's saved games, under a Google login.
 * `save`, `load` and `getSavedDataTime` all pass through `openGame`, which stops early on a
 * missing connection or login, and continue in callbacks once the game is open. `CloudDataParser`
 * produces and applies the data with the cipher given to `initialize`, which therefore has to come
 * first. The time of a save travels as the description of the saved game.
 */
#include "data/device/SocialCloud.h"

#include "data/save/CloudDataParser.h"
#include "framework/core/SystemHelper.h"
#include "framework/time/DateTime.h"
#include "platform/Device.h"

namespace CorvaneHelper {
namespace {

using platform::Device;
using eResult = SocialCloud::eResult;
using Metadata = platform::SavedGames::Metadata;

void answer(const SocialCloud::Callback& callback, eResult result)
{
    if (callback)
        callback(result);
}

/// Answers the callback itself when the saved game cannot be opened.
void openGame(eResult validity, const std::string& filename, SocialCloud::Callback callback,
              std::function<void(Metadata)> onOpened)
{
    if (validity != eResult::SUCCESS)
        return answer(callback, validity);
    // The callbacks are captured by copy, so they remain usable if the answer comes after this
    // function has returned.
    Device::savedGames().open(filename, [callback, onOpened](std::optional<Metadata> game) {
        if (game)
            onOpened(std::move(*game));
        else
            answer(callback, eResult::FAIL);
    });
}

} // namespace

Ptr<SocialCloud> SocialCloud::create()
{
    return makePtr<GoogleCloud>();
}

void SocialCloud::initialize(std::string filename, Crypto crypto)
{
    m_filename = std::move(filename);
    m_crypto = std::move(crypto);
}

eResult SocialCloud::isValid() const
{
    // The connection is checked first, so a player who is both offline and logged out is told
    // about the connection.
    if (!SystemHelper::isInternetReachable())
        return eResult::INTERNET_REACHABLE;
    return isLoggedIn() ? eResult::SUCCESS : eResult::NOT_LOGIN;
}

std::int64_t SocialCloud::getPlayedTime()
{
    // This is the current clock time in ticks, not a length of play. `save` stores it as the
    // played time of the game.
    return DateTime::now().ticks();
}

std::string SocialCloud::getNowSavedTimeString()
{
    // `getSavedDataTime` hands this text back as it was stored, without parsing it.
    return DateTime::now().toString("MMM dd, yyyy(H:mm:ss)");
}

bool GoogleCloud::isLoggedIn() const
{
    return SocialHelper::instance()->isLoggedIn(eSocialMedia::Google);
}

void GoogleCloud::login(bool isDownloadProfile, LoginCallback callback)
{
    SocialHelper::instance()->login(eSocialMedia::Google, isDownloadProfile, std::move(callback));
}

void GoogleCloud::save(Callback callback)
{
    // The lambda holds its own copy of the cipher and does not capture `this`, so it does not
    // depend on the object still existing when the game opens.
    openGame(isValid(), m_filename, callback, [crypto = m_crypto, callback](Metadata game) {
        game.playedTicks = getPlayedTime();
        game.description = getNowSavedTimeString();
        Logx::trace("saveGame totalPlayTime {0}, new {1}", game.playedTicks, game.description);
        // The data is gathered only now, so it reflects the state after the game was opened, not
        // that at the call of `save`.
        Device::savedGames().commit(game, CloudDataParser::getData(crypto), [callback](bool isSuccess) {
            Logx::trace("saveGameCallback {0}", isSuccess);
            answer(callback, isSuccess ? eResult::SUCCESS : eResult::FAIL);
        });
    });
}

void GoogleCloud::load(Callback callback)
{
    openGame(isValid(), m_filename, callback, [crypto = m_crypto, callback](const Metadata& game) {
        Device::savedGames().read(game.name, [crypto, callback](const std::optional<std::string>& bytes) {
            Logx::trace("loadGameCallback status {0}", bytes.has_value());
            // The parser runs only if bytes were read. A failed read and data that could not be
            // applied both end as `FAIL`.
            const bool isRestored = bytes && CloudDataParser::setData(*bytes, crypto);
            answer(callback, isRestored ? eResult::SUCCESS : eResult::FAIL);
        });
    });
}

void GoogleCloud::getSavedDataTime(std::function<void(const std::string&)> callback)
{
    openGame(
        isValid(), m_filename, [callback](eResult) { callback({}); },
        [callback](const Metadata& game) {
            Logx::trace("getSavedDateTime Description {0}", game.description);
            callback(game.description);
        });
}

} // namespace CorvaneHelper
