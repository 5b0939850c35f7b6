/*
 * Builds one scheduler and stage shared by both SDKs, and joins their banner lists, mediation
 * first.
 */
#include "ads/local/LocalAdService.h"

namespace game {

LocalAdService::LocalAdService(LocalAdServiceConfig config, uint64_t seed, LocalAdScheduler::Clock clock)
    : config_(std::move(config)),
      scheduler_(clock),
      stage_(scheduler_),
      mediation_(config_, seed, scheduler_, stage_),
      direct_(config_, seed, scheduler_, stage_) {}

// The worker is joined while the stage and SDKs still exist; as later members they are destroyed
// before scheduler_.
LocalAdService::~LocalAdService() { scheduler_.Stop(); }

std::vector<LocalBannerView> LocalAdService::VisibleBanners() const {
    std::vector<LocalBannerView> views = mediation_.VisibleBanners();
    std::vector<LocalBannerView> direct = direct_.VisibleBanners();
    views.insert(views.end(), direct.begin(), direct.end());
    return views;
}

} // namespace game
