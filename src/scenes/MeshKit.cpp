/*
 * Merges placed parts into one shared mesh and hangs the result on a scene object. Add and Bar
 * turn a placement into a matrix and append the transformed part, returning the kit so calls can
 * be chained. Attach comes last, when the parts are in.
 */
#include "scenes/MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

MeshKit& MeshKit::Add(const engine::Mesh& part, const engine::Vector3& position, const engine::Vector3& euler,
                      const engine::Vector3& scale) {
    // Read right to left: scale, then turn, then move, so the position is not affected by the
    // scale or the angles.
    engine::Matrix4 m = glm::translate(engine::Matrix4(1.f), position) * glm::mat4_cast(engine::Quat::Euler(euler)) *
                        glm::scale(engine::Matrix4(1.f), scale);
    engine::MeshBuilder::Append(*mesh_, part, m);
    return *this;
}

MeshKit& MeshKit::Bar(const engine::Vector3& from, const engine::Vector3& to, float thickness, const engine::Color& color) {
    const engine::Vector3 along = to - from;
    const float length = glm::length(along);
    // Points that coincide add nothing, which also keeps the division by length below away from
    // zero.
    if (length <= 1e-5f) return *this;
    // A unit box stretched along its z, turned to look from `from` to `to`.
    const engine::Quaternion turn = engine::Quat::LookRotation(
        along / length, std::abs(along.y) > 0.99f * length ? engine::Vector3(0.f, 0.f, 1.f) : engine::Vector3(0.f, 1.f, 0.f));
    engine::Matrix4 m = glm::translate(engine::Matrix4(1.f), (from + to) * 0.5f) * glm::mat4_cast(turn) *
                        glm::scale(engine::Matrix4(1.f), {thickness, thickness, length});
    engine::MeshBuilder::Append(*mesh_, *engine::MeshBuilder::Box({1.f, 1.f, 1.f}, color), m);
    return *this;
}

engine::GameObject& MeshKit::Attach(const std::string& name, engine::Transform& parent,
                                    std::shared_ptr<engine::Material> material) const {
    mesh_->RecalculateBounds();
    engine::GameObject& go = engine::CreateGameObject(name, &parent);
    go.AddComponent<engine::MeshFilter>(mesh_);
    go.AddComponent<engine::MeshRenderer>(std::move(material));
    return go;
}

} // namespace game
