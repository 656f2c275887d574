/*
 * Splits text, makes random ids, checks mail addresses and leads out of the app through links. The
 * mail and market functions only build a URL; all of them end in openUrl, which hands it to the
 * device.
 */
#include "framework/core/SystemHelper.h"

#include "framework/core/Uuid.h"
#include "platform/Device.h"

namespace CorvaneHelper::SystemHelper {

namespace {

/// Whether every label of the name is one that a name server could hold.
bool isValidDomain(std::string_view domain)
{
    constexpr std::ptrdiff_t longestLabel = 63;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter counts once.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    // One closing dot is accepted: "a.com." is checked as "a.com", but "a.com.." keeps an empty
    // last label and fails.
    domain.remove_suffix(domain.ends_with('.') ? 1 : 0);
    // Tested before the split, because fsplit logs an error for an empty text.
    if (domain.empty())
        return false;
    const std::vector<std::string> labels = fsplit(domain, '.');
    return labels.size() > 1 && std::ranges::all_of(labels, [&](const std::string& label) {
               return !label.empty() && std::ranges::count_if(label, startsCharacter) <= longestLabel;
           });
}

std::string appTitle()
{
    return formatText("{0}({1})", platform::Device::app().productName, platform::Device::app().version);
}

} // namespace

std::vector<std::string> fsplit(std::string_view src, char delim)
{
    // The view points at the parameter, which outlives the call; the pieces returned are copies.
    return fsplit(src, std::string_view(&delim, 1));
}

std::vector<std::string> fsplit(std::string_view src, std::string_view delim)
{
    return fsplit(src, std::vector<std::string_view>{delim});
}

std::vector<std::string> fsplit(std::string_view src, const std::vector<std::string_view>& delims)
{
    // These checks only log. An empty text still gives one empty piece, and an empty delimiter
    // list gives the whole text.
    Logx::check(!src.empty(), "src is null");
    Logx::check(!delims.empty(), "delims is null");

    // A delimiter that is missing from the rest never comes back, so each is used up before the next is tried.
    std::vector<std::string> pieces;
    for (const std::string_view delim : delims) {
        // An empty delimiter would be found at 0 again and again without shortening src, and the
        // loop would never end.
        if (!Logx::check(!delim.empty(), "delim is null"))
            continue;
        // With "," listed before ";", "a;b,c" gives "a;b" and then "c": the ";" is already behind
        // when its turn comes.
        for (std::size_t at = src.find(delim); at != src.npos; at = src.find(delim)) {
            pieces.emplace_back(src.substr(0, at));
            src.remove_prefix(at + delim.size());
        }
    }
    pieces.emplace_back(src);
    return pieces;
}

std::string getNewUuid()
{
    std::string text = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& c : text) {
        if (c == 'x')
            c = "0123456789abcdef"[Random::game().range(0, 16)];
    }
    return text;
}

std::string getNewUuid2(int length, bool isUpper)
{
    // The clamp keeps the length within the 12 characters generated: 2 gives 4, and 20 gives 12.
    // Upper-casing can make two of them alike, as with "a" and "A".
    std::string text = UUID::generateString().substr(0, std::clamp(length, 4, 12));
    if (isUpper)
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string listToString(const std::vector<int>& list)
{
    return fmt::format("{}", fmt::join(list, ", "));
}

bool isValidEmail(std::string_view text)
{
    const std::size_t at = text.find('@');
    return at != 0 && std::ranges::count(text, '@') == 1 && text.find_first_of(" \t\n\v\f\r") == text.npos
        && isValidDomain(text.substr(at + 1));
}

bool isInternetReachable()
{
    return platform::Device::network().isReachable();
}

void openUrl(const std::string& url)
{
    platform::Device::links().open(url);
}

void openMarket(std::string_view packageName)
{
    openUrl("market://details?id=" + Mail::escapeUrl(packageName));
}

void sendExceptionMail(std::string_view body, std::string_view mailAddress, std::string_view data)
{
    Mail::send(mailAddress, appTitle() + " exception", body, data);
}

void sendHelpMail(std::string_view mailAddress, std::string_view data)
{
    // The title comes first and the user writes below it; any data follows after a further blank
    // line.
    Mail::send(mailAddress, "", appTitle() + "\n\n", data);
}

} // namespace CorvaneHelper::SystemHelper

namespace CorvaneHelper::Mail {

void send(std::string_view mailto, std::string_view subject, std::string_view body, std::string_view bodyData)
{
    const std::string text = bodyData.empty() ? std::string(body) : formatText("{0}\n\n{1}", body, bodyData);
    // Subject and text are escaped because a raw "&" or line break in them would cut the query
    // short or spoil it. The address goes in as given.
    SystemHelper::openUrl(formatText("mailto:{0}?subject={1}&body={2}", mailto, escapeUrl(subject), escapeUrl(text)));
}

std::string escapeUrl(std::string_view text)
{
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
    // The unsigned cast keeps bytes above 127 from being formatted as negative numbers.
    for (const char c : text) {
        if (plain.find(c) != plain.npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace CorvaneHelper::Mail
