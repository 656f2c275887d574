/*
 * Resolves asset paths against texts held in memory first and then an ordered list of folders, and
 * returns the content as text or parsed YAML. The added folders and texts are file-level state
 * shared by all callers. Each change to them raises a revision number, which AssetCache compares
 * on its next lookup to drop what it loaded before. Theme lookups go through such a cache.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> addedFolders;
std::map<std::string, std::string, std::less<>> addedTexts;
int currentRevision = 0;

std::vector<fs::path> searchedFolders()
{
    // Reversed so that the folder added last wins: after adding A and then B, the order is B, A,
    // assets, source-assets.
    std::vector<fs::path> folders(addedFolders.rbegin(), addedFolders.rend());
    folders.push_back(Assets::programFolder() / "assets");
    folders.push_back(Assets::programFolder() / "source-assets");
    return folders;
}

std::optional<fs::path> locate(std::string_view path)
{
    for (const fs::path& folder : searchedFolders()) {
        // The error_code overload makes a missing or unreadable folder count as no match instead
        // of throwing.
        if (std::error_code ignored; fs::is_regular_file(folder / path, ignored))
            return folder / path;
    }
    return std::nullopt;
}

} // namespace

fs::path Assets::programFolder()
{
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

void Assets::addFolder(const fs::path& folder)
{
    addedFolders.push_back(folder);
    ++currentRevision;
}

void Assets::addText(const std::string& path, std::string text)
{
    addedTexts[path] = std::move(text);
    ++currentRevision;
}

void Assets::reset()
{
    // With nothing to forget, the revision stays put and caches keep what they have loaded.
    if (addedFolders.empty() && addedTexts.empty())
        return;
    addedFolders.clear();
    addedTexts.clear();
    ++currentRevision;
}

int Assets::revision()
{
    return currentRevision;
}

bool Assets::exists(std::string_view path)
{
    return addedTexts.contains(path) || locate(path);
}

std::optional<std::string> Assets::readText(std::string_view path)
{
    if (const auto added = addedTexts.find(path); added != addedTexts.end())
        return added->second;
    const std::optional<fs::path> file = locate(path);
    if (!file)
        return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    // A file that was located but cannot be opened is an error, so an empty result means only that
    // no such asset was found.
    if (!stream)
        throw DataError(file->string() + " cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::optional<Value> Assets::readYaml(std::string_view path)
{
    const std::optional<std::string> text = readText(path);
    return text ? std::optional(Value::parseYaml(*text, "assets/" + std::string(path))) : std::nullopt;
}

std::vector<std::string> Assets::list(std::string_view folder, std::string_view extension)
{
    // The slash keeps "Icons" from matching "IconsOld/Gold.svg".
    const std::string prefix = std::string(folder) + '/';
    // Sorts the names and merges an asset that occurs in several places.
    std::set<std::string> found;
    const auto consider = [&](const std::string& path) {
        if (path.starts_with(prefix) && path.ends_with(extension))
            found.insert(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
    };
    for (const auto& [path, text] : addedTexts)
        consider(path);
    for (const fs::path& root : searchedFolders()) {
        // With an error code, a folder that does not exist yields an end iterator, so the loop is
        // skipped.
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder))
            consider(entry.path().lexically_relative(root).generic_string());
    }
    return {found.begin(), found.end()};
}

const Value* Theme::find(std::string_view section, std::string_view name)
{
    static AssetCache<Value> cache;
    // A missing theme.yaml is stored as an empty map, because the cache does not keep null. The
    // pointer returned below leads into this cached tree, so do not hold it across a change of
    // revision.
    const Ptr<Value> theme =
        cache.get("theme", [] { return makePtr<Value>(Assets::readYaml("theme.yaml").value_or(Value(Value::Map()))); });
    const Value* entries = theme->find(section);
    return entries ? entries->find(name) : nullptr;
}

std::optional<Color> Theme::color(std::string_view text)
{
    const Value* named = text.starts_with('#') ? nullptr : find("colors", text);
    return Color::parse(named ? named->asText() : text);
}

} // namespace engine
