/*
 * Draws the advert's icon and registers it; a missing icon and a departing advert both lead to the
 * same default.
 */
#include "ads/native/NativeUIIcon.h"

#include "ads/AdPictures.h"
#include "ads/native/NativeAd.h"
#include "ads/native/NativeManager.h"
#include "ads/native/NativeUIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Ombra_Library::NET::Native_custom {

void NativeUIIcon::Setup(const NativeAd& nativeAd, NativeManager& nativeManager) {
    if (!img) return;
    const AdPicture icon = AdPictures::Of(nativeAd.parts.icon);
    // The looked-up picture is tested, not the name, so a name that yields no picture also gets
    // the default, unregistered.
    if (icon.empty()) {
        ShowDefault();
        return;
    }
    AdPictures::Apply(*img, icon, overlay);
    nativeManager.RegisterWidget(img->gameObject());
}

void NativeUIIcon::SetDefaultWhenDestroy() { ShowDefault(); }

void NativeUIIcon::ShowDefault() {
    // Checked again, because SetDefaultWhenDestroy comes here without passing Setup's check.
    if (!img) return;
    AdPictures::Apply(*img, layout ? AdPictures::Of(layout->defaultIcon) : AdPicture{}, overlay);
}

} // namespace Ombra_Library::NET::Native_custom
