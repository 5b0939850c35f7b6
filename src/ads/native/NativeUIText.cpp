/*
 * Runs the setup the text parts share, asking the subclass for the widget, the advert's text and,
 * only if that is empty, the fallback.
 */
#include "ads/native/NativeUIText.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeManager.h"
#include "engine/ui/Text.h"

namespace Ombra_Library::NET::Native_custom {

void NativeUIText::Setup(const NativeAd& nativeAd, NativeManager& nativeManager) {
    engine::ui::Text* text = Widget();
    // A part with no widget is skipped whole, registration included.
    if (!text) return;
    const std::string& part = Part(nativeAd);
    if (part.empty()) {
        text->SetText(Fallback());
        return;
    }
    text->SetText(part);
    nativeManager.RegisterWidget(text->gameObject());
}

} // namespace Ombra_Library::NET::Native_custom
