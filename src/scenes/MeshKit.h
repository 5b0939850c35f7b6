#pragma once
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace game {

// Gathers many low-poly parts into one mesh (one draw for a whole group of
// parts that share a material): each part is placed by a position, Euler
// angles in degrees and a scale.
class MeshKit {
public:
    explicit MeshKit(std::string name) : mesh_(std::make_shared<engine::Mesh>(std::move(name))) {}

    MeshKit& Add(const engine::Mesh& part, const engine::Vector3& position, const engine::Vector3& euler = {0.f, 0.f, 0.f},
                 const engine::Vector3& scale = {1.f, 1.f, 1.f});
    MeshKit& Add(const std::shared_ptr<engine::Mesh>& part, const engine::Vector3& position,
                 const engine::Vector3& euler = {0.f, 0.f, 0.f}, const engine::Vector3& scale = {1.f, 1.f, 1.f}) {
        return Add(*part, position, euler, scale);
    }
    // A box spanning two points: a tube or bar of the given thickness from `from` to `to`.
    MeshKit& Bar(const engine::Vector3& from, const engine::Vector3& to, float thickness, const engine::Color& color);

    bool empty() const { return mesh_->vertexCount() == 0; }
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
    // The gathered mesh on a new child object, drawn with `material`.
    engine::GameObject& Attach(const std::string& name, engine::Transform& parent,
                               std::shared_ptr<engine::Material> material) const;

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

} // namespace game
