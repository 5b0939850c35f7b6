/*
 * Maps resource paths to builder functions and turns a path into a live object hierarchy.
 * Instantiating creates a root, poses it and hands it to the builder, all between BeginBuild and
 * EndBuild of the current engine.
 */
#include "engine/Templates.h"

#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::Templates {

namespace {
// Templates are code, registered once per process like stored assets.
std::unordered_map<std::string, Builder>& Registry() {
    static std::unordered_map<std::string, Builder> registry;
    return registry;
}
} // namespace

// Registering a path again replaces its builder.
void Register(const std::string& path, Builder builder) { Registry()[path] = std::move(builder); }

bool Has(const std::string& path) { return Registry().count(path) != 0; }

GameObject* Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Debug::LogError("Template '" + path + "' is not registered.");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    // The root is named after the last path segment: "props/Crate" gives "Crate".
    size_t slash = path.find_last_of('/');
    engine.BeginBuild();
    GameObject& root = engine.CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
    root.transform().SetLocalPosition(position);
    root.transform().SetLocalRotation(rotation);
    // Runs a copy, so a builder that registers templates itself cannot invalidate or replace the
    // function being executed.
    Builder builder = it->second;
    builder(root);
    engine.EndBuild();
    return &root;
}

GameObject* Instantiate(const std::string& path, Transform* parent) {
    return Instantiate(path, Vector3(0.f), Quat::Identity(), parent);
}

} // namespace engine::Templates
