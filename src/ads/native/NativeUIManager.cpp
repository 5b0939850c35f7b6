/*
 * Passes an advert, or the news that it is gone, to each part of the layout, skipping empty
 * entries.
 */
#include "ads/native/NativeUIManager.h"

#include "ads/native/NativeUIBase.h"
#include "engine/GameObject.h"

namespace Ombra_Library::NET::Native_custom {

void NativeUIManager::Display(const NativeAd* nativeAd, NativeManager& nativeManager) {
    if (!nativeAd) {
        // The parts are not reset here; they keep their content while hidden.
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    for (NativeUIBase* element : elements) {
        if (!element) continue;
        // Set first, since the parts read their defaults through it.
        element->layout = this;
        element->Setup(*nativeAd, nativeManager);
    }
}

void NativeUIManager::SetDefaultWhenDestroy() {
    for (NativeUIBase* element : elements) {
        if (!element) continue;
        element->layout = this;
        element->SetDefaultWhenDestroy();
    }
}

} // namespace Ombra_Library::NET::Native_custom
