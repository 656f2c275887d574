/*
 * Finds assets by path and keeps the loaded ones, so that later requests skip the search. Sprites
 * asked for through getSprite go through their own cache, then the atlas folders, then the general
 * load. The asynchronous calls share whenLoadable, which puts off an uncached load by a frame and
 * then runs it in one go. TempInstanceBuffer separately holds nodes under keys until they are
 * destroyed.
 */
#include "framework/resources/ResourceHelper.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace CorvaneHelper {

namespace {

// Hands the path back so that the check can sit inside the call that uses it.
std::string_view checked(std::string_view resPath)
{
    Logx::check(!resPath.empty(), "resPath is null or empty");
    return resPath;
}

Routine coAsyncLoad(std::function<void()> finish)
{
    co_await nextFrame();
    finish();
}

} // namespace

void TempInstanceBuffer::add(const std::string& key, Ref<Node> obj)
{
    Logx::check(!key.empty(), "Failed add temp instance buffer, key is null or empty");
    Logx::check(obj != nullptr, "Failed add temp instance buffer, obj is null, key {0}", key);
    // emplace leaves an existing entry alone; the refused node is neither stored nor destroyed
    // here.
    if (!m_buffers.emplace(key, obj).second)
        Logx::warn("Failed add temp instance buffer, obj is exist, key {0}", key);
}

void TempInstanceBuffer::destroy(const std::string& key)
{
    if (const Ref<Node> obj = findOrWarn(key, "destroy"))
        obj->destroy();
    m_buffers.erase(key);
}

Ref<Node> TempInstanceBuffer::find(const std::string& key) const
{
    return exist(key) ? m_buffers.at(key) : nullptr;
}

void TempInstanceBuffer::active(const std::string& key, bool isActive)
{
    Logx::check(!key.empty(), "key is null or empty");
    if (const Ref<Node> obj = find(key))
        obj->setActive(isActive);
}

// A key that holds a null node gets the same warning as a key that is absent.
Ref<Node> TempInstanceBuffer::findOrWarn(const std::string& key, std::string_view operation) const
{
    Logx::check(!key.empty(), "Failed {0} temp instance buffer, key is null or empty", operation);
    const Ref<Node> obj = find(key);
    if (!obj)
        Logx::warn("Failed {0} temp instance buffer, failed find object, key {1}", operation, key);
    return obj;
}

REGISTER_COMPONENT(ResourceHelper);

void ResourceHelper::describe(Fields& fields)
{
    MonoSingleton::describe(fields);
    fields("m_spriteAtlas", m_spriteAtlas);
}

Ptr<Sprite> ResourceHelper::loadSprite(std::string_view resPath)
{
    return Sprite::find(checked(resPath));
}

Ptr<Material> ResourceHelper::loadMaterial(std::string_view resPath)
{
    return Material::find(checked(resPath));
}

Ptr<Texture> ResourceHelper::loadTexture(std::string_view resPath)
{
    return Texture::find(checked(resPath));
}

// The cache key is the path as asked for, not the atlas path that matched. Misses are not cached,
// so a missing sprite is searched for again on each call.
Ptr<Sprite> ResourceHelper::getSprite(std::string_view resPath)
{
    if (const auto cached = m_spritePools.find(checked(resPath)); cached != m_spritePools.end())
        return cached->second;
    Ptr<Sprite> sprite = getSpriteInAtlas(resPath);
    if (!sprite)
        sprite = load<Sprite>(resPath);
    if (sprite)
        m_spritePools.emplace(resPath, sprite);
    return sprite;
}

Ptr<Sprite> ResourceHelper::getSpriteInAtlas(std::string_view spriteName) const
{
    // Atlases are tried in list order and the first match wins. With "ui" and "items", "coin" is
    // looked up as "ui/coin" and then "items/coin".
    for (const std::string& atlas : m_spriteAtlas) {
        if (Ptr<Sprite> sprite = Sprite::find(formatText("{0}/{1}", atlas, spriteName)))
            return sprite;
    }
    return nullptr;
}

Ref<Node> ResourceHelper::instantiateRoot(std::string_view resPath, Ref<Node> parent)
{
    // The template is cached by load, while each call makes a new node tree from it.
    const Ptr<const Template> source = load<Template>(checked(resPath));
    return source ? source->instantiate(parent) : nullptr;
}

void ResourceHelper::whenLoadable(const std::string& resPath, std::function<void()> finish)
{
    if (m_resourcePools.contains(resPath))
        finish();
    else
        startRoutine(coAsyncLoad(std::move(finish)));
}

} // namespace CorvaneHelper
