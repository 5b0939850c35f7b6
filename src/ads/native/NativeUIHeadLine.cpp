#include "ads/native/NativeUIHeadLine.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeUIManager.h"

namespace Ombra_Library::NET::Native_custom {

const std::string& NativeUIHeadLine::Part(const NativeAd& nativeAd) const { return nativeAd.parts.headline; }

const std::string& NativeUIHeadLine::Fallback() const {
    // Returned by reference when no layout is set, hence static.
    static const std::string none;
    return layout ? layout->defaultAdHeadLine : none;
}

} // namespace Ombra_Library::NET::Native_custom
