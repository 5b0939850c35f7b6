/*
 * Runs the built application as a separate process and judges it from outside, by its exit code,
 * its output and the files it leaves. Each test that needs files takes a work folder of its own,
 * writes its input there before the launch and reads the results once the process has ended. The
 * tests cover headless runs, command-line mistakes, a scripted offscreen session whose screenshots
 * are sampled for colour, the reminder plan and the `events` table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using namespace e2e;

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// a launched process tries to read it.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

} // namespace

TEST(App, HeadlessRunsSixHundredFramesWithNoDisplay) {
    fs::path dir = WorkDir("headless");
    // 600 steps of 1/60 s make ten seconds of game time, however fast the machine gets through
    // them.
    RunResult r = RunApp("", "--headless --frames 600 --fixed-dt 0.0166667 --demo --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("600 frames"), std::string::npos) << r.output;
}

TEST(App, CommandLineMistakesExitWithCodeTwo) {
    struct Case {
        const char* args;
        // A fragment that must appear somewhere in the output, not the whole message.
        const char* says;
    };
    const Case cases[] = {
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--frames", "--frames needs a value"},
        {"--frames ten", "is not a positive whole number"},
        {"--fixed-dt 0", "--fixed-dt"},
        {"--headless --screenshot x.png", "--headless draws nothing"},
        {"nosuchcommand", "unknown subcommand 'nosuchcommand'"},
        {"sim --mode endless --seed x", "closecall sim: --seed: 'x' is not a whole number"},
        {"ride --time dawn", "closecall ride: --time: 'dawn' is not noon, evening or night"},
        {"--stats /no/such/folder/frames.jsonl", "--stats: the folder '/no/such/folder' does not exist"},
    };
    for (const auto& c : cases) {
        RunResult r = RunApp("", c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    // Asking for help is not a mistake: it exits with 0, both for the app and for a subcommand.
    RunResult help = RunApp("", "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
    RunResult simHelp = RunApp("", "sim --help");
    EXPECT_EQ(simHelp.exitCode, 0);
    EXPECT_NE(simHelp.output.find("--no-traffic"), std::string::npos) << simHelp.output;
}

TEST(App, BadScriptIsRefusedWithItsLine) {
    fs::path dir = WorkDir("badscript");
    WriteFile(dir / "bad.txt", "10 tap Right\n20 jump\n");
    RunResult r = RunApp("", "--headless --frames 5 --script " + (dir / "bad.txt").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("line 2: unknown event 'jump'"), std::string::npos) << r.output;
}

// The real app offscreen: injected keys, clicks, touches and focus changes go
// through SDL's event queue to the demo scene, and the frames it draws show
// the road at the bottom and the sky at the top. The scene is drawn at the
// quality level's render scale, the interface at the window's own size: the
// click on the button lands where the player sees it, and every frame's time
// is in the stats file.
TEST(App, OffscreenDemoTakesScriptedInputAndDrawsRoadAndSky) {
    fs::path dir = WorkDir("offscreen");
    // Each line starts with the frame it applies to. The 150 line stands after the 200 one, so the
    // frames need not be in file order. Clicks are given in window pixels and touches as fractions
    // of the window.
    WriteFile(dir / "script.txt",
              "# frame event\n"
              "20 key down Right\n"
              "60 key up Right\n"
              "80 click 100 50\n"
              "90 touch down 3 0.5 0.25\n"
              "92 touch up 3 0.5 0.25\n"
              "100 focus lost\n"
              "110 focus gained\n"
              "200 click 587 332\n" // the demo's button, bottom right
              "150 screenshot " +
                  (dir / "middle.png").string() + "\n");
    fs::path shot = dir / "last.png";
    // The fixed step and the seed take the wall clock and chance out of the run, so frame 150
    // shows the same moment each time.
    RunResult r =
        RunApp("SDL_VIDEODRIVER=offscreen", "--demo --size 640x360 --frames 300 --fixed-dt 0.0166667 --seed 3 --script " +
                                                (dir / "script.txt").string() + " --screenshot " + shot.string() +
                                                " --data-dir " + dir.string() + " --stats " + (dir / "stats.jsonl").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> stats;
    {
        std::ifstream in(dir / "stats.jsonl");
        for (std::string line; std::getline(in, line);) stats.push_back(line);
    }
    ASSERT_EQ(stats.size(), 301u) << "a line per frame and the summary";
    // `rfind` with position 0 can match only at the start of the string, which makes this a prefix
    // test.
    EXPECT_EQ(stats[0].rfind("{\"frame\":0,\"cpuMs\":", 0), 0u) << stats[0];
    EXPECT_EQ(stats[299].rfind("{\"frame\":299,", 0), 0u) << stats[299];
    EXPECT_EQ(stats[299].find("\"drawCalls\":0,"), std::string::npos) << "the frame was drawn: " << stats[299];
    EXPECT_EQ(stats[300].rfind("{\"frames\":300,\"meanMs\":", 0), 0u) << stats[300];
    // The demo counts y from the bottom while the script counts it from the top. In a window 360
    // high the click at 50 is reported as 310, and the touch at 0.5, 0.25 of 640x360 lies 90
    // pixels down and is reported as 320,270.
    for (const char* line : {"demo: steer right", "demo: click at 100,310", "demo: touch 3 at 320,270", "demo: paused",
                             "demo: resumed", "demo: button clicked", "demo: quit"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    EXPECT_LT(r.output.find("demo: paused"), r.output.find("demo: resumed"));
    EXPECT_EQ(r.output.find("No sound named"), std::string::npos) << "the button's click is known\n" << r.output;
    EXPECT_EQ(r.output.find("without a clip"), std::string::npos) << "the button plays its click\n" << r.output;

    Picture last, middle;
    ASSERT_TRUE(last.Load(shot)) << r.output;
    ASSERT_TRUE(middle.Load(dir / "middle.png")) << r.output;
    ASSERT_EQ(last.width, 640);
    ASSERT_EQ(last.height, 360);
    EXPECT_GT(last.DistinctColours(), 50) << "not a blank frame";
    EXPECT_NE(last.rgb, middle.rgb) << "the scene moves between frames";

    // Sampled in the middle column, 12 pixels above the bottom edge. Nearly equal channels mean
    // grey, and the limits of 0.2 and 0.7 on red rule out black and white.
    auto road = last.Mean(last.width / 2, last.height - 12);
    EXPECT_NEAR(road[0], road[1], 0.06f) << "asphalt is grey";
    EXPECT_NEAR(road[1], road[2], 0.08f) << "asphalt is grey";
    EXPECT_GT(road[0], 0.2f);
    EXPECT_LT(road[0], 0.7f);

    // Sampled 6 pixels from the top. Blue has to lead red by 0.2 as well as be bright, because a
    // white or pale grey sky would pass the first check alone.
    auto sky = last.Mean(last.width / 2, 6);
    EXPECT_GT(sky[2], 0.6f) << "sky is blue";
    EXPECT_GT(sky[2], sky[0] + 0.2f) << "sky is blue";
}

// Each start plans the reminders 2 s in and keeps the plan in the data folder;
// a second start replaces it.
TEST(App, EveryStartPlansTheRemindersInTheDataFolder) {
    // Made once, outside the loop, so that the second start finds the plan the first one left.
    fs::path dir = WorkDir("reminders");
    for (int start = 0; start < 2; ++start) {
        // 150 steps of 1/60 s come to 2.5 s, just past the moment at which the plan is made.
        RunResult r = RunApp("", "--headless --frames 150 --fixed-dt 0.0166667 --demo --data-dir " + dir.string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::ifstream in(dir / "notifications.json");
        std::string plan{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(plan.empty()) << "start " << start << "\n" << r.output;
        size_t ids = 0;
        // Counts the ids that begin with `d`, searching on from one character past each match.
        for (size_t at = plan.find("\"id\": \"d"); at != std::string::npos; at = plan.find("\"id\": \"d", at + 1)) ++ids;
        // The number may vary a little between starts, but a plan added to the old one instead of
        // replacing it would hold at least 54.
        EXPECT_GE(ids, 27u) << plan;
        EXPECT_LE(ids, 29u) << "one plan, not two\n" << plan;
        EXPECT_NE(plan.find("\"id\": \"d60-2\""), std::string::npos);
    }
}

TEST(Events, TheLoggedEventsAsATableOfNameCountAndLastTime) {
    fs::path dir = WorkDir("events");
    auto line = [](int n, const char* name, long long ts) {
        return "{\"id\":\"s-" + std::to_string(n) + "\",\"ts\":" + std::to_string(ts) + ",\"session\":\"s\",\"name\":\"" + name +
               "\",\"params\":{}}\n";
    };
    // One `mission_start` goes into each file, so its count of 2 and its last time come out right
    // only if both files are read.
    WriteFile(dir / "analytics.0.jsonl", line(1, "gamestep_0_splash", 1718000000000) + line(2, "mission_start", 1718000001000));
    // Two damaged pieces: a complete line that is not JSON, and a last line cut off mid-write. The
    // expected total of one bad line means that the unfinished tail is not counted.
    WriteFile(dir / "analytics.jsonl", line(3, "mission_start", 1718000002000) + "not an event\n" +
                                           line(4, "mission_win", 1718000003000) + "{\"id\":\"s-5\",\"ts");
    // The time zone is fixed because the table prints clock times. The stamps are milliseconds:
    // 1718000000000 is 06:13:20 UTC, and the later `mission_start`, 2000 ms on, shows as 06:13:22.
    RunResult r = RunApp("TZ=UTC", "events --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("event              count  last time"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("gamestep_0_splash      1  2024-06-10 06:13:20"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("mission_start          2  2024-06-10 06:13:22"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("mission_win            1  2024-06-10 06:13:23"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("4 events of 3 kinds"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("1 lines that are not events"), std::string::npos) << r.output;

    fs::path empty = WorkDir("events-empty");
    RunResult none = RunApp("", "events --data-dir " + empty.string());
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_NE(none.output.find("no events logged"), std::string::npos) << none.output;
    // A folder without events is a normal answer and exits with 0, a folder that does not exist
    // gives 1, and an unknown option gives 2 as it does elsewhere.
    EXPECT_EQ(RunApp("", "events --data-dir " + (empty / "missing").string()).exitCode, 1);
    EXPECT_EQ(RunApp("", "events --verbose").exitCode, 2);
}
