/*
 * Answers questions about the device and compares version texts. The gallery and app queries catch
 * exceptions from the platform, log them and still return a plain result. System levels and
 * version pieces go through one lenient parser, so malformed text counts as 0 instead of raising
 * an error.
 */
#include "framework/device/DeviceHelpers.h"

#include "framework/core/SystemHelper.h"
#include "framework/text/StringHelper.h"
#include "platform/Device.h"

#include <charconv>

namespace CorvaneHelper {
namespace {

using platform::Device;

/// 0 for anything but a number.
int toNumber(std::string_view text)
{
    text = StringHelper::trim(text);
    int number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up, so "12a" gives 0. Empty text gives the initial 0, and so
    // does a number too large for an int, which `from_chars` does not store.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

bool isPicture(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    // `tolower` is undefined for negative values, which a plain char may hold for bytes outside
    // ASCII; hence the unsigned parameter.
    std::ranges::transform(extension, extension.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

/// A version text, split at "-beta".
struct Version {
    // A view into the text given to the constructor, so that text must outlive the `Version`.
    std::string_view base;
    std::optional<int> beta;

    explicit Version(std::string_view text)
    {
        constexpr std::string_view mark = "-beta";
        const std::size_t at = text.find(mark);
        base = text.substr(0, at);
        if (at != std::string_view::npos)
            beta = toNumber(text.substr(at + mark.size()));
    }

    /// A release follows all its betas.
    std::pair<bool, int> stage() const { return {!beta, beta.value_or(0)}; }

    /// Without zeros at the end, which say nothing.
    std::vector<int> numbers() const
    {
        std::vector<int> numbers;
        for (const std::string& piece : SystemHelper::fsplit(base, '.'))
            numbers.push_back(toNumber(piece));
        // The vectors are compared piece by piece and a longer one wins over its own beginning, so
        // {1, 2, 0} would otherwise come after {1, 2}.
        while (!numbers.empty() && numbers.back() == 0)
            numbers.pop_back();
        return numbers;
    }
};

} // namespace

std::vector<std::string> AndroidHelper::getAllGalleryImagePaths(int limit)
{
    std::vector<std::string> paths;
    try {
        for (const std::filesystem::path& file : Device::system().galleryFiles()) {
            if (isPicture(file) && (limit <= 0 || std::ssize(paths) < limit))
                paths.push_back("file:///" + file.string());
        }
    } catch (const std::exception& failure) {
        Logx::error(failure.what());
    }
    return paths;
}

int AndroidHelper::getApiLevel(std::string_view systemDescription)
{
    const std::size_t dash = systemDescription.find('-');
    // Takes at most three characters: "API-30 (x)" gives "30 ", which is trimmed and read as 30.
    return dash == std::string_view::npos ? 0 : toNumber(systemDescription.substr(dash + 1, 3));
}

int AndroidHelper::getApiLevel()
{
    return getApiLevel(Device::system().description());
}

bool AndroidHelper::isOreoOver()
{
    // Oreo begins at level 26. An unreadable level is 0 and so counts as older.
    return getApiLevel() > 25;
}

bool AndroidHelper::isAppInstalled(const std::string& packageName)
{
    if (!Logx::check(!packageName.empty(), "packageName is null or empty"))
        return false;
    try {
        return Device::system().canLaunch(packageName);
    } catch (const std::exception& failure) {
        Logx::error("exception {0}", failure.what());
        return false;
    }
}

int IosHelper::CompareVersions(std::string_view versionA, std::string_view versionB)
{
    const Version a(versionA), b(versionB);
    // "1.2-beta1" and "1.2" share a base, so the stages {false, 1} and {true, 0} decide and give
    // -1. "1.10" against "1.9" compares 10 with 9 as numbers and gives 1.
    const std::strong_ordering order = a.base == b.base ? a.stage() <=> b.stage() : a.numbers() <=> b.numbers();
    return (order > 0) - (order < 0);
}

void AndroidPermissions::check(std::function<void(bool)> callback)
{
    if (Logx::check(callback != nullptr, "callback is null"))
        Device::permissions().request(platform::Permissions::ePermission::Camera, std::move(callback));
}

} // namespace CorvaneHelper
