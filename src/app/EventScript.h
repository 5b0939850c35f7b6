#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace app {

class ScriptProbe;

// Timed input and checks for tests, demos and bug reports, one per line, by
// frame number (from 0):
//   <frame> key down|up <SDL key name>        e.g. "30 key down Right"
//   <frame> tap <SDL key name>                down, and up on the next frame
//   <frame> mouse down|up|move <x> <y>        window pixels from the top left
//   <frame> click <x> <y>                     left button down, and up on the next frame
//   <frame> touch down|up|move <finger> <fx> <fy>   fractions of the window from the top left
//   <frame> focus lost|gained
//   <frame> minimize | restore
//   <frame> screenshot <file>                 a PNG of that frame
//   <frame> quit                              as closing the window
//   <frame> press <name>                      a click on the centre of the active, visible,
//                                             interactable UI object of that name (or a path
//                                             ending in it, "HomeScreen/PlayButton")
//   <frame> expect scene <name>               the active scene is that one
//   <frame> expect shown <name>               an object of that name is active and not faded out
//   <frame> expect hidden <name>              none is: inactive, missing or faded out
//   <frame> expect text <name> <text...>      its text widget reads exactly the rest of the line
//   <frame> wait scene|shown|hidden|pressable <name> <n>   holds the script until that holds, at most
//                                             n frames; later lines move on by as long as it held
// A '#' that begins a word starts a comment. The events go through SDL's event queue, the same path
// as the player's; presses and expectations look at the game as the previous
// frame left it. A press that finds nothing and an expectation that does not
// hold are logged with what was there instead and counted as failures.
// A script is a regular UTF-8 file of at most 16 MiB; numbers are whole (frames
// up to kLastFrame) or finite.
class EventScript {
public:
    struct Entry {
        int frame = 0;
        std::string verb;
        std::vector<std::string> args;
        int line = 0;
    };

    // The last frame a line may name (about 46 hours at 60 frames a second).
    static constexpr int kLastFrame = 10000000;

    // Nothing (and the reason in `error`) when a line does not parse.
    static std::optional<EventScript> Parse(const std::string& text, std::string& error);
    static std::optional<EventScript> Load(const std::string& path, std::string& error);

    // Pushes this frame's events for the window and runs its presses and checks
    // against `probe` (none: every press and check fails); returns the
    // screenshots asked for at this frame.
    std::vector<std::string> Push(int frame, Uint32 windowId, ScriptProbe* probe = nullptr);
    bool empty() const { return entries_.empty(); }
    int lastFrame() const { return entries_.empty() ? 0 : entries_.back().frame; }
    // Presses that found nothing and expectations that did not hold so far.
    int failures() const { return failures_; }

private:
    bool Waited(const Entry& e, ScriptProbe* probe);
    void Press(const Entry& e, int frame, Uint32 windowId, ScriptProbe* probe);
    void Expect(const Entry& e, ScriptProbe* probe);
    void Fail(const Entry& e, const std::string& what);

    std::vector<Entry> entries_; // sorted by frame, stable
    size_t next_ = 0;
    struct Release {
        int frame;
        int x, y;
    };
    std::vector<Release> releases_; // the second half of each press
    int failures_ = 0;
    int frame_ = 0;                   // the frame being pushed
    int held_ = 0;                    // frames the waits have held the script so far
    std::optional<int> waitingSince_; // the frame the wait under way came due
};

} // namespace app
