/*
 * Feeds argument lists to the parsers of the app, sim, ride and events commands and checks the
 * values read or the refusal given. Each test fills a table of cases and hands it to ExpectCases
 * together with a parser and a function that writes the parsed result as one line of text, so that
 * a case can state its expectation as a string. Those functions leave out most values that stand
 * at their default, so an option that changes unasked shows up as extra text. Some options name
 * files that are looked at during parsing, which is why two of the tests first write small files
 * of their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EventsCommandLine.h"
#include "app/RideCommandLine.h"
#include "app/SimCommandLine.h"

namespace {

// One command line and what it must come to: the values read (as Describe writes them,
// defaults left out) or, when `mistake` is set, exit code 2 with that message.
struct Case {
    std::vector<std::string> args;
    std::string parsed;
    // Given without the command's name, which ExpectCases puts in front. Whether a line must be
    // accepted is decided by this field being empty, not by `parsed`, since an accepted line may
    // well describe as nothing.
    std::string mistake;
};

// The quotes keep empty arguments and arguments with spaces recognisable in a failure message:
// --bike and Motor 3 come out as '--bike' 'Motor 3'.
std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const auto& a : args) text += (text.empty() ? "'" : " '") + a + "'";
    return text;
}

// Text without a line break comes back whole, because find then gives npos and substr takes
// everything.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Works with any parser whose result has a member `outcome`. Only EXPECT checks are used, so one
// wrong case does not hide those after it. `describe` is called for lines that should be accepted
// and not for refused ones, whose values do not matter.
template <class Parse, class Describe>
void ExpectCases(const std::string& command, const std::vector<Case>& cases, Parse parse, Describe describe) {
    for (const Case& c : cases) {
        // The result needs a name of its own, because `outcome` is a reference into it and
        // `describe` reads it again further down.
        const auto result = parse(c.args);
        const app::ParseOutcome& outcome = result.outcome;
        if (c.mistake.empty()) {
            EXPECT_TRUE(outcome.run) << command << " " << Joined(c.args) << "\n" << outcome.text;
            EXPECT_EQ(describe(result), c.parsed) << command << " " << Joined(c.args);
        } else {
            EXPECT_FALSE(outcome.run) << command << " " << Joined(c.args);
            EXPECT_EQ(outcome.exitCode, 2) << command << " " << Joined(c.args);
            // The mistake has to be the entire first line, so extra words in the parser's message
            // fail the case too.
            EXPECT_EQ(FirstLine(outcome.text), command + ": " + c.mistake) << Joined(c.args);
            // The usage follows, so that the right spelling is at hand.
            EXPECT_NE(outcome.text.find("\n\nUsage: " + command + " "), std::string::npos) << outcome.text;
        }
    }
    // Asking for help is no mistake: the command does not run, but the exit code is 0 and the
    // usage comes first, with no message before it. This is checked here for each command, so the
    // tables need no help cases.
    for (const char* help : {"--help", "-h"}) {
        const auto result = parse({help});
        EXPECT_FALSE(result.outcome.run) << command << " " << help;
        EXPECT_EQ(result.outcome.exitCode, 0) << command << " " << help;
        // A search that may start only at position 0 can match only there, which makes this a
        // starts-with check.
        EXPECT_EQ(result.outcome.text.rfind("Usage: " + command + " ", 0), 0u) << result.outcome.text;
    }
}

// Writes the date without leading zeros, so the argument 2024-02-29 is expected as 2024-2-29 in
// the tables. The casts matter: streamed directly, a chrono month would be written as a name such
// as Feb.
std::string DateText(const std::optional<std::chrono::year_month_day>& date) {
    if (!date) return "";
    std::ostringstream out;
    out << static_cast<int>(date->year()) << "-" << static_cast<unsigned>(date->month()) << "-"
        << static_cast<unsigned>(date->day());
    return out.str();
}

// Shared by the app and sim descriptions. Each piece brings its own leading space, so the result
// can be appended as it is, even when it is empty.
std::string DescribeServices(const app::ServicesConfig& c) {
    std::string text;
    if (!c.remoteConfigUrl.empty()) text += " remote-config=" + c.remoteConfigUrl;
    if (!c.attributionNetwork.empty()) text += " attribution=" + c.attributionNetwork;
    if (!c.analyticsUrl.empty()) text += " analytics-url=" + c.analyticsUrl;
    return text;
}

std::string DescribeApp(const app::AppOptions& o) {
    std::ostringstream out;
    if (!o.dataDir.empty()) out << " data-dir=" << o.dataDir;
    // The seed is optional, so a given seed of 0 is still written. The frame count below has no
    // such wrapper: there 0 means not given, which fits the parser's refusal of --frames 0.
    if (o.seed) out << " seed=" << *o.seed;
    if (o.headless) out << " headless";
    if (o.frames) out << " frames=" << o.frames;
    if (o.fixedDt) out << " fixed-dt=" << *o.fixedDt;
    if (!o.screenshot.empty()) out << " screenshot=" << o.screenshot;
    if (!o.script.empty()) out << " script=" << o.script;
    if (o.autopilot) out << " autopilot";
    if (!o.stats.empty()) out << " stats=" << o.stats;
    if (o.unpaced) out << " unpaced";
    // 1280x720 counts as the default here, so a line that asks for exactly that size leaves no
    // trace in the text.
    if (o.width != 1280 || o.height != 720) out << " size=" << o.width << "x" << o.height;
    if (o.fullscreen) out << " fullscreen";
    if (o.demo) out << " demo";
    if (!o.scene.empty()) out << " scene=" << o.scene;
    if (o.date) out << " date=" << DateText(o.date);
    out << DescribeServices(o.services);
    // Only the file name is written, since the file lies in a temporary folder whose path differs
    // between machines. The script above is written with its full path, and its case builds the
    // expected text from the same path.
    if (!o.ads.empty()) out << " ads=" << std::filesystem::path(o.ads).filename().string();
    // Drops the leading space of the first piece. The empty case is handled apart because
    // substr(1) on an empty string throws.
    return out.str().empty() ? "" : out.str().substr(1);
}

// Returns the spellings that --mode takes. A mode outside these four becomes "?", which matches no
// expected text and so fails the case.
const char* ModeName(game::GameMode m) {
    switch (m) {
    case game::GameMode::Career: return "career";
    case game::GameMode::Endless: return "endless";
    case game::GameMode::TimeTrial: return "timetrial";
    case game::GameMode::FreeRider: return "freeride";
    default: return "?";
    }
}

// Mode, seconds and seed are always written, because the tables also check what the parser fills
// in by itself: seed 1 and 3600 seconds, or 60 seconds for a free ride.
std::string DescribeSim(const app::SimCommandLine& parsed) {
    const game::SimOptions& o = parsed.options;
    std::ostringstream out;
    out << "mode=" << ModeName(o.mode) << " seconds=" << o.seconds << " seed=" << o.seed;
    if (o.mission) out << " mission=" << *o.mission;
    if (!o.bike.empty()) out << " bike=" << o.bike;
    if (!o.input.empty()) out << " input=" << o.input.size() << " events";
    if (o.autopilot) out << " autopilot";
    if (o.noTraffic) out << " no-traffic";
    if (!o.tracePath.empty()) out << " trace=" << o.tracePath;
    if (!o.dataDir.empty()) out << " data-dir=" << o.dataDir.string();
    // Both lists are indexed by the number of the enumerator, so their words must stay in the
    // order of SimFinishButton and SimContinueAnswer and must grow along with them.
    const char* finishes[] = {"next", "retry", "home", "x3"};
    const char* answers[] = {"no", "diamond", "ad"};
    // Home and No are the defaults, so a line with --finish home --continue no describes the same
    // as one without either option.
    if (o.finish != game::SimFinishButton::Home) out << " finish=" << finishes[static_cast<int>(o.finish)];
    if (o.continueAnswer != game::SimContinueAnswer::No) out << " continue=" << answers[static_cast<int>(o.continueAnswer)];
    if (o.date) out << " date=" << DateText(o.date);
    out << DescribeServices(parsed.services);
    if (!o.adsFile.empty()) out << " ads=" << o.adsFile.filename().string();
    // Full is the default and is left out. A value other than EarlyClose is written as "?", so it
    // cannot pass for one of the known answers.
    if (o.adsWatch != game::AdWatch::Full)
        out << " ads-watch=" << (o.adsWatch == game::AdWatch::EarlyClose ? "early-close" : "?");
    return out.str();
}

// Writes the ride's own choices first and then, after a bar, the app options given along with
// them: --time evening --frames 5 becomes "mode=endless time=1 | frames=5". The split shows which
// half of the result took an option, and without app options there is no bar.
std::string DescribeRide(const app::RideCommandLine& parsed) {
    const app::RideChoice& c = parsed.choice;
    std::ostringstream out;
    out << "mode=" << ModeName(c.mode);
    if (c.mission) out << " mission=" << *c.mission;
    if (!c.bike.empty()) out << " bike=" << c.bike;
    // Time and location are written as the numbers of their enumerators, so the table expects 1
    // for evening, 2 for night and 3 for winter. Reordering either enum changes the expected text.
    // Both are optionals, so a chosen value numbered 0 is still written.
    if (c.timeOfDay) out << " time=" << static_cast<int>(*c.timeOfDay);
    if (c.location) out << " location=" << static_cast<int>(*c.location);
    if (c.twoWay) out << " two-way";
    if (!c.scene.empty()) out << " scene=" << c.scene;
    const std::string app = DescribeApp(parsed.app);
    return app.empty() ? out.str() : out.str() + " | " + app;
}

// Puts the text into a file in the test framework's temporary folder and returns its path. The
// stream is a temporary that closes at the end of its statement, so the content is on disk before
// a parser opens it. A file of the same name is overwritten, so each test uses names of its own.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    std::ofstream(path) << text;
    return path;
}

} // namespace

// The table also fixes how arguments are split. An option that needs a value takes the next
// argument even when that looks like an option, so --frames --demo complains about the value
// '--demo'. A value may also be joined on with an equals sign, but a plain switch such as
// --headless refuses one. When an option is repeated the last value counts, yet a bad later value
// is still refused, as in --frames 3 --frames x.
TEST(CommandLine, AppReadsItsOptionsAndRefusesMistakesWithExitCodeTwo) {
    // The accepted cases need files that exist, because the parser looks at what --script and
    // --ads name before it lets the line through.
    const std::string script = WriteFile("app-script.txt", "10 tap Right\n");
    const std::string ads = WriteFile("app-ads.json", R"({"initLatency": 0})");
    // Many cases sit at the edge of a range. Seeds go up to 4294967295, the largest unsigned
    // 32-bit number, and one more is refused. A fixed step of 1 passes while 0 and 1.5 do not. The
    // value nan has its own case because it compares false with every number, so a check that only
    // looks for values too small or too large would let it through. Of the dates, 2024-02-29
    // exists and 2023-02-29 does not, since only 2024 is a leap year.
    const std::vector<Case> cases = {
        {{"--ads", ads}, "ads=app-ads.json", ""},
        {{"--ads", "/nonexistent/ads.json"}, "", "--ads: cannot read the advert service file '/nonexistent/ads.json'"},
        {{"--ads", ""}, "", "--ads: cannot read the advert service file ''"},
        {{}, "", ""},
        {{"--data-dir", "/tmp/cc", "--seed", "4294967295", "--headless", "--frames", "600", "--fixed-dt", "0.02", "--script",
          script, "--autopilot", "--size", "640x360", "--fullscreen", "--demo", "--scene", "Demo"},
         "data-dir=/tmp/cc seed=4294967295 headless frames=600 fixed-dt=0.02 script=" + script +
             " autopilot size=640x360 fullscreen demo scene=Demo",
         ""},
        {{"--screenshot", "x.png", "--size", "1x16384", "--fixed-dt", "1"}, "fixed-dt=1 screenshot=x.png size=1x16384", ""},
        {{"--seed", "0", "--seed", "7"}, "seed=7", ""}, // the last one counts
        {{"--frames=5"}, "frames=5", ""},
        {{"--no-such-option"}, "", "unknown option '--no-such-option'"},
        {{"--demo", "stray"}, "", "unknown option 'stray'"},
        {{"-x"}, "", "unknown option '-x'"},
        {{"--"}, "", "unknown option '--'"},
        {{"--frames"}, "", "--frames needs a value"},
        {{"--demo", "--data-dir"}, "", "--data-dir needs a value"},
        {{"--frames", "ten"}, "", "--frames: 'ten' is not a positive whole number"},
        {{"--frames", "0"}, "", "--frames: '0' is not a positive whole number"},
        {{"--frames", "5x"}, "", "--frames: '5x' is not a positive whole number"},
        {{"--frames", "--demo"}, "", "--frames: '--demo' is not a positive whole number"},
        {{"--frames", "3", "--frames", "x"}, "", "--frames: 'x' is not a positive whole number"},
        {{"--seed", "-1"}, "", "--seed: '-1' is not a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "", "--seed: '4294967296' is not a whole number from 0 to 4294967295"},
        {{"--fixed-dt", "0"}, "", "--fixed-dt: '0' is not a number of seconds above 0 and at most 1"},
        {{"--fixed-dt", "1.5"}, "", "--fixed-dt: '1.5' is not a number of seconds above 0 and at most 1"},
        {{"--fixed-dt", "nan"}, "", "--fixed-dt: 'nan' is not a number of seconds above 0 and at most 1"},
        {{"--fixed-dt", "inf"}, "", "--fixed-dt: 'inf' is not a number of seconds above 0 and at most 1"},
        {{"--size", "100"}, "", "--size: '100' is not WIDTHxHEIGHT (e.g. 1280x720)"},
        {{"--size", "0x10"}, "", "--size: '0x10' is not WIDTHxHEIGHT (e.g. 1280x720)"},
        {{"--size", "20000x10"}, "", "--size: '20000x10' is not WIDTHxHEIGHT (e.g. 1280x720)"},
        {{"--headless=3"}, "", "--headless takes no value"},
        {{"--stats", "frames.jsonl", "--unpaced"}, "stats=frames.jsonl unpaced", ""},
        {{"--stats", "/no/such/folder/frames.jsonl"}, "", "--stats: the folder '/no/such/folder' does not exist"},
        {{"--stats", "/tmp"}, "", "--stats: '/tmp' is a folder, not a file"},
        {{"--stats", ""}, "", "--stats: '' is not a file name"},
        {{"--headless", "--screenshot", "x.png"}, "", "--screenshot needs drawing, and --headless draws nothing"},
        {{"--date", "2024-02-29"}, "date=2024-2-29", ""},
        {{"--date", "1970-01-01", "--date", "9999-12-31"}, "date=9999-12-31", ""},
        {{"--date"}, "", "--date needs a value"},
        {{"--date", "2023-02-29"}, "", "--date: '2023-02-29' is not a date YYYY-MM-DD from 1970 on"},
        {{"--date", "2024-13-01"}, "", "--date: '2024-13-01' is not a date YYYY-MM-DD from 1970 on"},
        {{"--date", "2024-6-1"}, "", "--date: '2024-6-1' is not a date YYYY-MM-DD from 1970 on"},
        {{"--date", "06/11/2024"}, "", "--date: '06/11/2024' is not a date YYYY-MM-DD from 1970 on"},
        {{"--date", "1969-12-31"}, "", "--date: '1969-12-31' is not a date YYYY-MM-DD from 1970 on"},
        {{"--date", "2024-06-1x"}, "", "--date: '2024-06-1x' is not a date YYYY-MM-DD from 1970 on"},
        {{"--date", "2024-+6-01"}, "", "--date: '2024-+6-01' is not a date YYYY-MM-DD from 1970 on"},
        {{"--date", "tomorrow"}, "", "--date: 'tomorrow' is not a date YYYY-MM-DD from 1970 on"},
        {{"--script", "/"}, "", "--script: '/' is a folder, not a file"},
        {{"--screenshot", "/nonexistent/x.png"}, "", "--screenshot: the folder '/nonexistent' does not exist"},
        {{"--scene", ""}, "", "--scene: '' is not a scene name"},
        // The outside services.
        {{"--remote-config", "https://config.example/c.json", "--attribution", "Google Ads", "--analytics-url",
          "http://127.0.0.1:8080/events"},
         "remote-config=https://config.example/c.json attribution=Google Ads analytics-url=http://127.0.0.1:8080/events",
         ""},
        {{"--remote-config", "ftp://config.example/c.json"},
         "",
         "--remote-config: 'ftp://config.example/c.json' is not an http:// or https:// address"},
        {{"--remote-config", "file:///etc/passwd"},
         "",
         "--remote-config: 'file:///etc/passwd' is not an http:// or https:// address"},
        {{"--analytics-url", "collector:80"}, "", "--analytics-url: 'collector:80' is not an http:// or https:// address"},
        {{"--analytics-url", "http://a b"}, "", "--analytics-url: 'http://a b' is not an http:// or https:// address"},
        {{"--remote-config", ""}, "", "--remote-config: '' is not an http:// or https:// address"},
        {{"--attribution", ""}, "", "--attribution: '' is not a network name"},
        {{"--attribution"}, "", "--attribution needs a value"},
    };
    // DescribeApp takes bare AppOptions so that DescribeRide can use it too, hence the small
    // function that picks them out of the app's result.
    ExpectCases("closecall", cases, app::ParseAppCommandLine,
                [](const app::AppCommandLine& p) { return DescribeApp(p.options); });
}

// Here --mode is required, so even a line with only valid options, such as --seed 3, is refused
// without it. Options of the app command are not known to sim unless it has them itself:
// --headless is refused, --seed is not.
TEST(CommandLine, SimReadsItsOptionsAndRefusesMistakesWithExitCodeTwo) {
    // Two events, one for a key and one for a tilt, which the accepted case describes as "input=2
    // events". Only their number is compared, not what they hold.
    const std::string input =
        WriteFile("sim-input.json", R"([{"t": 1.5, "key": "throttle", "down": true}, {"t": 3, "tilt": -0.4}])");
    // Valid JSON of the wrong shape: the file can be read and parsed but is refused because its
    // outermost value is an object.
    const std::string notArray = WriteFile("sim-input-object.json", R"({"t": 1})");
    const std::string ads = WriteFile("sim-ads.json", R"({"initLatency": 0})");
    // The longest ride allowed, 1000000 seconds, is expected as 1e+06, because a stream writes six
    // significant digits by default and this number has seven. Several cases lean on a POSIX
    // system: /dev/null has to be a device, and "No such file or directory" is the system's own
    // wording for a missing file.
    const std::vector<Case> cases = {
        {{"--mode", "endless"}, "mode=endless seconds=3600 seed=1", ""},
        {{"--mode", "freeride"}, "mode=freeride seconds=60 seed=1", ""}, // a free ride never ends by itself
        {{"--mode", "freeride", "--seconds", "5"}, "mode=freeride seconds=5 seed=1", ""},
        {{"--mode", "career", "--mission", "3", "--bike", "Motor 3", "--seed", "4", "--seconds", "12.5", "--autopilot",
          "--no-traffic", "--trace", "t.jsonl", "--data-dir", "d"},
         "mode=career seconds=12.5 seed=4 mission=3 bike=Motor 3 autopilot no-traffic trace=t.jsonl data-dir=d",
         ""},
        {{"--mode", "timetrial", "--input", input, "--seconds", "1000000"},
         "mode=timetrial seconds=1e+06 seed=1 input=2 events",
         ""},
        {{"--mode", "endless", "--mode", "career"}, "mode=career seconds=3600 seed=1", ""},
        {{}, "", "--mode is required"},
        {{"--seed", "3"}, "", "--mode is required"},
        {{"--mode"}, "", "--mode needs a value"},
        {{"--mode", "flying"}, "", "--mode: 'flying' is not career, endless, timetrial or freeride"},
        {{"--frobnicate", "--mode", "endless"}, "", "unknown option '--frobnicate'"},
        {{"--mode", "endless", "--headless"}, "", "unknown option '--headless'"}, // an app option, not sim's
        {{"--mode", "endless", "--seconds", "0"}, "", "--seconds: '0' is not a number of seconds above 0 and at most 1000000"},
        {{"--mode", "endless", "--seconds", "2e6"},
         "",
         "--seconds: '2e6' is not a number of seconds above 0 and at most 1000000"},
        {{"--mode", "endless", "--mission", "-1"}, "", "--mission: '-1' is not a whole number of 0 or more"},
        {{"--mode", "endless", "--seed", "x"}, "", "--seed: 'x' is not a whole number from 0 to 4294967295"},
        {{"--mode", "endless", "--bike", ""}, "", "--bike: '' is not a bike identifier such as \"Motor 0\""},
        {{"--mode", "endless", "--trace", ""}, "", "--trace: '' is not a file name"},
        {{"--mode", "endless", "--data-dir", ""}, "", "--data-dir: '' is not a folder"},
        {{"--mode", "endless", "--input"}, "", "--input needs a value"},
        {{"--mode", "endless", "--input", "/nonexistent/in.json"},
         "",
         "--input: cannot read '/nonexistent/in.json' (No such file or directory)"},
        {{"--mode", "endless", "--input", notArray},
         "",
         "--input: malformed input file '" + notArray + "': the input file is not a JSON array"},
        {{"--mode", "endless", "--autopilot=no"}, "", "--autopilot takes no value"},
        // What the values name is checked before the ride is built.
        {{"--mode", "endless", "--data-dir", input}, "", "--data-dir: '" + input + "' is not a folder"},
        {{"--mode", "endless", "--trace", "/nonexistent/t.jsonl"}, "", "--trace: the folder '/nonexistent' does not exist"},
        {{"--mode", "endless", "--input", "/dev/null"}, "", "--input: '/dev/null' is a device, not a file"},
        // How the simulated player ends the ride.
        {{"--mode", "career", "--finish", "x3", "--continue", "diamond"},
         "mode=career seconds=3600 seed=1 finish=x3 continue=diamond",
         ""},
        {{"--mode", "career", "--finish", "home", "--continue", "no"}, "mode=career seconds=3600 seed=1", ""},
        {{"--mode", "career", "--finish", "later"}, "", "--finish: 'later' is not next, retry, home or x3"},
        {{"--mode", "career", "--continue", "maybe"}, "", "--continue: 'maybe' is not no, diamond or ad"},
        {{"--mode", "career", "--finish"}, "", "--finish needs a value"},
        {{"--mode", "endless", "--date", "2031-12-31"}, "mode=endless seconds=3600 seed=1 date=2031-12-31", ""},
        {{"--mode", "endless", "--date", "2031-12-32"}, "", "--date: '2031-12-32' is not a date YYYY-MM-DD from 1970 on"},
        // The outside services of the ride.
        {{"--mode", "career", "--remote-config", "http://127.0.0.1:9/c", "--attribution", "3Mintegral Ads!"},
         "mode=career seconds=3600 seed=1 remote-config=http://127.0.0.1:9/c attribution=3Mintegral Ads!",
         ""},
        {{"--mode", "career", "--analytics-url", "https://collector.example/e"},
         "mode=career seconds=3600 seed=1 analytics-url=https://collector.example/e",
         ""},
        {{"--mode", "career", "--remote-config", "config.json"},
         "",
         "--remote-config: 'config.json' is not an http:// or https:// address"},
        // The advert service it rides with, and how its player watches the adverts.
        {{"--mode", "career", "--ads", ads, "--ads-watch", "early-close"},
         "mode=career seconds=3600 seed=1 ads=sim-ads.json ads-watch=early-close",
         ""},
        {{"--mode", "career", "--ads-watch", "full"}, "mode=career seconds=3600 seed=1", ""},
        {{"--mode", "career", "--ads-watch", "half"}, "", "--ads-watch: 'half' is not full or early-close"},
        {{"--mode", "career", "--ads", "/nonexistent/ads.json"},
         "",
         "--ads: cannot read the advert service file '/nonexistent/ads.json'"},
    };
    // The whole result is described and not just its options, because the addresses of the outside
    // services are kept beside the options.
    ExpectCases("closecall sim", cases, app::ParseSimCommandLine, DescribeSim);
}

// Unlike sim, a ride needs no options at all: without --mode it is an endless one.
TEST(CommandLine, RideReadsItsOwnAndTheAppOptionsAndRefusesMistakesWithExitCodeTwo) {
    // Only a sample of the app's options is repeated. Their full ranges are covered by the app's
    // own test, and these cases show that ride passes them on, words their refusals the same way
    // and reports them under its own name.
    const std::vector<Case> cases = {
        {{}, "mode=endless", ""},
        {{"--mode", "career", "--mission", "2", "--bike", "Motor 1", "--time", "night", "--location", "winter", "--two-way",
          "--scene", "map2Day"},
         "mode=career mission=2 bike=Motor 1 time=2 location=3 two-way scene=map2Day",
         ""},
        // The app's options, declared once, read the same way under ride.
        {{"--time", "evening", "--frames", "5", "--seed", "3", "--headless", "--fixed-dt", "0.5", "--data-dir", "d"},
         "mode=endless time=1 | data-dir=d seed=3 headless frames=5 fixed-dt=0.5",
         ""},
        {{"--stats", "ride.jsonl", "--unpaced"}, "mode=endless | stats=ride.jsonl unpaced", ""},
        {{"--time", "dawn"}, "", "--time: 'dawn' is not noon, evening or night"},
        {{"--location"}, "", "--location needs a value"},
        {{"--location", "moon"}, "", "--location: 'moon' is not highway, desert, city or winter"},
        {{"--scene", "map3Day"}, "", "--scene: 'map3Day' is not map1Day or map2Day"},
        {{"--mission", "x"}, "", "--mission: 'x' is not a whole number of 0 or more"},
        {{"--mode", "flying"}, "", "--mode: 'flying' is not career, endless, timetrial or freeride"},
        {{"--demo"}, "", "unknown option '--demo'"}, // the ride picks its own scene
        {{"--frames", "ten"}, "", "--frames: 'ten' is not a positive whole number"},
        {{"--size", "1x"}, "", "--size: '1x' is not WIDTHxHEIGHT (e.g. 1280x720)"},
        {{"--headless", "--screenshot", "x.png"}, "", "--screenshot needs drawing, and --headless draws nothing"},
        {{"--date", "2024-06-11"}, "mode=endless | date=2024-6-11", ""},
        {{"--date", "11-06-2024"}, "", "--date: '11-06-2024' is not a date YYYY-MM-DD from 1970 on"},
        {{"--attribution", "Unity Ads"}, "mode=endless | attribution=Unity Ads", ""},
    };
    ExpectCases("closecall ride", cases, app::ParseRideCommandLine, DescribeRide);
}

// The one option here names a folder. An empty name is refused, because an empty `dataDir` already
// stands for an option that was not given.
TEST(CommandLine, EventsReadsTheDataFolderAndRefusesMistakesWithExitCodeTwo) {
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{"--data-dir", "some/dir"}, "data-dir=some/dir", ""},
        {{"--data-dir"}, "", "--data-dir needs a value"},
        {{"--data-dir", ""}, "", "--data-dir: '' is not a folder"},
        {{"--verbose"}, "", "unknown option '--verbose'"},
    };
    ExpectCases("closecall events", cases, app::ParseEventsCommandLine, [](const app::EventsCommandLine& parsed) {
        return parsed.dataDir.empty() ? std::string() : "data-dir=" + parsed.dataDir;
    });
}
