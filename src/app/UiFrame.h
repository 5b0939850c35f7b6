#pragma once
#include "platform/gl/Renderer.h"

namespace engine::ui {
struct DrawList;
class UiSystem;
} // namespace engine::ui

namespace app {

// Gathers this frame's UI: the canvases' draw list and the atlas bitmaps it samples.
void BuildUiFrame(engine::ui::UiSystem& ui, engine::ui::DrawList& list, platform::gl::UiAtlases& atlases, int width, int height);

} // namespace app
