/*
 * Queues attribution requests and answers them with the configured network name at the next Poll,
 * so a callback does not run inside RequestAttribution. Revenue records are logged and kept in
 * memory.
 */
#include "platform/services/LocalAttribution.h"

#include "engine/Log.h"

namespace platform::services {

using engine::Debug::Format;

LocalAttribution::LocalAttribution(std::string network) : network_(std::move(network)) {}

void LocalAttribution::RequestAttribution(Callback done) {
    if (network_.empty()) {
        engine::Debug::Log("attribution: no network is configured; the request stays unanswered");
        return;
    }
    waiting_.push_back(std::move(done));
}

void LocalAttribution::TrackAdRevenue(const engine::services::AdRevenueRecord& record) {
    engine::Debug::Log(Format("attribution: advert revenue ", record.amount, " ", record.currency, " from ", record.network, " (",
                              record.platform, ", unit \"", record.unit, "\", placement \"", record.placement, "\")"));
    revenue_.push_back(record);
}

void LocalAttribution::Poll() {
    std::vector<Callback> answering;
    // A request made from inside a callback lands in the emptied waiting_ and is answered at the
    // following poll, leaving the vector being walked untouched.
    answering.swap(waiting_); // a callback may ask again
    for (Callback& done : answering)
        if (done) done(engine::services::AttributionResult{network_});
}

} // namespace platform::services
