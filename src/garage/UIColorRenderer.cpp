/*
 * Copies the colour picker's current value into a renderer's material at each change, and does
 * nothing without a picker or renderer.
 */
#include "garage/UIColorRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "garage/MyColorPicker.h"

namespace game {

void UIColorRenderer::OnColorChange() {
    if (!target) target = GetComponent<engine::MeshRenderer>();
    if (MyColorPicker* picker = MyColorPicker::Instance(); picker && target) target->material().SetColor(picker->Value());
}

} // namespace game
