#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

/// Gives a settings class its one instance, read from the asset that has the class's name. A field that the asset
/// leaves out keeps its default.
template <class T>
struct SettingsAsset {
    static std::string assetPath() { return "settings/" + typeName(typeid(T)) + ".yaml"; }

    /// Empty while the asset is missing. Throws `DataError` for a malformed one.
    static Ptr<const T> instance()
    {
        static AssetCache<const T> cache;
        static const std::string path = assetPath();
        return cache.get(path, []() -> Ptr<const T> {
            const std::optional<Value> asset = Assets::readYaml(path);
            if (!asset)
                return nullptr;
            const Ptr<T> settings = makePtr<T>();
            fromValue(*asset, *settings, ReadContext::eUnknownFields::Refuse);
            return settings;
        });
    }
};

} // namespace CorvaneHelper
