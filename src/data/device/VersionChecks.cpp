/*
 * Asks the store about updates in two independent ways. One takes a version code from the device's
 * update service, the other downloads the app's store page and cuts the version text out of it.
 * Both answer false at once without a connection, so a callback can run before `check` returns.
 * Both also leave marks in the player preferences, which keep the same version from being
 * announced again and again. Asking whether a version was already checked is what writes the mark.
 */
#include "data/device/VersionChecks.h"

#include "data/PlayerPrefsHelper.h"
#include "engine/core/Time.h"
#include "framework/core/SystemHelper.h"
#include "framework/text/StringHelper.h"
#include "platform/Device.h"

namespace CorvaneHelper {
namespace {

using platform::Device;

// A missing answer ends the test before `isAlreadyCheck` runs, so a failed request leaves no mark
// and the next one starts afresh.
bool isOffered(const std::optional<platform::Updates::Info>& info)
{
    Logx::trace("AppUpdate Info Operation IsSuccessful {0}", info.has_value());
    if (!info || AndroidAppUpdateHelper::isAlreadyCheck(info->versionCode))
        return false;
    Logx::trace("AppUpdate UpdateAvailable : {0}", info->isAvailable);
    return info->isAvailable;
}

/// Where the mark begins. Throws when it is not there.
std::size_t findMark(std::string_view text, std::string_view mark)
{
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos)
        throw std::runtime_error(formatText("The store's page has no '{0}'", mark));
    return at;
}

/// The version stands in the inner of two elements of the class "htlgb".
std::string readStoreVersion(std::string_view page)
{
    // Each step narrows the view, so every offset counts from the start of what is left. Take
    // `Current Version</div><span class="htlgb"><div class="htlgb">1.2.3</div>`: the first skip
    // passes the outer class name, the second the inner one and its closing quote, the third the
    // `>`, and the cut at `<` leaves "1.2.3".
    page = page.substr(findMark(page, "Current Version"));
    // The second element must begin within 100 characters of the first, which keeps the search
    // from wandering into a later part of the page.
    page = page.substr(findMark(page, "htlgb") + 5, 100);
    page = page.substr(findMark(page, "htlgb") + 6);
    page = page.substr(findMark(page, ">") + 1);
    return std::string(StringHelper::trim(page.substr(0, findMark(page, "<"))));
}

// Calls the callback exactly once on each path. A page that cannot be read passes on the
// exception's text, which includes the range error of `substr` when the page breaks off early.
void judgeStorePage(std::string_view page, int maxCheckCount, const AndroidVersionChecker::Callback& callback)
{
    std::string version;
    try {
        version = readStoreVersion(page);
    } catch (const std::exception& failure) {
        return callback(false, failure.what());
    }
    Logx::trace("play store version {0}", version);

    // The text becomes a key beside the save records, so it must never be able to name one.
    const bool isVersion = !version.empty() && version.find_first_not_of("0123456789.") == std::string::npos;
    // The text is tested first because `isAlreadyCheck` writes to the preferences under that very
    // text.
    if (!isVersion || AndroidVersionChecker::isAlreadyCheck(maxCheckCount, version))
        return callback(false, {});
    Logx::trace("client version curVersion {0}", Device::app().version);
    // Compared as text, not as numbers, so "1.2" and "1.2.0" count as different.
    const bool isNewer = version != Device::app().version;
    callback(isNewer, isNewer ? version : std::string());
}

// Polls once a frame until the answer arrives or the time is up. The callback is held by value
// because the routine outlives the call that started it.
Routine coCheckStorePage(int maxCheckCount, int timeOut, AndroidVersionChecker::Callback callback)
{
    // Shared, because this routine may have ended before the answer comes.
    const auto answer = makePtr<std::optional<platform::Network::Answer>>();
    Device::network().fetch("https://store.example/apps/en/" + Device::app().packageId,
                            [answer](platform::Network::Answer given) { *answer = std::move(given); });
    // Unscaled time keeps the limit in real seconds when the game is slowed or paused. A `timeOut`
    // of zero or less waits for as long as it takes.
    for (float waited = 0; !answer->has_value() && (timeOut <= 0 || waited < timeOut); waited += Time::unscaledDelta())
        co_await nextFrame();

    // After a timeout the page is empty and the error is set, so the answer takes the same path as
    // a failed download. An answer that comes later only fills the shared slot.
    const auto [page, error] = answer->value_or(platform::Network::Answer{.error = "timed out"});
    if (error.empty()) {
        judgeStorePage(page, maxCheckCount, callback);
    } else {
        Logx::trace("client version check error : {0}", error);
        callback(false, {});
    }
}

} // namespace

void AndroidAppUpdateHelper::check(Component& host, std::function<void(bool)> callback)
{
    if (!SystemHelper::isInternetReachable())
        return callback(false);
    // `bound` ties the answer to the host, so the callback may use the host without testing
    // whether it still exists.
    Device::updates().check(
        host.bound([callback = std::move(callback)](const std::optional<platform::Updates::Info>& info) {
            callback(isOffered(info));
        }));
}

// Has a side effect: the first call for a code stores the mark, and later calls find it. The
// package name and the code are both part of the key, so each new code starts unmarked.
bool AndroidAppUpdateHelper::isAlreadyCheck(int versionCode)
{
    const std::string key = formatText("AppUpdate {0}_VersionCode{1}", Device::app().packageId, versionCode);
    if (PlayerPrefsHelper::instance()->hasKey(key)) {
        Logx::trace("AppUpdate isAlreadyChecked versionCode {0}", versionCode);
        return true;
    }
    PlayerPrefsHelper::instance()->setInt(key, 1);
    return false;
}

void AndroidVersionChecker::check(Component& host, int maxCheckCount, int timeOut, Callback callback)
{
    if (SystemHelper::isInternetReachable())
        host.startRoutine(coCheckStorePage(maxCheckCount, timeOut, std::move(callback)));
    else
        callback(false, {});
}

// Every call counts. With a `maxCheckCount` of 3, the first three calls for "1.2.3" return false
// and the fourth returns true.
bool AndroidVersionChecker::isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion)
{
    return !PlayerPrefsHelper::instance()->incInt(playStoreVersion, maxCheckCount);
}

} // namespace CorvaneHelper
