#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace app {

// Timed input for tests and demos, one event per line, by frame number (from 0):
//   <frame> key down|up <SDL key name>        e.g. "30 key down Right"
//   <frame> tap <SDL key name>                down, and up on the next frame
//   <frame> mouse down|up|move <x> <y>        window pixels from the top left
//   <frame> click <x> <y>                     left button down, and up on the next frame
//   <frame> touch down|up|move <finger> <fx> <fy>   fractions of the window from the top left
//   <frame> focus lost|gained
//   <frame> minimize | restore
//   <frame> screenshot <file>                 a PNG of that frame
//   <frame> quit                              as closing the window
// '#' starts a comment. The events go through SDL's event queue, the same path
// as the player's. A script is a regular UTF-8 file of at most 16 MiB; numbers
// are whole (frames up to kLastFrame) or finite.
class EventScript {
public:
    struct Entry {
        int frame = 0;
        std::string verb;
        std::vector<std::string> args;
    };

    // The last frame a line may name (about 46 hours at 60 frames a second).
    static constexpr int kLastFrame = 10000000;

    // Nothing (and the reason in `error`) when a line does not parse.
    static std::optional<EventScript> Parse(const std::string& text, std::string& error);
    static std::optional<EventScript> Load(const std::string& path, std::string& error);

    // Pushes this frame's events for the window; returns the screenshots asked for at this frame.
    std::vector<std::string> Push(int frame, Uint32 windowId);
    bool empty() const { return entries_.empty(); }
    int lastFrame() const { return entries_.empty() ? 0 : entries_.back().frame; }

private:
    std::vector<Entry> entries_;  // sorted by frame, stable
    size_t next_ = 0;
};

} // namespace app
