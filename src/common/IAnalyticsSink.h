#pragma once
#include "common/AnalyticsParameter.h"

namespace game {

// The analytics service behind the front: it takes every event the front
// delivers, on the main thread, in the order the game logged them.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

} // namespace game
