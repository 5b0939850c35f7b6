/*
 * Moves crash reports through their states, with the file name as the only lasting record of each
 * state. CollectAtStart logs and renames the new reports first and lists the unsent ones after
 * that, so fresh reports join the same queue. SendNext posts the front of the queue; a good answer
 * renames the file, prunes old ones and calls SendNext again, while a failure ends the chain. A
 * start after an interrupted run thus picks up from the names alone.
 */
#include "platform/services/CrashReports.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/services/IHttpClient.h"
#include "platform/services/CurlHttpClient.h"

namespace platform::services {

using engine::Debug::Format;
namespace fs = std::filesystem;

namespace {

enum class ReportState { New, Unsent, Sent };

// crash-<time>-<pid>.txt, crash-<time>-<pid>.unsent.txt, crash-<time>-<pid>.sent.txt
std::optional<ReportState> StateOf(const fs::path& file) {
    std::string name = file.filename().string();
    if (!name.starts_with("crash-") || !name.ends_with(".txt")) return std::nullopt;
    // The longer endings are tested first because they end in .txt too; whatever matches neither
    // counts as new.
    if (name.ends_with(".unsent.txt")) return ReportState::Unsent;
    if (name.ends_with(".sent.txt")) return ReportState::Sent;
    return ReportState::New;
}

// The report's name without its state: crash-<time>-<pid>.
std::string ReportId(const fs::path& file) {
    std::string name = file.filename().string();
    // Cutting at the first dot drops any state: crash-100-42.unsent.txt gives crash-100-42.
    // WithState can so replace a state instead of adding a second one.
    return name.substr(0, name.find('.'));
}

fs::path WithState(const fs::path& file, std::string_view state) {
    return file.parent_path() / (ReportId(file) + std::string(state) + ".txt");
}

std::vector<fs::path> ReportsIn(const fs::path& folder, ReportState state) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // A file that is no report has no state, and an empty optional equals none of the three.
        if (entry.is_regular_file(ec) && StateOf(entry.path()) == state) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end()); // names start with the time: oldest first
    return found;
}

std::string ReadReport(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads at most kMaxReportBytes, so a longer report is cut at its end. A file that cannot be
    // opened reads zero bytes and gives an empty text.
    std::string text(CrashReports::kMaxReportBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// The value of a "key: value" line of the report; empty when it has none.
std::string Field(const std::string& report, std::string_view key) {
    // The leading line break ties the key to the start of a line, so the first line of a report
    // cannot match. For signal, the line "signal: 11 SIGSEGV" gives "11 SIGSEGV"; without a later
    // line break the rest of the text is taken.
    std::string marker = "\n" + std::string(key) + ": ";
    size_t at = report.find(marker);
    if (at == std::string::npos) return {};
    at += marker.size();
    return report.substr(at, report.find('\n', at) - at);
}

} // namespace

CrashReports::CrashReports(fs::path folder, engine::services::IHttpClient* http, std::string collectorUrl)
    : folder_(std::move(folder)), http_(http), collectorUrl_(std::move(collectorUrl)) {}

void CrashReports::CollectAtStart() {
    for (const fs::path& report : ReportsIn(folder_, ReportState::New)) LogNewReport(report);
    waiting_.clear();
    for (const fs::path& report : ReportsIn(folder_, ReportState::Unsent)) waiting_.push_back(report);
    if (waiting_.empty()) return;
    if (!http_ || collectorUrl_.empty()) {
        engine::Debug::Log(Format("crash reports: ", waiting_.size(), " kept in ", folder_.string(),
                                  "; no collector is configured to send them to"));
        return;
    }
    SendNext();
}

void CrashReports::LogNewReport(const fs::path& report) {
    std::string text = ReadReport(report);
    engine::Debug::LogWarning(Format("crash report from an earlier run (", report.filename().string(), "): signal ",
                                     Field(text, "signal"), ", version ", Field(text, "version")));
    engine::Debug::Log(text);
    std::error_code ec;
    // Renamed only after logging, so a kill in between logs the report again rather than never. If
    // the rename fails it stays new and is not queued in this run.
    fs::rename(report, WithState(report, ".unsent"), ec);
    if (ec) engine::Debug::LogWarning(Format("crash reports: cannot rename ", report.string(), ": ", ec.message()));
}

void CrashReports::SendNext() {
    if (waiting_.empty() || sending_) return;
    // A copy, since the callback still needs the path after pop_front has destroyed the queue's
    // own.
    const fs::path report = waiting_.front();
    engine::services::HttpRequest request;
    request.method = engine::services::HttpMethod::Post;
    request.url = collectorUrl_;
    request.contentType = "text/plain; charset=utf-8";
    // The id is the same on every attempt, whatever state the file name has.
    request.headers.push_back({"X-CloseCall-Crash-Report", ReportId(report)});
    request.body = ReadReport(report);
    request.maxResponseBytes = 64 << 10;
    sending_ = true;
    http_->Send(std::move(request), [this, life = std::weak_ptr<int>(life_), report](engine::services::HttpResponse response) {
        // Must come before any use of a member: once life has expired, this points to a destroyed
        // object.
        if (life.expired()) return;
        sending_ = false;
        if (!response.ok) {
            engine::Debug::LogWarning(Format("crash reports: sending ", report.filename().string(), " to ",
                                             UrlForLog(collectorUrl_), " failed (", response.error,
                                             "); it is offered again at the next start"));
            // The report stays at the front and SendNext is not called, so the others wait as
            // well.
            return;
        }
        std::error_code ec;
        // If this rename fails, the file remains unsent on disk and is posted again at the next
        // start.
        fs::rename(report, WithState(report, ".sent"), ec);
        waiting_.pop_front();
        PruneSent();
        SendNext();
    });
}

void CrashReports::PruneSent() {
    std::vector<fs::path> sent = ReportsIn(folder_, ReportState::Sent);
    // Adding on the left avoids an unsigned wrap when fewer than kKeptSent exist. With 12 sent
    // reports, indexes 0 and 1, the oldest, are removed.
    for (size_t i = 0; i + kKeptSent < sent.size(); ++i) {
        std::error_code ec;
        fs::remove(sent[i], ec);
    }
}

} // namespace platform::services
