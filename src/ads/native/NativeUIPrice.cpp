/*
 * Feeds the shared text setup the advert's price, or the layout's default price when the advert
 * gives an empty one.
 */
#include "ads/native/NativeUIPrice.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeUIManager.h"

namespace Ombra_Library::NET::Native_custom {

const std::string& NativeUIPrice::Part(const NativeAd& nativeAd) const { return nativeAd.parts.price; }

const std::string& NativeUIPrice::Fallback() const {
    static const std::string none;
    return layout ? layout->defaultPrice : none;
}

} // namespace Ombra_Library::NET::Native_custom
