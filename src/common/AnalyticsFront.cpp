/*
 * Passes analytics events to the attached sink, or holds them in a bounded queue until there is
 * one. The LogEvent overloads build an event and hand it to Log, which chooses between sending and
 * queueing. AttachSink empties the queue oldest first, and the draining_ flag makes Log queue
 * meanwhile.
 */
#include "common/AnalyticsFront.h"

#include <cstdio>
#include <utility>

#include "common/IAnalyticsSink.h"
#include "engine/Log.h"

namespace game {

std::string AnalyticsParameter::ValueText() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    char buffer[32];
    // "%g" keeps six significant digits, so 0.25 reads "0.25" and 1234567.0 reads "1.23457e+06".
    std::snprintf(buffer, sizeof buffer, "%g", std::get<double>(value));
    return buffer;
}

void AnalyticsFront::LogEvent(std::string_view name) { Log({std::string(name), {}}); }

void AnalyticsFront::LogEvent(std::string_view name, AnalyticsParameter parameter) {
    Log({std::string(name), {std::move(parameter)}});
}

void AnalyticsFront::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    Log({std::string(name), std::move(parameters)});
}

void AnalyticsFront::Log(AnalyticsEvent event) {
    if (sink_ && !draining_) {
        sink_->Send(event);
        return;
    }
    if (queue_.size() >= kQueueLimit) {
        if (!warnedFull_)
            engine::Debug::LogWarning("analytics: no service attached and " + std::to_string(kQueueLimit) +
                                      " events waiting; later events are dropped until it attaches.");
        warnedFull_ = true;
        return;
    }
    queue_.push_back(std::move(event));
}

void AnalyticsFront::AttachSink(IAnalyticsSink* sink) {
    sink_ = sink;
    warnedFull_ = false;
    // Reached when Send itself attaches or detaches a sink. The outer loop reads sink_ again on
    // each pass, so it carries on with the new sink or stops on null.
    if (draining_) return;
    // An event logged while the queue drains (the service reporting its own start)
    // queues behind the waiting ones, so the order stays the order of logging.
    draining_ = true;
    while (sink_ && !queue_.empty()) {
        // Taken off the queue before Send, so calls made from inside Send find it already gone.
        AnalyticsEvent event = std::move(queue_.front());
        queue_.pop_front();
        sink_->Send(event);
    }
    draining_ = false;
}

void AnalyticsFront::Reset() {
    sink_ = nullptr;
    queue_.clear();
    warnedFull_ = false;
    draining_ = false;
}

} // namespace game
