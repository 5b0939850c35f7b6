/*
 * Records per-frame timings as JSON lines and closes the run with a summary. Open creates the
 * file, Add writes a line and keeps that frame's total, and Finish computes the summary from the
 * kept totals, writes it and closes the file. The file pointer doubles as the state: once it is
 * null, Add is ignored and nothing more is written.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numeric>

namespace app {

namespace {

// About an hour at 60 fps before the list of times grows.
constexpr size_t kReservedFrames = 1 << 18;

// The time that at least `percent` of the sorted times stay within.
double NearestRank(const std::vector<double>& sorted, double percent) {
    const auto n = static_cast<double>(sorted.size());
    // For 10 times and 95 percent the rank is ceil(9.5) = 10, the last element; ranks count from
    // 1, hence the - 1 below.
    const auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * n));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

// Takes its own copy, so sorting leaves the caller's frame order alone.
FrameTimeSummary FrameTimeSummary::Of(std::vector<double> frameMs) {
    FrameTimeSummary s;
    // No frames gives all zeros, and keeps the mean from dividing by zero and back() from reading
    // an empty vector.
    if (frameMs.empty()) return s;
    std::sort(frameMs.begin(), frameMs.end());
    s.frames = static_cast<int64_t>(frameMs.size());
    s.meanMs = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size());
    s.p50Ms = NearestRank(frameMs, 50.0);
    s.p95Ms = NearestRank(frameMs, 95.0);
    s.p99Ms = NearestRank(frameMs, 99.0);
    s.maxMs = frameMs.back();
    auto over = [&](double limit) {
        // upper_bound skips times equal to the limit, so a frame of exactly 16.7 ms is not counted
        // as over.
        return static_cast<int64_t>(frameMs.end() - std::upper_bound(frameMs.begin(), frameMs.end(), limit));
    };
    s.over16_7Ms = over(kSmoothMs);
    s.over700Ms = over(kStallMs);
    return s;
}

std::unique_ptr<FrameStatsFile> FrameStatsFile::Open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the stats file '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<FrameStatsFile>(new FrameStatsFile(file));
}

FrameStatsFile::FrameStatsFile(std::FILE* file) : file_(file) { cpuMs_.reserve(kReservedFrames); }

// Writes the summary if the owner never called Finish.
FrameStatsFile::~FrameStatsFile() { Finish(); }

void FrameStatsFile::Add(int64_t frame, const FrameTimes& t, int drawCalls, int triangles) {
    if (!file_) return;
    cpuMs_.push_back(t.cpuMs());
    std::fprintf(file_,
                 "{\"frame\":%lld,\"cpuMs\":%.3f,\"updateMs\":%.3f,\"renderMs\":%.3f,\"presentMs\":%.3f,"
                 "\"drawCalls\":%d,\"triangles\":%d}\n",
                 static_cast<long long>(frame), t.cpuMs(), t.updateMs, t.renderMs, t.presentMs, drawCalls, triangles);
}

FrameTimeSummary FrameStatsFile::Finish() {
    FrameTimeSummary s = FrameTimeSummary::Of(cpuMs_);
    // A repeated call still returns the summary, recomputed from the kept times.
    if (!file_) return s;
    std::fprintf(file_,
                 "{\"frames\":%lld,\"meanMs\":%.3f,\"p50Ms\":%.3f,\"p95Ms\":%.3f,\"p99Ms\":%.3f,\"maxMs\":%.3f,"
                 "\"over16_7Ms\":%lld,\"over700Ms\":%lld}\n",
                 static_cast<long long>(s.frames), s.meanMs, s.p50Ms, s.p95Ms, s.p99Ms, s.maxMs,
                 static_cast<long long>(s.over16_7Ms), static_cast<long long>(s.over700Ms));
    std::fclose(file_);
    // Keeps the destructor from writing a second summary or closing the file twice.
    file_ = nullptr;
    return s;
}

} // namespace app
