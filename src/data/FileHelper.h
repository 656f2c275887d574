#pragma once

#include "data/JsonHelper.h"
#include "engine/core/Log.h"

#include <set>

namespace CorvaneHelper {

/// Paths below the app's folders, and whole text files. A failure is logged, never thrown.
class FileHelper {
public:
    /// A rooted second path replaces the first.
    static std::string combine(std::string_view path1, std::string_view path2);
    /// In the folder of the program's own assets.
    static std::string makeDataPath(std::string_view filename);
    /// One above that.
    static std::string makeProjectPath(std::string_view filename);
    /// In the folder that holds the save.
    static std::string makePersistentDataPath(std::string_view filename);

    /// The names of the files directly in a folder, sorted. The extensions to skip are given with their dot.
    static std::vector<std::string> getFiles(const std::string& path, bool withoutExtension,
                                             const std::set<std::string>& exceptExtentions = {});

    static std::optional<std::string> readStream(const std::string& path);
    /// Returns whether the file was written.
    static bool writeStream(const std::string& path, std::string_view data);

    template <class T>
    static bool writeJson(const std::string& path, const T& record, bool isPrettyPrint = false)
    {
        return writeStream(path, JsonHelper::toJson(record, Crypto::empty(), isPrettyPrint));
    }

    template <class T>
    static std::optional<T> readJson(const std::string& path)
    {
        std::optional<T> record;
        if (const std::optional<std::string> text = readStream(path))
            guarded([&] { record = JsonHelper::fromJson<T>(*text); });
        return record;
    }
};

} // namespace CorvaneHelper
