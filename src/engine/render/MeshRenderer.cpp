/*
 * Gives a renderer a private first material the first time one is asked for. The flag tells
 * whether the first slot is already a private copy; assigning a shared material clears it, so the
 * next request clones again.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
    else sharedMaterials.front() = std::move(m);
    ownsFirstMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::make_shared<Material>());
        ownsFirstMaterial_ = true;
    }
    if (!ownsFirstMaterial_) {
        // An empty pointer in the slot is replaced by a default material, so there is an object to
        // return.
        auto copy = sharedMaterials.front() ? sharedMaterials.front()->Clone() : std::make_shared<Material>();
        copy->name += " (Instance)";
        sharedMaterials.front() = std::move(copy);
        ownsFirstMaterial_ = true;
    }
    return *sharedMaterials.front();
}

} // namespace engine
