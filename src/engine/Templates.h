#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Transform;

// Templates (prefabs): builder functions registered under a resource path.
// Instantiating one builds the whole hierarchy first and only then wakes its
// components, as loading a stored template would.
namespace Templates {
using Builder = std::function<void(GameObject& root)>;

void Register(const std::string& path, Builder builder);
bool Has(const std::string& path);
// Null (and an error in the log) for an unknown path.
GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
} // namespace Templates

} // namespace engine
