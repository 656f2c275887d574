/*
 * Builds paths below the program's and the player's folders, and lists, reads and writes whole
 * files. Empty arguments are reported through Logx::check. File errors do not leave these
 * functions as exceptions: they are passed to Logx::exception, and the caller sees a shorter list,
 * nullopt or false.
 */
#include "data/FileHelper.h"

#include "engine/core/Assets.h"
#include "framework/core/Logx.h"
#include "platform/Device.h"

#include <fstream>

namespace CorvaneHelper {
namespace {

namespace fs = std::filesystem;

std::string pathIn(const fs::path& folder, std::string_view filename)
{
    Logx::check(!filename.empty(), "filename is null or empty");
    // `filename` should be relative, since joining an absolute path with `/` discards the folder.
    return (folder / filename).string();
}

void checkPath(const std::string& path)
{
    Logx::check(!path.empty(), "path is null or empty");
}

} // namespace

std::string FileHelper::combine(std::string_view path1, std::string_view path2)
{
    Logx::check(!path1.empty(), "path1 is null or empty");
    Logx::check(!path2.empty(), "path2 is null or empty");
    // Joining with an empty second part would add a trailing separator, so path1 is returned as it
    // is.
    return path2.empty() ? std::string(path1) : (fs::path(path1) / path2).string();
}

std::string FileHelper::makeDataPath(std::string_view filename)
{
    return pathIn(Assets::programFolder() / "assets", filename);
}

std::string FileHelper::makeProjectPath(std::string_view filename)
{
    return pathIn(Assets::programFolder(), filename);
}

std::string FileHelper::makePersistentDataPath(std::string_view filename)
{
    return pathIn(platform::Device::dataFolder(), filename);
}

std::vector<std::string> FileHelper::getFiles(const std::string& path, bool withoutExtension,
                                              const std::set<std::string>& exceptExtentions)
{
    checkPath(path);
    std::vector<std::string> names;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            const fs::path& file = entry.path();
            // extension() includes the dot, so the excluded set must hold entries such as ".txt".
            // Only the last extension is cut: "a.tar.gz" gives "a.tar".
            if (entry.is_regular_file() && !exceptExtentions.contains(file.extension().string()))
                names.push_back((withoutExtension ? file.stem() : file.filename()).string());
        }
    } catch (const fs::filesystem_error& failure) {
        Logx::exception(failure);
    }
    // The iterator's order is unspecified. Sorting compares characters, so "10" comes before "2".
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> FileHelper::readStream(const std::string& path)
{
    checkPath(path);
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream, so the kind of file is checked as well. An
    // empty file is no error and gives an empty text.
    if (std::error_code ignored; !file || !fs::is_regular_file(path, ignored)) {
        Logx::exception(std::runtime_error("Cannot read " + path));
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = std::move(content).str();
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    return text;
}

bool FileHelper::writeStream(const std::string& path, std::string_view data)
{
    checkPath(path);
    Logx::check(!data.empty(), "data is null or empty");
    std::ofstream file(path, std::ios::binary);
    file << data;
    // Closing flushes what is still buffered, so a full disk may show only now; fail() must be
    // asked afterwards. It also covers a file that could not be opened.
    file.close();
    if (file.fail())
        Logx::exception(std::runtime_error("Cannot write " + path));
    return !file.fail();
}

} // namespace CorvaneHelper
