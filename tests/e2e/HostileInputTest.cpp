// Hostile command lines, scripts and input files, each through the real binary:
// every one ends in exit code 2 with a message naming what is wrong, before any
// ride is built, and none crashes or hangs (each run is bounded by `timeout`).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

// Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
// statement, so the file is complete before the app is started.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// One refused run: `args` goes to the shell as written, so values with spaces carry their own
// quotes, and `says` is a part of the expected message, not the whole of it.
struct Case {
    const char* name;
    std::string args;
    std::string says;
    bool drawn = false; // runs offscreen with drawing, else headless or sim
};

} // namespace

TEST(HostileInput, EachMistakeExitsWithCodeTwoAndSaysWhy) {
    const fs::path dir = WorkDir("hostile");
    const std::string d = dir.string();
    // 1e99 is a valid double but lies far above the largest float, about 3.4e38.
    WriteFile(dir / "touch.txt", "5 touch down 0 1e99 0.5\n");
    // The largest 32-bit int: adding even one frame to it would overflow, and it is well above the
    // 10000000 that the message names as the limit.
    WriteFile(dir / "tap.txt", "2147483647 tap Left\n");
    WriteFile(dir / "click.txt", "2147483647 click 10 10\n");
    WriteFile(dir / "jump.txt", "10 tap Right\n20 jump\n");
    // 0xE9 alone is é in Latin-1 but an incomplete sequence in UTF-8. "10 screenshot caf" is 17
    // bytes long, which makes it byte 18, as the case below expects.
    WriteFile(dir / "latin1.txt", "10 screenshot caf\xe9.png\n");
    WriteFile(dir / "late.json", R"([{"t":1e300,"key":"throttle","down":true}])");
    WriteFile(dir / "nitro.json", R"([{"t":1,"key":"nitro","down":true}])");
    // The key is also an unknown one, yet the expected message is about the pair, so that check
    // has to come before the key's name is looked up.
    WriteFile(dir / "tiltkey.json", R"([{"t":1,"tilt":0.1,"key":"nitro"}])");
    WriteFile(dir / "typo.json", R"([{"t":1,"key":"throttle","dwon":true}])");
    // 17 MiB of spaces between two brackets is still a valid empty array, so only its size, over
    // the 16 MiB cap, can be the reason for refusal.
    WriteFile(dir / "huge.json", "[" + std::string(17u << 20, ' ') + "]");
    WriteFile(dir / "afile", "not a folder");
    const fs::path pipe = dir / "pipe";
    // Opening a pipe that has no writer blocks a reader, so the app has to look at the file type
    // before it opens the path. WorkDir has emptied the folder, so a pipe left by an earlier run
    // cannot make this fail.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // The shell that RunApp starts expands the printf in the first case, turning the octal escapes
    // 377 and 376 into the bytes 0xFF 0xFE, which the message prints as hex. Cases that leave out
    // the last field run with `drawn` false.
    const Case cases[] = {
        {"a bike name that is not UTF-8", "sim --mode endless --seconds 5 --bike \"$(printf '\\377\\376')\"",
         "--bike: '\\xff\\xfe' is not UTF-8 text"},
        {"a bike the catalogue lacks", "sim --mode endless --seconds 5 --bike 'Motor 99'",
         "--bike: 'Motor 99' is not a bike of the catalogue (Motor 0, Motor 1,"},
        {"a touch beyond any float", "--headless --frames 5 --script " + d + "/touch.txt",
         "line 1: touch: finger, then two fractions"},
        {"a tap on the last frame there is", "--headless --frames 5 --script " + d + "/tap.txt",
         "line 1: '2147483647' is not a frame number (0 to 10000000)"},
        {"a click on the last frame there is", "--headless --frames 5 --script " + d + "/click.txt",
         "line 1: '2147483647' is not a frame number"},
        {"an unknown script event", "--headless --frames 5 --script " + d + "/jump.txt", "line 2: unknown event 'jump'"},
        {"a script that is not UTF-8", "--headless --frames 5 --script " + d + "/latin1.txt", "not UTF-8 text (line 1, byte 18)"},
        {"a script that is a folder", "--headless --frames 5 --script " + d, "is a folder, not a file"},
        {"a script that is a named pipe", "--headless --frames 5 --script " + pipe.string(), "is a named pipe, not a file"},
        {"input from a named pipe", "sim --mode endless --seconds 5 --input " + pipe.string(), "is a named pipe, not a file"},
        {"input that never ends", "sim --mode endless --seconds 5 --input /dev/zero", "'/dev/zero' is a device, not a file"},
        {"input larger than the cap", "sim --mode endless --seconds 5 --input " + d + "/huge.json", "is larger than 16 MiB"},
        {"an event after any ride ends", "sim --mode endless --seconds 5 --input " + d + "/late.json",
         "input event 0: needs a time \"t\" from 0 to 1000000 seconds"},
        {"a key the bike does not have", "sim --mode endless --seconds 5 --input " + d + "/nitro.json",
         "input event 0: unknown key \"nitro\""},
        {"a key beside a tilt", "sim --mode endless --seconds 5 --input " + d + "/tiltkey.json",
         "input event 0: a key or a tilt, not both"},
        {"a misspelt field", "sim --mode endless --seconds 5 --input " + d + "/typo.json",
         "input event 0: unknown field \"dwon\""},
        {"a trace into a missing folder", "sim --mode endless --seconds 1 --trace " + d + "/missing/trace.jsonl",
         "--trace: the folder '" + d + "/missing' does not exist"},
        {"a trace onto a folder", "sim --mode endless --seconds 1 --trace " + d, "is a folder, not a file"},
        {"a sim data folder that is a file", "sim --mode endless --seconds 1 --data-dir " + d + "/afile",
         "--data-dir: '" + d + "/afile' is not a folder"},
        {"an app data folder that is a file", "--headless --frames 5 --data-dir " + d + "/afile", "is not a folder"},
        {"a data folder under a file", "--headless --frames 5 --data-dir " + d + "/afile/sub", "is not a folder, so"},
        {"a scene that does not exist", "--headless --frames 5 --scene NoSuchScene", "there is no scene 'NoSuchScene'"},
        {"a screenshot that cannot be written", "--frames 2 --demo --fixed-dt 0.02 --screenshot /proc/nope.png",
         "screenshot '/proc/nope.png' could not be written", true},
        {"a screenshot into a missing folder", "--frames 2 --demo --screenshot " + d + "/missing/x.png",
         "the folder '" + d + "/missing' does not exist", true},
    };
    for (const Case& c : cases) {
        // The checks below are EXPECTs, so one bad case does not hide the rest; the trace puts the
        // case's name on each failure.
        SCOPED_TRACE(c.name);
        // RunApp places this text after its own `env` options, so the offscreen driver is set
        // after the inherited one is removed, and `timeout` then becomes the command that starts
        // the app. A run that is still going after 60 seconds ends with code 124, which fails the
        // check for 2.
        const std::string env = std::string(c.drawn ? "SDL_VIDEODRIVER=offscreen " : "") + "timeout 60";
        const RunResult r = RunApp(env, c.args + " --data-dir " + d + "/store");
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        // RunApp joins stderr to stdout, so the message is found whichever stream it was written
        // to.
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        // Refused before work starts: no ride was built, no summary printed.
        EXPECT_EQ(r.output.find("\"distanceInMeters\""), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("closecall ride:"), std::string::npos) << r.output;
    }
}
