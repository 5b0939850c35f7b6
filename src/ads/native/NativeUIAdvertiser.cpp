/*
 * Hands the shared text setup the advertiser's name, and the layout's default for an advert that
 * names none.
 */
#include "ads/native/NativeUIAdvertiser.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeUIManager.h"

namespace Ombra_Library::NET::Native_custom {

const std::string& NativeUIAdvertiser::Part(const NativeAd& nativeAd) const { return nativeAd.parts.advertiser; }

const std::string& NativeUIAdvertiser::Fallback() const {
    static const std::string none;
    // Before a layout is set, the fallback is an empty string.
    return layout ? layout->defaultAdvertiserText : none;
}

} // namespace Ombra_Library::NET::Native_custom
