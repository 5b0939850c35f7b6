/*
 * Copies the colour picker's current value into a UI graphic's colour, finding the graphic on
 * first need and keeping it.
 */
#include "garage/UIColorWidget.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "garage/MyColorPicker.h"

namespace game {

void UIColorWidget::OnColorChange() {
    if (!target) target = GetComponent<engine::ui::Graphic>();
    if (MyColorPicker* picker = MyColorPicker::Instance(); picker && target) target->color = picker->Value();
}

} // namespace game
