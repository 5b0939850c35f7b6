/*
 * Supplies the advert's call to action, and the layout's button text that replaces an empty one.
 */
#include "ads/native/NativeUIActionToCall.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeUIManager.h"

namespace Ombra_Library::NET::Native_custom {

const std::string& NativeUIActionToCall::Part(const NativeAd& nativeAd) const { return nativeAd.parts.callToAction; }

const std::string& NativeUIActionToCall::Fallback() const {
    // Static, because the reference returned must outlive the call.
    static const std::string none;
    return layout ? layout->defaultButtonText : none;
}

} // namespace Ombra_Library::NET::Native_custom
