#pragma once
#include <functional>
#include <string>

namespace engine::services {

// What the attribution service knows of how the player came to the game.
struct AttributionResult {
    std::string network; // the acquisition network's name, as the service spells it
};

// One advert's revenue, as the attribution service tracks it.
struct AdRevenueRecord {
    std::string platform; // the advert SDK's source platform ("applovin_max_sdk", "admob_sdk")
    double amount = 0.0;
    std::string currency;
    std::string network; // the advert's source network
    std::string unit;
    std::string placement;
};

// The attribution service, as the start-up order and the revenue records use it.
class IAttributionService {
public:
    using Callback = std::function<void(AttributionResult)>;

    virtual ~IAttributionService() = default;
    virtual bool IsEnabled() const = 0;
    // Asks for the attribution; `done` runs on the main thread (from Poll) when it
    // arrives, which may be never: whoever waits keeps a time-out of its own.
    virtual void RequestAttribution(Callback done) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    // Once per frame, on the main thread: hands over what has arrived.
    virtual void Poll() = 0;
};

} // namespace engine::services
