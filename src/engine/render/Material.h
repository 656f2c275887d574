#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

ENUM(eShader, Lit, Unlit, Planet, Outline);
ENUM(eBlend, Opaque, Alpha, Additive);

/// How a mesh is drawn: a shader with named colours, floats and textures. docs/models.md lists the names.
class Material {
public:
    /// materials/<path>.yaml; none when there is no such file.
    static Ptr<Material> find(std::string_view path);
    /// A material that many renderers may hold; each takes a copy before it hands it out to be changed.
    static Ptr<Material> readShared(const Value& source);
    /// Lit, opaque and white; shared.
    static Ptr<Material> standard();

    explicit Material(eShader shader = eShader::Lit);

    bool isShared() const { return m_isShared; }
    Ptr<Material> copy() const;
    eShader shader() const { return m_shader; }
    eBlend blend() const { return m_blend; }

    /// Every material has "_BaseColor".
    bool has(std::string_view name) const;
    Color color(std::string_view name, Color missing = {}) const;
    void setColor(std::string_view name, Color color);
    float number(std::string_view name, float missing = 0) const;
    void setNumber(std::string_view name, float number);
    Ptr<Texture> texture(std::string_view name) const;
    void setTexture(std::string_view name, Ptr<Texture> texture);
    /// "_BaseColor" times "_Color".
    Color tint() const { return color("_BaseColor") * color("_Color"); }
    Ptr<Texture> mainTexture() const { return texture("_BaseMap"); }
    void setMainTexture(Ptr<Texture> texture) { setTexture("_BaseMap", std::move(texture)); }

private:
    template <class T>
    using Named = std::vector<std::pair<std::string, T>>;

    eShader m_shader;
    eBlend m_blend = eBlend::Opaque;
    bool m_isShared = false;
    Named<Color> m_colors;
    Named<float> m_numbers;
    Named<Ptr<Texture>> m_textures;
};

/// A material's path, or its keys written in place.
template <>
struct Codec<Ptr<Material>> {
    static void read(const Value& value, Ptr<Material>& field, ReadContext& context);
};

} // namespace engine
