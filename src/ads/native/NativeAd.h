#pragma once
#include "ads/AdSdkTypes.h"

namespace Ombra_Library::NET::Native_custom {

// A loaded native advert: the direct SDK's handle and the parts the layout shows.
struct NativeAd {
    game::DirectAdHandle handle = 0;
    game::AdCreative parts;
};

} // namespace Ombra_Library::NET::Native_custom
