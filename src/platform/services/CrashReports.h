#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::services {
class IHttpClient;
}

namespace platform::services {

// The crash reports earlier runs left in the data folder (see CrashHandler).
// At start each new one is logged and kept as crash-*.unsent.txt; with a
// collector configured the unsent ones are posted to it one at a time
// (text/plain, the report's name in the X-CloseCall-Crash-Report header, so the
// collector can keep each once) and renamed crash-*.sent.txt once it answers 2xx.
// A failed post leaves the rest for the next start. The newest sent ones are kept.
class CrashReports {
public:
    static constexpr size_t kKeptSent = 10;
    static constexpr size_t kMaxReportBytes = size_t{64} << 10;

    // `http` may be null and `collectorUrl` empty: reports are then only logged.
    CrashReports(std::filesystem::path folder, engine::services::IHttpClient* http, std::string collectorUrl);

    void CollectAtStart();

    size_t waitingCount() const { return waiting_.size(); }
    bool sending() const { return sending_; }

private:
    void LogNewReport(const std::filesystem::path& report);
    void SendNext();
    void PruneSent();

    std::filesystem::path folder_;
    engine::services::IHttpClient* http_;
    std::string collectorUrl_;
    std::deque<std::filesystem::path> waiting_; // unsent reports, oldest first
    bool sending_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(); // answers after destruction are dropped
};

} // namespace platform::services
