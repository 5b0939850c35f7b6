/*
 * Describes the program's options as rows of an OptionTable and turns the arguments into an
 * AppOptions. Each row pairs an option's name with a ValueKind, whose reader returns an empty
 * string when it takes the text, else the mistake in words. The readers write through references
 * into the caller's options, so those must stay in place until the table has parsed.
 * ParseAppCommandLine adds its own rows to the ones AddAppOptions registers, then parses and
 * returns options and outcome together.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <climits>
#include <fstream>

#include "app/EventScript.h"
#include "app/Subcommands.h"
#include "catalogue/ResourcesWrapper.h"
#include "persistence/TimeWrapper.h"
#include "sim/RideSimulator.h"

namespace app {

namespace {

constexpr int kLargestWindow = 16384; // pixels a side

// Splits the text at its first 'x' and takes each half as a number from 1 to kLargestWindow:
// "1280x720" becomes 1280 and 720, while "0x720" is refused.
ValueKind WindowSize(int& width, int& height) {
    return {"WxH", [&width, &height](const std::string& text) {
                const size_t x = text.find('x');
                int w = 0, h = 0;
                if (x == std::string::npos || !detail::ReadNumber(text.substr(0, x), w) ||
                    !detail::ReadNumber(text.substr(x + 1), h) || w <= 0 || h <= 0 || w > kLargestWindow || h > kLargestWindow)
                    return NotA(text, "WIDTHxHEIGHT (e.g. 1280x720)");
                // Stored only after both halves have passed, so a refused text leaves the size as
                // it was.
                width = w;
                height = h;
                return std::string();
            }};
}

std::string BikeList() {
    std::string names;
    // With an empty catalogue the loop adds nothing and the list reads "none found", which keeps
    // the error message in BikeKind readable.
    for (const game::MotorStats* bike : game::ResourcesWrapper::SortedByIndex(game::ResourcesWrapper::GetAllMotorStats()))
        names += (names.empty() ? "" : ", ") + bike->GetId();
    return names.empty() ? "none found" : names;
}

// The script is read and checked here, so that a bad one stops the command before
// a window opens; the shell reads it again when it starts.
ValueKind ScriptFile(std::string& target) {
    return {"FILE", [&target](const std::string& path) {
                if (path.empty()) return NotA(path, "a file name");
                std::string error;
                if (!EventScript::Load(path, error)) return error;
                target = path;
                return std::string();
            }};
}

// Goes over the subcommands twice: first for the longest name, then to pad each line to it so that
// the summaries line up. With a longest name of 8 letters, a name of 4 gets 8 - 4 + 2 = 6 spaces
// after it. With no subcommands the text is empty, heading included.
std::string SubcommandList() {
    const auto subs = Subcommands();
    if (subs.empty()) return {};
    size_t width = 0;
    for (const auto* s : subs) width = std::max(width, s->name.size());
    std::string text = "Subcommands (closecall SUBCOMMAND --help lists its options):\n";
    for (const auto* s : subs) {
        text += "  " + s->name;
        if (!s->summary.empty()) text += std::string(width - s->name.size() + 2, ' ') + s->summary;
        text += "\n";
    }
    return text;
}

} // namespace

// The table keeps references into `o`, so `o` must neither move nor die before the table has
// parsed.
void AddAppOptions(OptionTable& table, AppOptions& o) {
    table.Value("--data-dir", DataFolderPath(o.dataDir, true), "folder for saved progress and logs");
    table.Value("--seed", WholeNumber(o.seed, 0, UINT32_MAX), "seed of the random source (rides repeat with the same seed)");
    table.Flag("--headless", o.headless, "no window, no drawing, no sound: the game loop alone");
    table.Value("--frames", WholeNumber(o.frames, 1, INT_MAX), "quit after N frames");
    table.Value("--fixed-dt", Seconds(o.fixedDt, 0.f, 1.f), "advance every frame by S seconds instead of the clock");
    table.Value("--screenshot", OutputFile(o.screenshot, "FILE"), "write the last frame as a PNG picture");
    table.Value("--script", ScriptFile(o.script), "feed timed input events (see tests/e2e for the format)");
    table.Flag("--autopilot", o.autopilot, "let the autopilot ride (ride scenes); a run that is over restarts");
    table.Value("--size", WindowSize(o.width, o.height), "window size (default 1280x720)");
    table.Flag("--fullscreen", o.fullscreen, "start full screen (F11 toggles)");
    table.Value("--date", DateKind(o.date), "play as if today were this local date (the time of day runs on)");
    AddServiceOptions(table, o.services);
    table.Value("--stats", OutputFile(o.stats, "FILE"),
                "write each frame's times as a JSON line to FILE, and their summary when the run ends");
    table.Flag("--unpaced", o.unpaced, "draw frames as fast as possible instead of at the target frame rate");
    table.Value("--ads", AdsFileKind(o.ads), "how the local advert service fills and pays (default: resources/Ads)");
    // This mistake lies in two options together, which the reader of a single value cannot see, so
    // it is a rule of the table. An empty string means the pair is fine.
    table.Rule(
        [&o] { return o.headless && !o.screenshot.empty() ? "--screenshot needs drawing, and --headless draws nothing" : ""; });
}

// The accepted words come from RideSimulator::ModeName, so the command line and the simulator
// cannot drift apart in what they call a mode.
ValueKind GameModeKind(game::GameMode& target) {
    std::vector<std::pair<std::string, game::GameMode>> modes;
    for (game::GameMode m :
         {game::GameMode::Career, game::GameMode::Endless, game::GameMode::TimeTrial, game::GameMode::FreeRider})
        modes.emplace_back(game::RideSimulator::ModeName(m), m);
    return Choice<game::GameMode>(target, std::move(modes));
}

// A bike the catalogue holds: a ride on another would quietly be a ride on "Motor 0".
ValueKind BikeKind(std::string& target) {
    ValueKind name = NameText(target, "ID", "a bike identifier such as \"Motor 0\"");
    return {name.valueName, [&target, check = name.read](const std::string& text) {
                // The form of the name is checked first, and the catalogue is asked only about a
                // text that passed.
                if (std::string mistake = check(text); !mistake.empty()) return mistake;
                if (game::ResourcesWrapper::GetMotorStats(text)) return std::string();
                // Whatever the name check may have stored is wiped, so that an identifier the
                // catalogue lacks does not stay in the options.
                target.clear();
                return NotA(text, "a bike of the catalogue (" + BikeList() + ")");
            }};
}

ValueKind MissionKind(std::optional<int>& target) { return WholeNumber(target, 0, INT_MAX); }

ValueKind DateKind(std::optional<std::chrono::year_month_day>& target) {
    return {"YYYY-MM-DD", [&target](const std::string& text) {
                // The target is assigned before the result is known: a text that is no date also
                // clears a date set earlier.
                target = game::TimeWrapper::ParseDate(text);
                return target ? std::string() : NotA(text, "a date YYYY-MM-DD from 1970 on");
            }};
}

ValueKind AdsFileKind(std::string& target) {
    return {"FILE", [&target](const std::string& path) {
                // The file is opened only to see that it can be read, and closed again at once.
                // Its content is not looked at here.
                if (path.empty() || !std::ifstream(path)) return "cannot read the advert service file '" + path + "'";
                target = path;
                return std::string();
            }};
}

AppCommandLine ParseAppCommandLine(const std::vector<std::string>& args) {
    AppCommandLine parsed;
    OptionTable table("closecall");
    AddAppOptions(table, parsed.options);
    table.Flag("--demo", parsed.options.demo, "start in the demo scene");
    table.Value("--scene", NameText(parsed.options.scene, "NAME", "a scene name"), "start in the named scene");
    table.Note(SubcommandList());
    // Parsing comes last because the table must hold all its rows by then. The values land in
    // parsed.options through the references, and the caller learns from the outcome how it went.
    parsed.outcome = table.Parse(args);
    return parsed;
}

} // namespace app
