/*
 * Pairs each handler with shared ownership of the open flag, so the check can outlive the relay.
 */
#include "ads/AdsNoticeRelay.h"

#include "ads/IAdsCoreHost.h"

namespace Ombra_Library::NET {

void AdsNoticeRelay::Post(std::function<void()> handler) const {
    if (!host_ || !handler) return;
    host_->AdsEnqueueCallback([open = open_, handler = std::move(handler)] {
        if (open->load()) handler();
    });
}

} // namespace Ombra_Library::NET
