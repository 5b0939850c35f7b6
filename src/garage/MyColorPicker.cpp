/*
 * Turns a thumb position over the spectrum picture into a colour. Pointer events store the
 * pointer, move the thumb to it, sample the spectrum there and pass the result to SetValue, which
 * notifies listeners if the colour changed. Setting a value directly does not move the thumb, so
 * the next press or drag samples from the thumb again.
 */
#include "garage/MyColorPicker.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
engine::Ref<MyColorPicker>& Current() {
    static engine::Ref<MyColorPicker> current;
    return current;
}
} // namespace

MyColorPicker* MyColorPicker::Instance() {
    if (!Current().get()) Current() = engine::Ref<MyColorPicker>(engine::FindObjectOfType<MyColorPicker>(true));
    return Current().get();
}

bool MyColorPicker::SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // One step of an 8-bit channel is about 0.0039, squared 0.000015, so even that counts as a
    // different colour.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void MyColorPicker::SetValue(const engine::Color& value) {
    if (SameColor(value, mValue_)) return;
    mValue_ = value;
    // The value is stored before the event, so listeners read the new colour, and one that sets
    // the same colour again ends at the check above. A change made while inactive is not announced
    // later.
    if (isActiveAndEnabled()) onChange.Invoke();
}

void MyColorPicker::Start() {
    if (auto* rect = GetComponent<engine::ui::RectTransform>(); rect && (width <= 0.f || height <= 0.f)) {
        width = rect->rect().width;
        height = rect->rect().height;
    }
    // The colour under the thumb replaces a value set before the start, provided there is a
    // spectrum and a size.
    SetValue(GetColor());
}

void MyColorPicker::OnDestroy() {
    // Another picker's destruction leaves the remembered one in place.
    if (Current().get() == this) Current().reset();
}

engine::Color MyColorPicker::GetColor() const {
    if (!spectrum || width <= 0.f || height <= 0.f) return mValue_;
    const engine::Vector2 at = GetThumbPosition();
    // The thumb is measured from the centre, the picture from its corner: at x = 50 on a width of
    // 200 this samples (50 + 100) / 200 = 0.75.
    return spectrum->GetPixelBilinear((at.x + width * 0.5f) / width, (at.y + height * 0.5f) / height);
}

engine::Vector2 MyColorPicker::GetThumbPosition() const { return thumb ? thumb->localPosition() : engine::Vector2{0.f}; }

void MyColorPicker::SetThumbPosition(engine::Vector2 position) {
    if (thumb) thumb->SetLocalPosition(position);
    SetValue(GetColor());
}

void MyColorPicker::OnPress(bool pressed) {
    if (!pressed) return;
    MoveThumbToPointer();
    SetValue(GetColor());
}

void MyColorPicker::OnDrag(engine::Vector2 /*delta*/) {
    MoveThumbToPointer();
    SetValue(GetColor());
}

void MyColorPicker::OnPointerDown(engine::ui::PointerEventData& e) {
    pointer_ = e.position;
    hasPointer_ = true;
    OnPress(true);
}

void MyColorPicker::OnPointerUp(engine::ui::PointerEventData& e) {
    pointer_ = e.position;
    OnPress(false);
}

void MyColorPicker::OnDrag(engine::ui::PointerEventData& e) {
    pointer_ = e.position;
    hasPointer_ = true;
    OnDrag(e.delta);
}

// The pointer, kept on the screen, in the picker's own space, kept on the picker.
void MyColorPicker::MoveThumbToPointer() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!thumb || !rect) return;
    // Until a press or drag event has supplied a position, a direct call of OnPress or OnDrag
    // follows the mouse.
    engine::Vector2 at = hasPointer_ ? pointer_ : engine::Input::mousePosition();
    at.x = engine::Mathf::Clamp(at.x, 0.f, static_cast<float>(engine::Screen::width()));
    at.y = engine::Mathf::Clamp(at.y, 0.f, static_cast<float>(engine::Screen::height()));
    engine::Vector2 local = rect->ScreenToLocal(at);
    // Keeps the sampling coordinates in GetColor within 0 to 1.
    local.x = engine::Mathf::Clamp(local.x, -width * 0.5f, width * 0.5f);
    local.y = engine::Mathf::Clamp(local.y, -height * 0.5f, height * 0.5f);
    thumb->SetLocalPosition(local);
}

} // namespace game
