#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// How a surface is drawn: a shader name and named properties. Colours and vectors
// share one store, as shaders see both as four floats.
//
// Shader names the renderer knows:
//   "Standard"     lit; "_Color" x "_MainTex" x vertex colour
//   "Scenery"      Standard, further tinted by the vector "_echoRGBA"
//   "Paint"        Standard, further tinted by "_MainColor1" (bike bodies)
//   "Unlit"        no lighting, fogged
//   "Sky"          no lighting, no fog
//   "Transparent"  lit, alpha blended after the opaque surfaces
//   "Particles/Additive", "Particles/Alpha"  billboards
// An unknown name draws as "Standard".
class Material {
public:
    explicit Material(std::string shader = "Standard");
    Material(std::string shader, const Color& c) : Material(std::move(shader)) { SetColor("_Color", c); }

    std::string name;
    std::string shaderName;
    int renderQueue = -1; // -1: from the shader (2000 opaque, 3000 transparent)

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    void SetColor(std::string_view property, const Color& c);
    // A property never set reads as (0, 0, 0, 0), except "_Color", white from creation.
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& v);
    Vector4 GetVector(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> t);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    // Null when the vector was never set (the renderer's default then applies).
    const Vector4* FindVector(std::string_view property) const;

    bool transparent() const;
    int effectiveRenderQueue() const { return renderQueue >= 0 ? renderQueue : (transparent() ? 3000 : 2000); }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Table = std::unordered_map<std::string, V, Hash, std::equal_to<>>;
    Table<Vector4> vectors_;
    Table<float> floats_;
    Table<std::shared_ptr<Texture2D>> textures_;
};

} // namespace engine
