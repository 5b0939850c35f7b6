#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with its materials, one per
// sub-mesh (this engine's meshes have one, so the first material is used).
// Disabling the renderer hides the object without touching its behaviour.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> m) { sharedMaterials.push_back(std::move(m)); }

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;

    // The first shared material (null when there is none).
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }
    void SetSharedMaterial(std::shared_ptr<Material> m);

    // This renderer's own copy of its first material, made on first use, so a
    // change affects this object only (shared materials change every user).
    Material& material();

private:
    bool ownsFirstMaterial_ = false;
};

} // namespace engine
