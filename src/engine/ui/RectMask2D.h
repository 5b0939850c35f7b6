#pragma once
#include "engine/Component.h"

namespace engine::ui {

// Clips everything below this object to its rectangle (the screen-aligned
// bounds of it), for drawing and for touches alike: put one on a scroll view's viewport.
class RectMask2D : public Component {};

} // namespace engine::ui
