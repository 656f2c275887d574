#pragma once

#include "engine/scene/Template.h"
#include "framework/core/Singleton.h"

#include <map>

namespace engine {
class Material;
class Sprite;
class Texture;
} // namespace engine

namespace CorvaneHelper {

/// Nodes that are kept for a while under a key.
class TempInstanceBuffer {
public:
    /// A key that is taken keeps its node.
    void add(const std::string& key, Ref<Node> obj);
    template <class T>
    Ref<T> get(const std::string& key) const
    {
        const Ref<Node> obj = findOrWarn(key, "get");
        return obj ? obj->find<T>() : nullptr;
    }
    void destroy(const std::string& key);
    Ref<Node> find(const std::string& key) const;
    bool exist(const std::string& key) const { return m_buffers.contains(key); }
    void active(const std::string& key, bool isActive);

private:
    Ref<Node> findOrWarn(const std::string& key, std::string_view operation) const;

    std::map<std::string, Ref<Node>> m_buffers;
};

/// Loads templates, sprites, materials and textures by path, and keeps what it loaded for the whole run.
class ResourceHelper : public MonoSingleton<ResourceHelper> {
public:
    /// What an asset class's `find` gives: `Ptr<Sprite>`, `Ptr<const Template>`.
    template <class R>
    using Asset = decltype(R::find(std::string_view()));

    void describe(Fields& fields) override;

    // These three keep nothing, and give none without a word for a missing asset.
    static Ptr<Sprite> loadSprite(std::string_view resPath);
    static Ptr<Material> loadMaterial(std::string_view resPath);
    static Ptr<Texture> loadTexture(std::string_view resPath);

    /// A missing asset is logged. One path holds one asset: asked for as another class, it gives none.
    template <class R>
    Asset<R> load(std::string_view resPath)
    {
        if (const auto cached = m_resourcePools.find(resPath); cached != m_resourcePools.end()) {
            const auto* asset = std::any_cast<Asset<R>>(&cached->second);
            return asset ? *asset : nullptr;
        }
        const Asset<R> asset = R::find(resPath);
        if (Logx::check(asset != nullptr, "Failed loadObject(), {0} is not found", resPath))
            m_resourcePools.emplace(resPath, asset);
        return asset;
    }

    /// Calls back inside this call for a path that is loaded, and otherwise on the next frame.
    template <class R>
    void asyncLoad(const std::string& resPath, std::function<void(Asset<R>)> callback)
    {
        whenLoadable(resPath, [=, this] { callback(load<R>(resPath)); });
    }

    /// A new copy of the template, as its root's component of class `R`, or as its root for `Node`.
    template <class R>
    Ref<R> instantiate(std::string_view resPath, Ref<Node> parent = nullptr)
    {
        const Ref<Node> root = instantiateRoot(resPath, parent);
        if constexpr (std::same_as<R, Node>)
            return root;
        else
            return root ? root->find<R>() : nullptr;
    }

    template <class R>
    void instantiateAsync(const std::string& resPath, std::function<void(Ref<R>)> callback)
    {
        if (Logx::check(callback != nullptr, "callback is null"))
            whenLoadable(resPath, [=, this] { callback(instantiate<R>(resPath)); });
    }

    /// From the atlases, or else by its path.
    Ptr<Sprite> getSprite(std::string_view resPath);
    Ptr<Sprite> getSpriteInAtlas(std::string_view spriteName) const;

    TempInstanceBuffer& tempInstanceBuffer() { return m_tempInstanceBuffer; }

private:
    Ref<Node> instantiateRoot(std::string_view resPath, Ref<Node> parent);
    void whenLoadable(const std::string& resPath, std::function<void()> finish);

    /// An atlas is a folder below assets/sprites, whose sprites are then found by their names alone.
    std::vector<std::string> m_spriteAtlas;
    std::map<std::string, std::any, std::less<>> m_resourcePools;
    std::map<std::string, Ptr<Sprite>, std::less<>> m_spritePools;
    TempInstanceBuffer m_tempInstanceBuffer;
};

} // namespace CorvaneHelper
