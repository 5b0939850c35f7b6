#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "app/Subcommands.h"

namespace app {

namespace {

template <class T> bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars for floats is there in GCC 11+, but strtod also takes "1e-2" in every libc.
        std::string s(text);
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

bool ParseSize(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

} // namespace

ParseResult ParseCommandLine(int argc, char** argv) {
    ParseResult r;
    AppOptions& o = r.options;
    for (int i = 1; i < argc && r.error.empty(); ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                r.error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        auto bad = [&](std::string_view name, std::string_view v, std::string_view expected) {
            r.error = std::string(name) + ": '" + std::string(v) + "' is not " + std::string(expected);
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--autopilot") {
            o.autopilot = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--data-dir") {
            if (auto v = value(arg)) o.dataDir = *v;
        } else if (arg == "--screenshot") {
            if (auto v = value(arg)) o.screenshot = *v;
        } else if (arg == "--script") {
            if (auto v = value(arg)) o.script = *v;
        } else if (arg == "--scene") {
            if (auto v = value(arg)) o.scene = *v;
        } else if (arg == "--seed") {
            if (auto v = value(arg)) {
                uint32_t seed = 0;
                if (ParseNumber(*v, seed)) o.seed = seed;
                else bad(arg, *v, "a whole number from 0 to 4294967295");
            }
        } else if (arg == "--frames") {
            if (auto v = value(arg)) {
                if (!ParseNumber(*v, o.frames) || o.frames <= 0) bad(arg, *v, "a positive whole number");
            }
        } else if (arg == "--fixed-dt") {
            if (auto v = value(arg)) {
                float dt = 0.f;
                if (ParseNumber(*v, dt) && dt > 0.f && dt <= 1.f) o.fixedDt = dt;
                else bad(arg, *v, "a number of seconds above 0 and at most 1");
            }
        } else if (arg == "--size") {
            if (auto v = value(arg)) {
                if (!ParseSize(*v, o.width, o.height)) bad(arg, *v, "WIDTHxHEIGHT (e.g. 1280x720)");
            }
        } else {
            r.error = "unknown option '" + std::string(arg) + "'";
        }
    }
    if (r.error.empty() && o.headless && !o.screenshot.empty())
        r.error = "--screenshot needs drawing, and --headless draws nothing";
    return r;
}

std::string UsageText() {
    std::string text =
        "Usage: closecall [options]\n"
        "       closecall <subcommand> [arguments]\n"
        "\n"
        "Options:\n"
        "  --data-dir DIR     folder for saved progress and logs\n"
        "  --seed N           seed of the random source (rides repeat with the same seed)\n"
        "  --headless         no window, no drawing, no sound: the game loop alone\n"
        "  --frames N         quit after N frames\n"
        "  --fixed-dt S       advance every frame by S seconds instead of the clock\n"
        "  --screenshot FILE  write the last frame as a PNG picture\n"
        "  --script FILE      feed timed input events (see tests/e2e for the format)\n"
        "  --demo             start in the demo scene\n"
        "  --autopilot        let the autopilot ride (ride scenes)\n"
        "  --scene NAME       start in the named scene\n"
        "  --size WxH         window size (default 1280x720)\n"
        "  --fullscreen       start full screen (F11 toggles)\n"
        "  --help             this text\n";
    auto subs = Subcommands();
    if (!subs.empty()) {
        text += "\nSubcommands:\n";
        for (const auto* s : subs) text += "  " + s->name + (s->summary.empty() ? "" : "  " + s->summary) + "\n";
    }
    return text;
}

} // namespace app
