// The command-line parsers: arguments are the input split at newlines; every
// command line runs or stops with exit code 0 (help) or 2 (a mistake).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/RideCommandLine.h"
#include "app/SimCommandLine.h"

namespace {

template <class Parsed>
void Check(const Parsed& parsed) {
    const app::ParseOutcome& outcome = parsed.outcome;
    if (!outcome.run && outcome.exitCode != 0 && outcome.exitCode != 2) __builtin_trap();
    if (!outcome.run && outcome.text.empty()) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            args.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    if (args.size() > 64) return 0;
    // The first word picks the command, as main does.
    const std::string command = args.empty() ? "" : args.front();
    std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (command == "sim") Check(app::ParseSimCommandLine(rest));
    else if (command == "ride") Check(app::ParseRideCommandLine(rest));
    else Check(app::ParseAppCommandLine(args));
    return 0;
}
