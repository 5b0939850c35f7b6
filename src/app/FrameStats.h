#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace app {

// Where one frame's time went, in milliseconds: the game's update (input, engine
// step, sound, services), drawing (UI layout and the renderer's calls) and
// presenting (screenshots, the swap and the wait for the frame before).
struct FrameTimes {
    double updateMs = 0.0, renderMs = 0.0, presentMs = 0.0;
    double cpuMs() const { return updateMs + renderMs + presentMs; }
};

// Frame-time statistics of a run. Percentiles are nearest-rank: p99 is the
// smallest time that at least 99 % of the frames stay within.
struct FrameTimeSummary {
    static constexpr double kSmoothMs = 16.7; // a frame longer than this misses 60 fps
    static constexpr double kStallMs = 700.0; // a frame longer than this is a stall a player sees

    int64_t frames = 0;
    double meanMs = 0.0, p50Ms = 0.0, p95Ms = 0.0, p99Ms = 0.0, maxMs = 0.0;
    int64_t over16_7Ms = 0, over700Ms = 0;

    static FrameTimeSummary Of(std::vector<double> frameMs);
};

// `--stats FILE`: one JSON line per frame, and a summary line when the run ends.
//   {"frame":0,"cpuMs":12.031,"updateMs":2.104,"renderMs":7.530,"presentMs":2.397,"drawCalls":77,"triangles":12018}
//   {"frames":1500,"meanMs":9.812,"p50Ms":9.644,"p95Ms":11.902,"p99Ms":13.377,"maxMs":41.050,"over16_7Ms":3,"over700Ms":0}
// A frame's line costs no heap allocation: the times are kept in storage
// reserved up front and written through the file's own buffer.
class FrameStatsFile {
public:
    // Null, with `error` saying why, when the file cannot be written.
    static std::unique_ptr<FrameStatsFile> Open(const std::string& path, std::string& error);
    ~FrameStatsFile();
    FrameStatsFile(const FrameStatsFile&) = delete;
    FrameStatsFile& operator=(const FrameStatsFile&) = delete;

    void Add(int64_t frame, const FrameTimes& times, int drawCalls, int triangles);
    // Writes the summary and closes the file; later calls do nothing.
    FrameTimeSummary Finish();

private:
    explicit FrameStatsFile(std::FILE* file);

    std::FILE* file_;
    std::vector<double> cpuMs_;
};

} // namespace app
