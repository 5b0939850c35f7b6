/*
 * Hands out one shared instance, built on the first call.
 */
#include "ads/NoAdsAnalytics.h"

namespace Ombra_Library::NET {

NoAdsAnalytics& NoAdsAnalytics::Ins() {
    static NoAdsAnalytics ins;
    return ins;
}

} // namespace Ombra_Library::NET
