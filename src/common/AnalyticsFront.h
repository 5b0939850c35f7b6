#pragma once
#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "common/AnalyticsParameter.h"

namespace game {

class IAnalyticsSink;

// The one way the game logs analytics events. It is ready once the analytics
// service has attached itself as the sink; events logged before that (the
// start-up's first-open step is one) wait in a queue and are delivered once,
// in order, when the sink arrives, so a one-shot step whose flag is set at
// logging time is never lost. Main thread only.
class AnalyticsFront {
public:
    // Events kept while no service is attached; later ones are dropped (with one
    // warning) so a service that never comes cannot grow the queue without end.
    static constexpr size_t kQueueLimit = 256;

    bool IsReady() const { return sink_ != nullptr; }

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, AnalyticsParameter parameter);
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters);

    // Delivers the queued events to `sink`, then every later one as it is logged.
    // Null detaches: events queue again.
    void AttachSink(IAnalyticsSink* sink);
    void DetachSink() { AttachSink(nullptr); }

    size_t queuedCount() const { return queue_.size(); }
    // Back to the start-up state: no sink, nothing queued (tests).
    void Reset();

private:
    void Log(AnalyticsEvent event);

    IAnalyticsSink* sink_ = nullptr;
    std::deque<AnalyticsEvent> queue_;
    bool warnedFull_ = false;
    bool draining_ = false;
};

} // namespace game
