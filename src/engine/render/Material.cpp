/*
 * Reads materials from YAML and stores their colours, numbers and textures by name. A material
 * comes from a file, from keys written in place or from code; the first two go through
 * readShared(), which marks the result as shared, and copy() gives one that is not. The getters
 * answer with a default for a name that is not stored.
 */
#include "engine/render/Material.h"

#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 10> colorNames{"_BaseColor", "_Color", "_EmissionColor", "_Sea",   "_Land",
                                                      "_Peak",      "_Cloud", "_Atmosphere",    "_Waste", "_Scar"};
constexpr std::array<std::string_view, 9> numberNames{"_Tiling",  "_ScrollX", "_ScrollY",  "_Fresnel",   "_Width",
                                                      "_Healing", "_Seed",    "_SeaLevel", "_CloudCover"};

// Searches from the front and gives null for an unknown name. The pointer is good only until an
// entry is added, as the vector may then move.
template <class Entries>
auto* lookUp(Entries& entries, std::string_view name)
{
    const auto found = std::ranges::find_if(entries, [name](const auto& entry) { return entry.first == name; });
    return found == entries.end() ? nullptr : &found->second;
}

template <class T>
void store(std::vector<std::pair<std::string, T>>& entries, std::string_view name, T value)
{
    // Replacing an entry that exists keeps each name unique, which matters as lookUp() stops at
    // the first match.
    if (T* entry = lookUp(entries, name))
        *entry = std::move(value);
    else
        entries.emplace_back(name, std::move(value));
}

} // namespace

Material::Material(eShader shader) : m_shader(shader)
{
    // Set here, so that even a material read without this key has it.
    setColor("_BaseColor", {});
}

Ptr<Material> Material::find(std::string_view path)
{
    static AssetCache<Material> cache;
    return cache.get(path, [&]() -> Ptr<Material> {
        const std::optional<Value> source = Assets::readYaml(fmt::format("materials/{}.yaml", path));
        return source ? readShared(*source) : nullptr;
    });
}

Ptr<Material> Material::readShared(const Value& source)
{
    const auto material = makePtr<Material>();
    material->m_isShared = true;
    ReadContext context(ReadContext::eUnknownFields::Refuse);
    // Only the listed names are accepted, so a misspelt key fails instead of being passed over.
    for (const auto& [key, value] : source.asMap()) {
        if (key == "shader")
            material->m_shader = readAs<eShader>(value, context);
        else if (key == "blend")
            material->m_blend = readAs<eBlend>(value, context);
        else if (key == "_BaseMap")
            material->setTexture(key, readAs<Ptr<Texture>>(value, context));
        else if (std::ranges::count(colorNames, key))
            material->setColor(key, readAs<Color>(value, context));
        else if (std::ranges::count(numberNames, key))
            material->setNumber(key, readAs<float>(value, context));
        else
            value.fail("a material has no property '" + key + "'");
    }
    return material;
}

Ptr<Material> Material::standard()
{
    // An empty map leaves the constructor's shader, the opaque blend and the base colour as they
    // are.
    static const Ptr<Material> material = readShared(Value(Value::Map{}));
    return material;
}

Ptr<Material> Material::copy() const
{
    const auto material = makePtr<Material>(*this);
    // The copy takes over the flag with everything else, so it has to be cleared.
    material->m_isShared = false;
    return material;
}

bool Material::has(std::string_view name) const
{
    // A texture stored as null counts as present, although texture() answers null for it.
    return lookUp(m_colors, name) || lookUp(m_numbers, name) || lookUp(m_textures, name);
}

Color Material::color(std::string_view name, Color missing) const
{
    const Color* color = lookUp(m_colors, name);
    return color ? *color : missing;
}

void Material::setColor(std::string_view name, Color color)
{
    store(m_colors, name, color);
}

float Material::number(std::string_view name, float missing) const
{
    const float* number = lookUp(m_numbers, name);
    return number ? *number : missing;
}

void Material::setNumber(std::string_view name, float number)
{
    store(m_numbers, name, number);
}

Ptr<Texture> Material::texture(std::string_view name) const
{
    const Ptr<Texture>* texture = lookUp(m_textures, name);
    return texture ? *texture : nullptr;
}

void Material::setTexture(std::string_view name, Ptr<Texture> texture)
{
    store(m_textures, name, std::move(texture));
}

void Codec<Ptr<Material>>::read(const Value& value, Ptr<Material>& field, ReadContext& context)
{
    // Null means no material, a map holds the keys themselves and text is a path. An unknown path
    // fails here, where find() alone answers null.
    if (value.isNull())
        field = nullptr;
    else if (value.isMap())
        field = context.shared<Material>(value, [&] { return Material::readShared(value); });
    else if (!(field = Material::find(value.asText())))
        value.fail("there is no material '" + value.asText() + "'");
}

} // namespace engine
