#include "engine/Input.h"
namespace engine::Input {
void EndFrame() {}
} // namespace engine::Input
