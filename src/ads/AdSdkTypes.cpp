/*
 * Names the advert formats for records and tells which of them cover the screen.
 */
#include "ads/AdSdkTypes.h"

namespace game {

std::string_view AdFormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::AppOpen: return "APPOPEN";
    case AdFormat::Native: return "NATIVE";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

} // namespace game
