#pragma once
// What the end-to-end tests share: running the real app with no display, and
// reading the pictures it writes. Included by one file of each test program.
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace e2e {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// A fresh working folder for one test under the build's e2e folder.
inline fs::path WorkDir(const std::string& name) {
    fs::path dir = fs::path(CLOSECALL_E2E_DIR) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs the app with no display at all and silent audio; `env` adds variables in front.
inline RunResult RunApp(const std::string& env, const std::string& args) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null " + env +
                                " '" CLOSECALL_BINARY "' " + args + " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

using Rgb = std::array<float, 3>; // 0..1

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
    Rgb At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
    }
    // Mean colour of a square of pixels around (x, y), y from the top.
    Rgb Mean(int cx, int cy, int half = 4) const {
        Rgb sum{};
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                const Rgb c = At(x, y);
                for (int k = 0; k < 3; ++k) sum[k] += c[k];
                ++n;
            }
        for (float& v : sum) v /= static_cast<float>(n);
        return sum;
    }
    // Pixels of a region (fractions of the picture, y from the top) that pass a test.
    int Count(float x0, float y0, float x1, float y1, const std::function<bool(Rgb)>& test) const {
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
    // The same over a region (fractions of the picture, y from the top).
    float MeanDifference(const Picture& other, float x0, float y0, float x1, float y1) const {
        double sum = 0.0;
        size_t n = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x)
                for (int k = 0; k < 3; ++k) {
                    const size_t i = (static_cast<size_t>(y) * width + x) * 3 + k;
                    if (i >= rgb.size() || i >= other.rgb.size()) continue;
                    sum += std::abs(int(rgb[i]) - int(other.rgb[i]));
                    ++n;
                }
        return static_cast<float>(sum / std::max<size_t>(1, n) / 255.0);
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

} // namespace e2e
