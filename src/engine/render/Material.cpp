/*
 * Keeps a shader name and the values set for it, in separate maps for vectors, floats and
 * textures. Colours are stored as vectors, so SetColor and SetVector on one name write the same
 * entry. Getters give zero or null for an unset name; FindVector tells an unset vector from a zero
 * one.
 */
#include "engine/render/Material.h"

namespace engine {

// Without this entry GetColor would give a new material transparent black.
Material::Material(std::string shader) : shaderName(std::move(shader)) { SetColor("_Color", Color::White()); }

void Material::SetColor(std::string_view property, const Color& c) { SetVector(property, {c.r, c.g, c.b, c.a}); }

Color Material::GetColor(std::string_view property) const {
    Vector4 v = GetVector(property);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(std::string_view property, const Vector4& v) {
    // Overwrites in place, so only a name's first use builds a string key.
    if (auto it = vectors_.find(property); it != vectors_.end()) it->second = v;
    else vectors_.emplace(std::string(property), v);
}

Vector4 Material::GetVector(std::string_view property) const {
    const Vector4* v = FindVector(property);
    return v ? *v : Vector4(0.f);
}

const Vector4* Material::FindVector(std::string_view property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? nullptr : &it->second;
}

void Material::SetFloat(std::string_view property, float v) {
    if (auto it = floats_.find(property); it != floats_.end()) it->second = v;
    else floats_.emplace(std::string(property), v);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> t) {
    // A null texture is stored like any other, so HasProperty then answers true while GetTexture
    // gives null.
    if (auto it = textures_.find(property); it != textures_.end()) it->second = std::move(t);
    else textures_.emplace(std::string(property), std::move(t));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return vectors_.find(property) != vectors_.end() || floats_.find(property) != floats_.end() ||
           textures_.find(property) != textures_.end();
}

// rfind from position 0 can match only at the start, which makes it a prefix test.
bool Material::transparent() const { return shaderName == "Transparent" || shaderName.rfind("Particles/", 0) == 0; }

} // namespace engine
