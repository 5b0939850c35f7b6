/*
 * Turns the arguments of `closecall sim` into simulator options, service settings and a parse
 * outcome. Each option is bound to the field it fills, and the values are checked and stored while
 * the table parses, including the reading of the input file. What depends on several options
 * together, such as the length of the ride, is settled after the parse. The caller checks the
 * outcome before it starts a simulation.
 */
#include "app/SimCommandLine.h"

#include <climits>
#include <optional>

#include "app/CommandLine.h"

namespace app {

namespace {

constexpr float kLongestRide = 3600.f;   // game seconds: a ride that never ends still stops
constexpr float kFreeRideSeconds = 60.f; // a free ride never ends
// The most that --seconds may ask for. It is far above kLongestRide, so an explicit value can
// outlast the default hour.
constexpr float kMostSeconds = 1.0e6f;

// Reads and parses the file as soon as the option is met. A file that can't be read and one that
// is malformed both come back as a message, and the target is replaced only once the whole file
// has parsed.
ValueKind InputEvents(std::vector<game::SimInputEvent>& target) {
    return {"FILE", [&target](const std::string& path) {
                std::string text, error;
                if (std::string mistake = ReadInputFile(path, kMostInputBytes, text); !mistake.empty()) return mistake;
                auto events = game::RideSimulator::ParseInput(text, error);
                if (!events) return "malformed input file '" + path + "': " + error;
                target = std::move(*events);
                return std::string();
            }};
}

} // namespace

SimCommandLine ParseSimCommandLine(const std::vector<std::string>& args) {
    SimCommandLine parsed;
    game::SimOptions& o = parsed.options;
    // Kept apart from the options until the parse is over: the default length depends on the mode,
    // and --mode may come after --seconds on the command line.
    std::optional<float> seconds;
    OptionTable table("closecall sim");
    table.Required("--mode", GameModeKind(o.mode), "the kind of ride");
    table.Value("--mission", MissionKind(o.mission), "the career mission to ride");
    table.Value("--bike", BikeKind(o.bike), "the bike to ride (default: the player's choice)");
    table.Value("--seed", WholeNumber(o.seed, 0, UINT32_MAX), "seed of the random source (rides repeat with the same seed)");
    table.Value("--seconds", Seconds(seconds, 0.f, kMostSeconds), "game seconds after which the ride stops");
    table.Value("--input", InputEvents(o.input), "timed keys and tilts, a JSON array");
    table.Flag("--autopilot", o.autopilot, "let the autopilot ride through traffic looking for close calls");
    table.Flag("--no-traffic", o.noTraffic, "an empty road");
    table.Value("--trace", OutputFile(o.tracePath, "FILE"), "write one JSON line per physics step");
    table.Value("--data-dir", DataFolderPath(o.dataDir, false),
                "folder for the store (default: a fresh temporary one, never your save)");
    using game::SimFinishButton;
    table.Value("--finish",
                Choice<SimFinishButton>(o.finish, {{"next", SimFinishButton::Next},
                                                   {"retry", SimFinishButton::Retry},
                                                   {"home", SimFinishButton::Home},
                                                   {"x3", SimFinishButton::X3}}),
                "the results button to press once the screen allows it (default home)");
    using game::SimContinueAnswer;
    table.Value("--continue",
                Choice<SimContinueAnswer>(
                    o.continueAnswer,
                    {{"no", SimContinueAnswer::No}, {"diamond", SimContinueAnswer::Diamond}, {"ad", SimContinueAnswer::Ad}}),
                "the answer to every continue offer (default no)");
    table.Value("--date", DateKind(o.date), "ride as if today were this local date (the time of day runs on)");
    // The service settings already hold the environment's values from their member initialiser, so
    // an option given here replaces them and one left out keeps them.
    AddServiceOptions(table, parsed.services);
    // The option writes here during the parse, so this has to stay alive until Parse returns. It
    // is copied into the options afterwards.
    std::string adsFile;
    table.Value("--ads", AdsFileKind(adsFile), "how the local advert service fills and pays (default: resources/Ads)");
    table.Value("--ads-watch",
                Choice<game::AdWatch>(o.adsWatch, {{"full", game::AdWatch::Full}, {"early-close", game::AdWatch::EarlyClose}}),
                "watch every full-screen advert to its end, or close each before (default full)");
    table.Note(
        "Without --seconds a ride goes on until it finishes (at most an hour of game time);\n"
        "a free ride, which never finishes, stops after 60 s.\n"
        "A continue offer answered with too few diamonds, or with no advert to watch, runs out\n"
        "and ends the ride as no does. The results screen's popups are closed before its button\n"
        "is pressed; a lost ride has no next, so next retries. x3 and ad wait for a rewarded\n"
        "advert: with none ready (a service that does not fill) x3 goes home with the cash\n"
        "paid once. While a full-screen advert plays the ride stands still.\n"
        "Before the ride the start-up of the outside services runs as in the game: the attribution\n"
        "(at most 7 s of game time), then the remote configuration, fetched from --remote-config or\n"
        "else taken from the stored copy or the built-in texts; the results pay by its earnings and\n"
        "the adverts follow its advert configuration.\n"
        "Analytics events go to analytics.jsonl in the data folder.\n");
    // The bound fields get their values in this call, so anything worked out from them has to come
    // below it. The table refers to locals of this function and must not be used after the return.
    parsed.outcome = table.Parse(args);
    o.adsFile = adsFile;
    // The test is whether --seconds was given, not what it holds. With --seconds 90 the ride stops
    // at 90 in every mode; without it a free ride stops at 60 and any other mode at 3600.
    o.seconds = seconds ? *seconds : o.mode == game::GameMode::FreeRider ? kFreeRideSeconds : kLongestRide;
    return parsed;
}

} // namespace app
