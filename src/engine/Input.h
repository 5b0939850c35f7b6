#pragma once
namespace engine::Input {
// Clears the per-frame down/up edges; called by the engine at the end of each frame.
void EndFrame();
} // namespace engine::Input
