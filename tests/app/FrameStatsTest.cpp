/*
 * Checks the summary of frame times and the stats file that closes with such a summary. The
 * summary tests pass plain lists of milliseconds to FrameTimeSummary::Of, while the file tests
 * open a FrameStatsFile, add frames, finish it and compare the lines read back as exact text. Open
 * gives back nothing and fills in the reason when the file cannot be created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/FrameStats.h"
#include "support/ScratchDir.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

TEST(FrameStats, SummaryOfAKnownRunUsesNearestRankPercentiles) {
    // 1, 2, ..., 100 ms in a shuffled order: the summary must not depend on the order.
    std::vector<double> ms(100);
    std::iota(ms.begin(), ms.end(), 1.0);
    // The seed is fixed, so a failure comes back with the same order on the next run.
    std::shuffle(ms.begin(), ms.end(), std::mt19937(7));
    const app::FrameTimeSummary s = app::FrameTimeSummary::Of(ms);
    EXPECT_EQ(s.frames, 100);
    EXPECT_DOUBLE_EQ(s.meanMs, 50.5);
    // Nearest rank picks a time that was really measured: with 100 frames p50 is the 50th
    // smallest, 50, and not the midpoint 50.5.
    EXPECT_DOUBLE_EQ(s.p50Ms, 50.0);
    EXPECT_DOUBLE_EQ(s.p95Ms, 95.0);
    EXPECT_DOUBLE_EQ(s.p99Ms, 99.0);
    EXPECT_DOUBLE_EQ(s.maxMs, 100.0);
    EXPECT_EQ(s.over16_7Ms, 84); // 17 to 100
    EXPECT_EQ(s.over700Ms, 0);
}

TEST(FrameStats, SummaryCountsOnlyFramesLongerThanEachLimit) {
    struct Case {
        std::vector<double> ms;
        int64_t over16_7, over700;
        double p99;
    };
    const Case cases[] = {
        {{16.7, 16.7, 16.71}, 1, 0, 16.71},          // exactly at the limit is in time
        {{700.0, 700.5, 3.0, 2400.0}, 3, 2, 2400.0}, // a stall is also a missed frame
        {{5.0}, 0, 0, 5.0},                          // one frame is every percentile
    };
    for (const Case& c : cases) {
        const app::FrameTimeSummary s = app::FrameTimeSummary::Of(c.ms);
        EXPECT_EQ(s.over16_7Ms, c.over16_7) << c.ms.size() << " frames";
        EXPECT_EQ(s.over700Ms, c.over700) << c.ms.size() << " frames";
        EXPECT_DOUBLE_EQ(s.p99Ms, c.p99) << c.ms.size() << " frames";
    }
    // A run without frames must give zeros, though there is no count to divide by and no longest
    // frame to pick.
    const app::FrameTimeSummary none = app::FrameTimeSummary::Of({});
    EXPECT_EQ(none.frames, 0);
    EXPECT_EQ(none.maxMs, 0.0);
}

TEST(FrameStats, FileHasOneLinePerFrameThenTheSummary) {
    testsupport::ScratchDir dir;
    std::string error;
    auto file = app::FrameStatsFile::Open((dir / "stats.jsonl").string(), error);
    ASSERT_TRUE(file) << error;
    // The three times are update, render and present, and cpuMs is their sum: 2 + 10.5 + 4.25 =
    // 16.75.
    file->Add(0, {2.0, 10.5, 4.25}, 77, 12018);
    file->Add(1, {1.0, 2.0, 3.0}, 60, 9000);
    file->Finish();
    file->Finish(); // a second finish writes nothing more
    // `file` is still open to this test, so Finish itself must have written everything out.
    const auto lines = Lines(dir / "stats.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "{\"frame\":0,\"cpuMs\":16.750,\"updateMs\":2.000,\"renderMs\":10.500,\"presentMs\":4.250,"
              "\"drawCalls\":77,\"triangles\":12018}");
    EXPECT_EQ(lines[1],
              "{\"frame\":1,\"cpuMs\":6.000,\"updateMs\":1.000,\"renderMs\":2.000,\"presentMs\":3.000,"
              "\"drawCalls\":60,\"triangles\":9000}");
    // With the two times 6 and 16.75, p50 has rank 1 and gives 6, while p95 has rank 1.9, rounded
    // up to 2, and gives 16.75.
    EXPECT_EQ(lines[2],
              "{\"frames\":2,\"meanMs\":11.375,\"p50Ms\":6.000,\"p95Ms\":16.750,\"p99Ms\":16.750,"
              "\"maxMs\":16.750,\"over16_7Ms\":1,\"over700Ms\":0}");
}

TEST(FrameStats, FileThatCannotBeWrittenIsRefusedWithTheReason) {
    testsupport::ScratchDir dir;
    std::string error;
    const std::string path = (dir / "missing" / "stats.jsonl").string();
    EXPECT_FALSE(app::FrameStatsFile::Open(path, error));
    EXPECT_EQ(error, "cannot write the stats file '" + path + "': No such file or directory");
}
