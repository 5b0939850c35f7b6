// `closecall sim ...`: runs one ride headless and prints its summary as JSON.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Subcommands.h"
#include "ride/RideSimulator.h"

namespace {

constexpr const char* kUsage =
    "usage: closecall sim --mode career|endless|timetrial|freeride [--mission N] [--bike ID] [--seed N]\n"
    "                     [--seconds S] [--input FILE] [--autopilot] [--no-traffic] [--trace FILE]\n"
    "                     [--data-dir DIR] [--finish next|retry|home|x3] [--continue no|diamond|ad]\n"
    "  Without --seconds a ride goes on until it finishes (at most an hour of game time);\n"
    "  a free ride, which never finishes, stops after 60 s.\n"
    "  --continue answers every continue offer (default no); with too few diamonds, or no\n"
    "  advert to watch, the offer runs out and the ride ends as with no.\n"
    "  --finish presses that results button once the screen allows it, after closing its\n"
    "  popups (default home); a lost ride has no next, so next retries. Until the game has\n"
    "  an advert service no rewarded advert is ever ready: x3 then goes home with the cash once.\n";

constexpr float kLongestRide = 3600.f;  // game seconds: a ride that never ends still stops

int Usage(const std::string& message) {
    std::fprintf(stderr, "closecall sim: %s\n%s", message.c_str(), kUsage);
    return 2;
}

template <class T> bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int RunSim(int argc, char** argv) {
    game::SimOptions options;
    bool haveMode = false, haveSeconds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--autopilot") {
            options.autopilot = true;
        } else if (arg == "--no-traffic") {
            options.noTraffic = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--mode") {
            if (!value(v)) return Usage("--mode needs a value");
            auto mode = game::RideSimulator::ParseMode(v);
            if (!mode) return Usage("unknown mode '" + v + "'");
            options.mode = *mode;
            haveMode = true;
        } else if (arg == "--mission") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return Usage("--mission needs a whole number of 0 or more");
            options.mission = n;
        } else if (arg == "--bike") {
            if (!value(v) || v.empty()) return Usage("--bike needs a bike identifier such as \"Motor 0\"");
            options.bike = v;
        } else if (arg == "--seed") {
            uint32_t n = 0;
            if (!value(v) || !ParseNumber(v, n)) return Usage("--seed needs a whole number");
            options.seed = n;
        } else if (arg == "--seconds") {
            float s = 0.f;
            if (!value(v) || !ParseNumber(v, s) || !(s > 0.f) || s > 1.0e6f)
                return Usage("--seconds needs a number of seconds above 0");
            options.seconds = s;
            haveSeconds = true;
        } else if (arg == "--input") {
            if (!value(v)) return Usage("--input needs a file");
            std::string text, error;
            if (!ReadFile(v, text)) return Usage("cannot read the input file '" + v + "'");
            auto events = game::RideSimulator::ParseInput(text, error);
            if (!events) return Usage("malformed input file '" + v + "': " + error);
            options.input = std::move(*events);
        } else if (arg == "--trace") {
            if (!value(v) || v.empty()) return Usage("--trace needs a file");
            options.tracePath = v;
        } else if (arg == "--finish") {
            if (!value(v)) return Usage("--finish needs a value");
            auto finish = game::RideSimulator::ParseFinish(v);
            if (!finish) return Usage("unknown --finish '" + v + "' (next, retry, home or x3)");
            options.finish = *finish;
        } else if (arg == "--continue") {
            if (!value(v)) return Usage("--continue needs a value");
            auto answer = game::RideSimulator::ParseContinue(v);
            if (!answer) return Usage("unknown --continue '" + v + "' (no, diamond or ad)");
            options.continueAnswer = *answer;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return Usage("--data-dir needs a folder");
            options.dataDir = v;
        } else {
            return Usage("unknown option '" + arg + "'");
        }
    }
    if (!haveMode) return Usage("--mode is required");
    if (!haveSeconds) options.seconds = options.mode == game::GameMode::FreeRider ? 60.f : kLongestRide;

    game::RideSimulator sim(std::move(options));
    std::string error;
    auto summary = sim.Run(error);
    if (!summary) {
        std::fprintf(stderr, "closecall sim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", summary->ToJson().c_str());
    return 0;
}

app::SubcommandRegistrar simRegistrar{"sim", RunSim, "rides one run headless and prints its summary"};

} // namespace
