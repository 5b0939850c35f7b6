#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/IAnalyticsLog.h"
#include "platform/services/AnalyticsSpoolFormat.h"
#include "platform/services/ServiceClock.h"

namespace engine::services {
class IHttpClient;
struct HttpResponse;
} // namespace engine::services

namespace platform::services {

struct AnalyticsSpoolSettings {
    std::filesystem::path folder; // the data folder
    std::string collectorUrl;     // empty: events are only logged
    size_t rotateBytes = size_t{4} << 20;
    int keptRotations = 4; // older files are deleted, sent or not (with a warning)
    size_t batchBytes = size_t{64} << 10;
    size_t batchEvents = 200;
    size_t maxLineBytes = size_t{16} << 10; // a bigger event is refused
    size_t maxHeldEvents = 10000;           // kept in memory while the disk refuses writes
    std::chrono::milliseconds firstRetry{2000};
    std::chrono::milliseconds longestRetry{std::chrono::minutes{5}};
    std::chrono::milliseconds requestTimeout{15000};
};

// Every analytics event as one line of analytics.jsonl, and, with a collector
// configured, sent to it in batches (one POST of the batch's lines as
// application/x-ndjson), oldest first, one batch at a time. The cursor moves
// past a batch only once the collector has answered 2xx, and is written by
// rename, so a kill or a network failure loses no event. Delivery is at least
// once: the only events ever sent twice are those of the one batch under way at
// a kill (or whose answer was lost), sent again with the same ids, so a
// collector that keeps each id once has every event exactly once. A process
// kill loses nothing appended; a power cut may lose what came after the last
// Flush. One instance per data folder sends (a lock file decides); another
// only appends.
class AnalyticsSpool final : public engine::services::IAnalyticsLog {
public:
    // Ready at once, network or not. `http` may be null (no collector). An empty
    // session id draws a fresh random one.
    AnalyticsSpool(AnalyticsSpoolSettings settings, engine::services::IHttpClient* http, ServiceClock clock = {},
                   std::string sessionId = {});
    ~AnalyticsSpool() override;
    AnalyticsSpool(const AnalyticsSpool&) = delete;
    AnalyticsSpool& operator=(const AnalyticsSpool&) = delete;

    void Append(std::string_view name, const std::vector<engine::services::AnalyticsField>& parameters) override;
    void Pump() override;
    void Flush() override;

    const std::string& sessionId() const { return session_; }
    bool delivering() const { return http_ && !settings_.collectorUrl.empty() && owner_; }
    bool sending() const { return inFlight_; }
    SpoolCursor cursor() const { return cursor_; }
    // Bytes of kept lines the collector has not taken yet.
    uint64_t unsentBytes() const;
    std::chrono::milliseconds retryDelay() const { return retryDelay_; }
    size_t heldCount() const { return held_.size(); }

    static std::string NewSessionId();

private:
    struct Batch {
        SpoolCursor end;
        std::string body;
        size_t events = 0;
    };

    void Lock();
    void OpenCurrentFile();
    void LoadCursor();
    std::filesystem::path PathOf(int64_t segment) const;
    int64_t OldestSegment() const;
    int64_t NextSegmentAfter(int64_t segment) const;
    bool WriteLine(const std::string& line);
    void Hold(std::string line);
    void WriteHeld();
    void RotateIfFull();
    void DropOldSegments();
    std::optional<Batch> ReadBatch();
    void OnAnswer(const Batch& batch, const engine::services::HttpResponse& response);
    void SaveCursor();

    AnalyticsSpoolSettings settings_;
    engine::services::IHttpClient* http_;
    ServiceClock clock_;
    std::string session_;
    uint64_t counter_ = 0;
    int fd_ = -1;
    int lockFd_ = -1;
    bool owner_ = false;
    int64_t current_ = 0; // number of analytics.jsonl
    uint64_t currentSize_ = 0;
    bool rotateFailed_ = false;
    SpoolCursor cursor_;
    std::deque<std::string> held_; // lines the disk refused, in order
    bool inFlight_ = false;
    int failures_ = 0;
    std::chrono::milliseconds retryDelay_{0};
    std::chrono::steady_clock::time_point nextAttempt_{};
    std::shared_ptr<int> life_ = std::make_shared<int>(); // answers after destruction are dropped
};

} // namespace platform::services
