/*
 * Calls OnColorChange on each change of the shared picker, from Start until OnDestroy; with no
 * picker at Start, nothing is subscribed.
 */
#include "garage/ColorPickerListener.h"

#include "garage/MyColorPicker.h"

namespace game {

void ColorPickerListener::Start() {
    if (MyColorPicker* picker = MyColorPicker::Instance()) listener_ = picker->onChange.AddListener([this] { OnColorChange(); });
}

void ColorPickerListener::OnDestroy() {
    if (MyColorPicker* picker = MyColorPicker::Instance(); picker && listener_) picker->onChange.RemoveListener(listener_);
}

} // namespace game
