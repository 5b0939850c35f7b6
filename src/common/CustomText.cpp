/*
 * Sets a label's text and resizes its box horizontally to match. Widgets are looked up on the
 * first call and kept, so later calls skip the search.
 */
#include "common/CustomText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void CustomText::Initialized() {
    if (initialized) return;
    // A text widget assigned beforehand wins over the search.
    if (!text) text = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    if (!rectTransform) rectTransform = GetComponent<engine::ui::RectTransform>();
    initialized = true;
}

void CustomText::SetText(std::string_view value) {
    Initialized();
    if (!text) {
        engine::Debug::LogWarning("CustomText on '" + gameObject().name() + "' has no text widget.");
        return;
    }
    // The text must change first, because preferredWidth is read from it next.
    text->SetText(value);
    if (rectTransform)
        rectTransform->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, text->preferredWidth() + maginLeftRight);
}

} // namespace game
