#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

fs::path WorkDir(const std::string& name) {
    fs::path dir = fs::path(CLOSECALL_E2E_DIR) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs the app with no display at all; `env` adds variables in front.
RunResult RunApp(const std::string& env, const std::string& args) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null " + env + " '" CLOSECALL_BINARY "' " +
                          args + " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Load(const fs::path& path) {
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
        if (!data) return false;
        rgb.assign(data, data + static_cast<size_t>(width) * height * 3);
        stbi_image_free(data);
        return true;
    }
    // Mean colour (0..1) of a square of pixels around (x, y), y from the top.
    std::array<float, 3> Mean(int cx, int cy, int half = 4) const {
        std::array<float, 3> sum{};
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
                for (int k = 0; k < 3; ++k) sum[k] += p[k] / 255.f;
                ++n;
            }
        for (float& v : sum) v /= static_cast<float>(n);
        return sum;
    }
    int DistinctColours() const {
        std::vector<bool> seen(1 << 15);
        int count = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
            int key = (rgb[i] >> 3) << 10 | (rgb[i + 1] >> 3) << 5 | (rgb[i + 2] >> 3);
            if (!seen[key]) seen[key] = true, ++count;
        }
        return count;
    }
};

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

} // namespace

TEST(App, HeadlessRunsSixHundredFramesWithNoDisplay) {
    fs::path dir = WorkDir("headless");
    RunResult r = RunApp("", "--headless --frames 600 --fixed-dt 0.0166667 --demo --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("600 frames"), std::string::npos) << r.output;
}

TEST(App, CommandLineMistakesExitWithCodeTwo) {
    struct Case { const char* args; const char* says; };
    const Case cases[] = {
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--frames", "--frames needs a value"},
        {"--frames ten", "is not a positive whole number"},
        {"--fixed-dt 0", "--fixed-dt"},
        {"--headless --screenshot x.png", "--headless draws nothing"},
        {"nosuchcommand", "unknown subcommand 'nosuchcommand'"},
    };
    for (const auto& c : cases) {
        RunResult r = RunApp("", c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    RunResult help = RunApp("", "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
}

TEST(App, BadScriptIsRefusedWithItsLine) {
    fs::path dir = WorkDir("badscript");
    WriteFile(dir / "bad.txt", "10 tap Right\n20 jump\n");
    RunResult r = RunApp("", "--headless --frames 5 --script " + (dir / "bad.txt").string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("line 2: unknown event 'jump'"), std::string::npos) << r.output;
}

// The real app offscreen: injected keys, clicks, touches and focus changes go
// through SDL's event queue to the demo scene, and the frames it draws show
// the road at the bottom and the sky at the top.
TEST(App, OffscreenDemoTakesScriptedInputAndDrawsRoadAndSky) {
    fs::path dir = WorkDir("offscreen");
    WriteFile(dir / "script.txt",
              "# frame event\n"
              "20 key down Right\n"
              "60 key up Right\n"
              "80 click 100 50\n"
              "90 touch down 3 0.5 0.25\n"
              "92 touch up 3 0.5 0.25\n"
              "100 focus lost\n"
              "110 focus gained\n"
              "200 click 587 332\n"   // the demo's button, bottom right
              "150 screenshot " + (dir / "middle.png").string() + "\n");
    fs::path shot = dir / "last.png";
    RunResult r = RunApp("SDL_VIDEODRIVER=offscreen", "--demo --size 640x360 --frames 300 --fixed-dt 0.0166667 --seed 3 --script " +
                                                          (dir / "script.txt").string() + " --screenshot " +
                                                          shot.string() + " --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* line : {"demo: steer right", "demo: click at 100,310", "demo: touch 3 at 320,270",
                             "demo: paused", "demo: resumed", "demo: button clicked", "demo: quit"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    EXPECT_LT(r.output.find("demo: paused"), r.output.find("demo: resumed"));

    Picture last, middle;
    ASSERT_TRUE(last.Load(shot)) << r.output;
    ASSERT_TRUE(middle.Load(dir / "middle.png")) << r.output;
    ASSERT_EQ(last.width, 640);
    ASSERT_EQ(last.height, 360);
    EXPECT_GT(last.DistinctColours(), 50) << "not a blank frame";
    EXPECT_NE(last.rgb, middle.rgb) << "the scene moves between frames";

    auto road = last.Mean(last.width / 2, last.height - 12);
    EXPECT_NEAR(road[0], road[1], 0.06f) << "asphalt is grey";
    EXPECT_NEAR(road[1], road[2], 0.08f) << "asphalt is grey";
    EXPECT_GT(road[0], 0.2f);
    EXPECT_LT(road[0], 0.7f);

    auto sky = last.Mean(last.width / 2, 6);
    EXPECT_GT(sky[2], 0.6f) << "sky is blue";
    EXPECT_GT(sky[2], sky[0] + 0.2f) << "sky is blue";
}
