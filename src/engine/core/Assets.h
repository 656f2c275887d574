#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace engine {

/// The files shipped with the program, by their path below an asset folder ("sprites/Icons/Gold.svg").
class Assets {
public:
    /// The folder that holds the running program.
    static std::filesystem::path programFolder();

    /// Searched before the generated and the hand-written assets beside the program.
    static void addFolder(const std::filesystem::path& folder);
    /// An asset that exists in memory only and hides a file of that path.
    static void addText(const std::string& path, std::string text);
    /// Forgets what `addFolder` and `addText` brought.
    static void reset();
    /// Rises whenever the above change which assets there are.
    static int revision();

    static bool exists(std::string_view path);
    static std::optional<std::string> readText(std::string_view path);
    /// None for a missing file; throws `DataError` for a malformed one.
    static std::optional<Value> readYaml(std::string_view path);
    /// Every asset below `folder` that ends in `extension`, sorted, without either: "Icons/Gold".
    static std::vector<std::string> list(std::string_view folder, std::string_view extension);
};

/// Keeps the assets of one kind by path, so that each is loaded once. A missing one is looked for again.
template <class T>
class AssetCache {
public:
    template <class Load>
    Ptr<T> get(std::string_view path, Load load)
    {
        if (m_revision != Assets::revision()) {
            m_assets.clear();
            m_revision = Assets::revision();
        }
        if (const auto found = m_assets.find(path); found != m_assets.end())
            return found->second;
        Ptr<T> asset = load();
        if (asset)
            m_assets.emplace(path, asset);
        return asset;
    }

private:
    std::map<std::string, Ptr<T>, std::less<>> m_assets;
    int m_revision = 0;
};

/// The named colours and styles of theme.yaml.
class Theme {
public:
    /// The entry `name` of a section such as "colors" or "text"; null when there is none.
    static const Value* find(std::string_view section, std::string_view name);
    /// A theme colour's name, or anything that `Color::parse` takes.
    static std::optional<Color> color(std::string_view text);
};

} // namespace engine
