/*
 * Stands in for a phone's services on a desktop, so that the game runs the same calls without a
 * device. Calls are noted through `record`, and `isTold("fail")` then selects the unhappy outcome
 * where a service has one. Answers that a caller waits for go through `later` with the caller's
 * callback. Links can also raise a screen of their own in place of the app that a phone would
 * switch to. The locale differs from the rest: what it is told is itself the answer, parsed into
 * language, script and country.
 */
#include "platform/desktop/SystemStandIns.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "platform/Device.h"

#include <SDL_error.h>
#include <SDL_locale.h>
#include <SDL_misc.h>
#include <SDL_platform.h>
#include <fmt/format.h>
#include <vector>

namespace platform {

void LocalNotifications::schedule(const Notice& notice)
{
    // The call is recorded even when it is told to fail; a failed notice is then missing from
    // `scheduled()`.
    record("schedule " + notice.text);
    if (!isTold("fail"))
        m_scheduled.push_back(notice);
}

void LocalNotifications::cancelAll()
{
    record("cancelAll");
    m_scheduled.clear();
}

void LocalPermissions::request(ePermission permission, std::function<void(bool)> done)
{
    record("request " + engine::enumName(permission));
    // The outcome is read inside the callback, so what counts is the instruction in force when the
    // answer arrives. `fetch` settles its answer at the call instead.
    later([this, done = std::move(done)] { done(!isTold("fail")); });
}

void LocalHaptics::play(ePattern pattern)
{
    // Here the check comes first: a failed pulse leaves no record at all.
    if (!isTold("fail"))
        record("play " + engine::enumName(pattern));
}

void LocalLinks::open(const std::string& url)
{
    record("open " + url);
    // The addressee is what stands between the scheme and a question mark: in
    // "mailto:me?subject=Hi" the mark is at 9, so 9 - 7 = 2 characters from 7 on give "me".
    // Without a mark, `npos` less 7 is still longer than any address, and `substr` stops at the
    // end.
    constexpr std::string_view mailScheme = "mailto:";
    const bool isMail = url.starts_with(mailScheme);
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (isTold("fail"))
        return engine::Log::warning("Cannot open the link: no app takes it");
    // A program that does not open only earns a warning; the panel below is shown either way.
    if (m_opensPrograms && (isWeb || isMail) && SDL_OpenURL(url.c_str()) != 0)
        engine::Log::warning(fmt::format("Cannot open the link: {}", SDL_GetError()));
    // What a phone would switch to, with the page or the addressee.
    if (isWeb)
        showScreen("Device/BrowserPanel", [] {}, url);
    else if (isMail)
        showScreen("Device/MailPanel", [] {}, url.substr(mailScheme.size(), url.find('?') - mailScheme.size()));
}

void LocalLinks::shareImage(const std::filesystem::path& file, const std::string& title, const std::string& /*text*/)
{
    record(fmt::format("shareImage {} {}", file.filename().string(), title));
}

void LocalLocale::joinDesktop()
{
    // SDL hands over one allocation, freed as a whole by `SDL_free`. The list ends with an entry
    // whose language is null, so an empty list fails the second check and the former locale stays.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (preferred && preferred->language)
        m_info = {preferred->language, preferred->country ? preferred->country : "", ""};
}

void LocalLocale::tell(std::string_view tag)
{
    // "ok" restores the default and "fail" leaves every part empty, as on a device that reports
    // nothing.
    if (tag == "ok" || tag == "fail") {
        m_info = tag == "ok" ? Info{"en", "US"} : Info{};
        return;
    }
    // language[-Script][-REGION], as a device reports it: "zh-Hant-HK", "pt_BR", "in".
    std::vector<std::string_view> parts;
    // "zh-Hant-HK" splits into "zh", "Hant" and "HK". The last part has no separator after it, so
    // its length comes from `npos` and `substr` cuts it at the end. Even an empty tag yields one
    // part, so `parts[0]` exists.
    for (std::size_t start = 0;;) {
        const std::size_t dash = tag.find_first_of("-_", start);
        parts.push_back(tag.substr(start, dash - start));
        if (dash == std::string_view::npos)
            break;
        start = dash + 1;
    }
    // Only its four characters tell a script from a region: "zh-Hant" sets a script and no
    // country, "pt_BR" a country and no script.
    const bool hasScript = parts.size() > 1 && parts[1].size() == 4;
    if (parts[0].size() != 2 || parts.size() > 3 || (parts.size() == 3 && !hasScript))
        throw std::invalid_argument(
            fmt::format("locale has no outcome '{}'; it knows ok, fail and tags like ja-JP or zh-Hant-HK", tag));
    m_info = {std::string(parts[0]), "", hasScript ? std::string(parts[1]) : ""};
    if (parts.size() > (hasScript ? 2u : 1u))
        m_info.country = parts.back();
}

Locale::Info LocalLocale::current() const
{
    record("current");
    return m_info;
}

std::string LocalSystem::description() const
{
    return SDL_GetPlatform();
}

bool LocalSystem::canLaunch(const std::string& packageId) const
{
    query("canLaunch " + packageId);
    return packageId == Device::app().packageId;
}

std::vector<std::filesystem::path> LocalSystem::galleryFiles() const
{
    query("galleryFiles");
    // A directory iterator promises no order, so the sort makes the result repeatable.
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(Device::dataFolder()), {});
    std::ranges::sort(files);
    return files;
}

void LocalSystem::query(std::string call) const
{
    // Recording comes before the throw, so a refused query can still be seen in the record.
    record(std::move(call));
    if (isTold("fail"))
        throw std::runtime_error("the system refused the query");
}

void LocalNetwork::fetch(const std::string& url, std::function<void(Answer)> done)
{
    record("fetch " + url);
    // An address ending in "/list.json" reads web/list.json. Without a slash, `npos + 1` wraps to
    // 0 and the whole text is the name.
    const std::optional<std::string> bytes = engine::Assets::readText("web/" + url.substr(url.rfind('/') + 1));
    Answer answer;
    if (isReachable() && bytes)
        answer.bytes = *bytes;
    else
        answer.error = isReachable() ? "not found" : "no connection";
    later([answer, done = std::move(done)] { done(answer); });
}

} // namespace platform
