#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the geometry its object's MeshRenderer draws. Meshes are shared: many
// cars may draw one body mesh.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : sharedMesh(std::move(m)) {}

    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace engine
