/*
 * Feeds the shared text setup the advert's store name, or the layout's default store when that is
 * empty.
 */
#include "ads/native/NativeUIStore.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeUIManager.h"

namespace Ombra_Library::NET::Native_custom {

const std::string& NativeUIStore::Part(const NativeAd& nativeAd) const { return nativeAd.parts.store; }

const std::string& NativeUIStore::Fallback() const {
    static const std::string none;
    return layout ? layout->defaultStore : none;
}

} // namespace Ombra_Library::NET::Native_custom
