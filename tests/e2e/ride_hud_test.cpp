// The ride as a player sees it: the real app offscreen, straight into a ride
// with scripted keys, checked on its screenshots.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 640, kHeight = 360;

struct AppRun {
    int exitCode = -1;
    std::string output;
};

AppRun RunApp(const std::string& args) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '" CLOSECALL_BINARY
                                "' " + args + " 2>&1";
    AppRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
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
    std::array<float, 3> At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
    }
    // Pixels of a region (fractions of the picture, y from the top) that pass a test.
    int Count(float x0, float y0, float x1, float y1, const std::function<bool(std::array<float, 3>)>& test) const {
        int n = 0;
        for (int y = int(y0 * height); y < int(y1 * height); ++y)
            for (int x = int(x0 * width); x < int(x1 * width); ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    float MeanDifference(const Picture& other) const {
        double sum = 0.0;
        for (size_t i = 0; i < rgb.size() && i < other.rgb.size(); ++i) sum += std::abs(int(rgb[i]) - int(other.rgb[i]));
        return static_cast<float>(sum / std::max<size_t>(1, rgb.size()) / 255.0);
    }
};

bool Amber(std::array<float, 3> c) { return c[0] > 0.75f && c[1] > 0.5f && c[1] < 0.92f && c[2] < 0.35f; }
bool Grey(std::array<float, 3> c) {
    return std::abs(c[0] - c[1]) < 0.08f && std::abs(c[1] - c[2]) < 0.1f && c[0] > 0.12f && c[0] < 0.75f;
}
TEST(RideE2e, RidesOffscreenWithHudAndAPauseThatStopsTheClock) {
    const fs::path dir = fs::path(CLOSECALL_E2E_DIR) / "ride_hud";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "190 key down Up\n"
                                         "290 screenshot " << (dir / "riding1.png").string() << "\n"
                                         "300 screenshot " << (dir / "riding2.png").string() << "\n"
                                         "310 tap Escape\n"
                                         "330 screenshot " << (dir / "paused1.png").string() << "\n"
                                         "400 screenshot " << (dir / "paused2.png").string() << "\n";
    const AppRun r = RunApp("ride --mode endless --scene map1Day --seed 7 --size 640x360 --frames 405 --fixed-dt 0.0166667"
                         " --script " + (dir / "script.txt").string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("closecall ride: map1Day"), std::string::npos) << r.output;

    Picture riding1, riding2, paused1, paused2;
    for (auto [picture, name] : {std::pair{&riding1, "riding1.png"}, std::pair{&riding2, "riding2.png"},
                                 std::pair{&paused1, "paused1.png"}, std::pair{&paused2, "paused2.png"}}) {
        ASSERT_TRUE(picture->Load(dir / name)) << name << "\n" << r.output;
        ASSERT_EQ(picture->width, kWidth);
        ASSERT_EQ(picture->height, kHeight);
    }

    // The speed readout: amber digits in their box above the steering pads.
    EXPECT_GT(riding2.Count(0.02f, 0.47f, 0.23f, 0.64f, Amber), 150) << "speed digits";
    // The score, top left, in the same amber.
    EXPECT_GT(riding2.Count(0.02f, 0.03f, 0.17f, 0.13f, Amber), 20) << "score";
    // The road ahead from the rider's eye: grey asphalt below the horizon in the middle.
    EXPECT_GT(riding2.Count(0.35f, 0.55f, 0.65f, 0.65f, Grey), 2000) << "road";

    // Riding, the world moves; paused, a second later of real time shows the very same frame.
    EXPECT_GT(riding1.MeanDifference(riding2), 0.01f);
    EXPECT_LT(paused1.MeanDifference(paused2), 0.001f) << "the clock stands still while paused";
    // The pause panel is up and the HUD's speed readout is gone.
    EXPECT_LT(paused2.Count(0.02f, 0.47f, 0.23f, 0.64f, Amber), 20);
    EXPECT_GT(paused2.Count(0.42f, 0.18f, 0.58f, 0.3f, Amber), 50) << "the panel's title";
}

} // namespace
