#pragma once
#include <string>
#include <vector>

#include "engine/services/IAttributionService.h"

namespace platform::services {

// The attribution service's stand-in: enabled at once, and answering a request
// with the network name it was configured with, at the next poll. With no name
// it never answers, as a service that cannot attribute the player: the waiting
// side's own time-out then decides. Revenue records are written to the log.
class LocalAttribution final : public engine::services::IAttributionService {
public:
    explicit LocalAttribution(std::string network);

    bool IsEnabled() const override { return true; }
    void RequestAttribution(Callback done) override;
    void TrackAdRevenue(const engine::services::AdRevenueRecord& record) override;
    void Poll() override;

    const std::vector<engine::services::AdRevenueRecord>& trackedRevenue() const { return revenue_; }

private:
    std::string network_;
    std::vector<Callback> waiting_;
    std::vector<engine::services::AdRevenueRecord> revenue_;
};

} // namespace platform::services
