/*
 * Switches the logo's object on or off to match each advert, and registers it only when it is
 * shown.
 */
#include "ads/native/NativeUIAdChoice.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Ombra_Library::NET::Native_custom {

void NativeUIAdChoice::Setup(const NativeAd& nativeAd, NativeManager& nativeManager) {
    if (!img) return;
    // Set both ways, so a logo left on by an earlier advert is hidden again.
    img->gameObject().SetActive(nativeAd.parts.hasAdChoices);
    if (nativeAd.parts.hasAdChoices) nativeManager.RegisterWidget(img->gameObject());
}

} // namespace Ombra_Library::NET::Native_custom
