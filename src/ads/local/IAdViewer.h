#pragma once
#include <cstdint>
#include <string>

#include "ads/AdSdkTypes.h"

namespace game {

// A full-screen advert of the local service as its viewer presents it.
struct AdPresentation {
    uint64_t showId = 0;
    AdFormat format = AdFormat::Interstitial;
    bool fromMediation = true; // which of the two SDKs shows it
    std::string unitId;
    double watchSeconds = 0.0; // the countdown before it may be closed; a rewarded advert pays only when it ran out
    AdCreative creative;
};

// Who watches the local service's full-screen adverts: the window draws them and
// lets the player close them. Present is called on the service's thread; the viewer
// ends the advert with LocalAdService::EndShow (and reports taps with ClickShow) from
// any thread. With no viewer the service plays adverts by itself (see AdWatch).
class IAdViewer {
public:
    virtual ~IAdViewer() = default;
    virtual void Present(const AdPresentation& ad) = 0;
};

// How the service plays an advert when no viewer is set: the configured early-close
// chance, or always to the end, or always closed early.
enum class AdWatch { AsConfigured, Full, EarlyClose };

} // namespace game
