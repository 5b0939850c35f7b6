#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

// Pictures made in code and asked for by resource path ("Textures/Glove/Glove 1"),
// as records name them: a scene builder registers how to paint each one, and the
// first Load paints it and keeps it for the whole process.
namespace engine::Textures {

using Painter = std::function<std::shared_ptr<Texture2D>()>;

// Registering a path again replaces its painter and forgets what it painted.
void Register(const std::string& path, Painter painter);
bool Has(const std::string& path);
// The picture for a path; null (with a warning) for a path nobody registered.
std::shared_ptr<Texture2D> Load(const std::string& path);

} // namespace engine::Textures
