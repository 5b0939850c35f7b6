/*
 * Reads a text script of timed input events and plays it into SDL's event queue. Load and Parse
 * check the whole script first and sort it by frame, so playing works on entries whose arguments
 * are known to be well formed. Push is then called with a rising frame number and sends what has
 * come due, asking the ScriptProbe about the screen for presses, waits and expectations. A wait
 * that does not hold yet delays itself and everything after it. Failures while playing are logged
 * and counted, and the script goes on.
 */
#include "app/EventScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/InputFiles.h"
#include "app/ScriptProbe.h"
#include "engine/Log.h"

namespace app {

namespace {

// The number must fill the whole string: "12px" fails because reading stops before the end, and so
// do an empty string and a value too large for an int. `out` may have been written even then (12
// here), so callers must look at the result.
bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Finite numbers only: "1e99" and "nan" are not positions.
bool ToFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars accepts "inf" and "nan" as numbers, which is why isfinite is needed; "1e99"
    // already fails as out of range for a float.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// For arguments Check has already accepted, hence the ignored result. A text that is no number at
// all would give 0.
int IntOf(const std::string& s) {
    int value = 0;
    ToInt(s, value);
    return value;
}

float FloatOf(const std::string& s) {
    float value = 0.f;
    ToFloat(s, value);
    return value;
}

// A '#' that begins a word starts a comment; one inside a word is text ("<color=#FFC700>").
size_t CommentStart(const std::string& line) {
    // In "10 press A # go" this returns 11, the place of the '#'. Without a comment it returns the
    // length, so that cutting the line there changes nothing.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    return line.size();
}

// How many arguments each verb takes, and a check of them.
std::string Check(const EventScript::Entry& e) {
    // Gives an empty string when the count is right, else the message. It is asked before the
    // arguments are indexed, as a short line has fewer of them.
    auto need = [&](size_t n) {
        return e.args.size() == n ? std::string() : "'" + e.verb + "' takes " + std::to_string(n) + " arguments";
    };
    float f = 0.f;
    int i = 0;
    if (e.verb == "key") {
        if (auto m = need(2); !m.empty()) return m;
        if (e.args[0] != "down" && e.args[0] != "up") return "key: down or up";
        if (SDL_GetScancodeFromName(e.args[1].c_str()) == SDL_SCANCODE_UNKNOWN) return "unknown key name '" + e.args[1] + "'";
    } else if (e.verb == "tap") {
        if (auto m = need(1); !m.empty()) return m;
        if (SDL_GetScancodeFromName(e.args[0].c_str()) == SDL_SCANCODE_UNKNOWN) return "unknown key name '" + e.args[0] + "'";
    } else if (e.verb == "mouse") {
        if (auto m = need(3); !m.empty()) return m;
        if (e.args[0] != "down" && e.args[0] != "up" && e.args[0] != "move") return "mouse: down, up or move";
        // Only whether the numbers can be read matters here; `i` is overwritten and dropped, and
        // Push converts the text again.
        if (!ToInt(e.args[1], i) || !ToInt(e.args[2], i)) return "mouse: whole pixel coordinates";
    } else if (e.verb == "click") {
        if (auto m = need(2); !m.empty()) return m;
        if (!ToInt(e.args[0], i) || !ToInt(e.args[1], i)) return "click: whole pixel coordinates";
    } else if (e.verb == "touch") {
        if (auto m = need(4); !m.empty()) return m;
        if (e.args[0] != "down" && e.args[0] != "up" && e.args[0] != "move") return "touch: down, up or move";
        if (!ToInt(e.args[1], i) || !ToFloat(e.args[2], f) || !ToFloat(e.args[3], f)) return "touch: finger, then two fractions";
    } else if (e.verb == "focus") {
        if (auto m = need(1); !m.empty()) return m;
        if (e.args[0] != "lost" && e.args[0] != "gained") return "focus: lost or gained";
    } else if (e.verb == "minimize" || e.verb == "restore" || e.verb == "quit") {
        return need(0);
    } else if (e.verb == "screenshot" || e.verb == "press") {
        // Parse has joined the words of a press into one argument, so a count of 1 means that a
        // name was given, however many words it has.
        return need(1);
    } else if (e.verb == "wait") {
        if (auto m = need(3); !m.empty()) return m;
        if (e.args[0] != "scene" && e.args[0] != "shown" && e.args[0] != "hidden" && e.args[0] != "pressable")
            return "wait: scene, shown, hidden or pressable, not '" + e.args[0] + "'";
        // Waited relies on this check when it converts the limit without handling errors.
        if (!ToInt(e.args[2], i) || i <= 0) return "wait: at most how many frames, a whole number above 0";
    } else if (e.verb == "expect") {
        if (e.args.empty()) return "expect: scene, shown, hidden or text";
        const std::string& kind = e.args[0];
        if (kind == "scene" || kind == "shown" || kind == "hidden") {
            // Words after the name arrive as a third argument and are refused here.
            if (e.args.size() != 2) return "'expect " + kind + "' takes a name";
        } else if (kind == "text") {
            // Parse adds the text, even an empty one, whenever there is a name, so fewer than two
            // arguments means the name is missing.
            if (e.args.size() < 2) return "'expect text' takes a name, then the text";
        } else {
            return "expect: scene, shown, hidden or text, not '" + kind + "'";
        }
    } else {
        return "unknown event '" + e.verb + "'";
    }
    return {};
}

// Fills in both the physical key (scancode) and the symbol it has in the current keyboard layout,
// as a real key event carries both. SDL copies the event into its queue, so a local one is enough.
void PushKey(const std::string& name, bool down, Uint32 windowId) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.windowID = windowId;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.scancode = SDL_GetScancodeFromName(name.c_str());
    ev.key.keysym.sym = SDL_GetKeyFromScancode(ev.key.keysym.scancode);
    SDL_PushEvent(&ev);
}

// Motion and button events use different members of the SDL_Event union, hence the two branches.
// An action other than "move" or "down" counts as the button going up.
void PushMouse(const std::string& action, int x, int y, Uint32 windowId) {
    SDL_Event ev{};
    if (action == "move") {
        ev.type = SDL_MOUSEMOTION;
        ev.motion.windowID = windowId;
        ev.motion.x = x;
        ev.motion.y = y;
    } else {
        ev.type = action == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        ev.button.windowID = windowId;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = action == "down" ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = x;
        ev.button.y = y;
    }
    SDL_PushEvent(&ev);
}

// Only the notification is queued; the real window is neither minimised nor does it lose the
// focus.
void PushWindow(Uint8 what, Uint32 windowId) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.windowID = windowId;
    ev.window.event = what;
    SDL_PushEvent(&ev);
}

} // namespace

// Each line reads FRAME VERB ARGUMENTS. The first bad line ends the parse with its number in
// `error`, so a script is taken whole or not at all.
std::optional<EventScript> EventScript::Parse(const std::string& text, std::string& error) {
    EventScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line.resize(CommentStart(line));
        std::istringstream words(line);
        std::string frameText;
        // Blank lines and lines holding only a comment are skipped but still counted, so the
        // numbers in messages match the text file.
        if (!(words >> frameText)) continue;
        Entry e;
        // Bounded so that the frame after it (the up of a tap) is a frame too.
        if (!ToInt(frameText, e.frame) || e.frame < 0 || e.frame > kLastFrame) {
            error = "line " + std::to_string(number) + ": '" + frameText + "' is not a frame number (0 to " +
                    std::to_string(kLastFrame) + ")";
            return std::nullopt;
        }
        if (!(words >> e.verb)) {
            error = "line " + std::to_string(number) + ": an event is missing after the frame";
            return std::nullopt;
        }
        e.line = number;
        if (e.verb == "expect") {
            // The text of "expect text NAME TEXT" is the rest of the line, spaces and all.
            std::string kind, name;
            words >> kind >> name;
            if (!kind.empty()) e.args.push_back(kind);
            if (!name.empty()) e.args.push_back(name);
            std::string rest;
            std::getline(words, rest);
            const size_t first = rest.find_first_not_of(" \t");
            // The carriage return of a Windows line ending is cut along with trailing blanks: "
            // Score 10 \r" becomes "Score 10".
            const size_t last = rest.find_last_not_of(" \t\r");
            rest = first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
            // An empty text is kept as an argument, so "expect text NAME" alone demands that the
            // text be empty. For the other kinds anything left over is added only so that Check
            // refuses it.
            if (kind == "text" && !name.empty()) e.args.push_back(rest);
            else if (!rest.empty()) e.args.push_back(rest);
        } else if (e.verb == "press") {
            // The name is the rest of the line: object names may hold spaces ("Challege 3").
            std::string name;
            // Joined with single spaces, so a run of blanks inside a name shrinks to one.
            for (std::string w; words >> w;) name += (name.empty() ? "" : " ") + w;
            if (!name.empty()) e.args.push_back(name);
        } else {
            for (std::string w; words >> w;) e.args.push_back(w);
        }
        // Checked before the quick forms are split, because splitting indexes the arguments.
        if (std::string why = Check(e); !why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        // The quick forms become their two halves.
        if (e.verb == "tap") {
            // "10 tap Space" becomes a key down on frame 10 and a key up on frame 11. Both halves
            // keep the line number for messages.
            script.entries_.push_back({e.frame, "key", {"down", e.args[0]}, number});
            script.entries_.push_back({e.frame + 1, "key", {"up", e.args[0]}, number});
        } else if (e.verb == "click") {
            script.entries_.push_back({e.frame, "mouse", {"down", e.args[0], e.args[1]}, number});
            script.entries_.push_back({e.frame + 1, "mouse", {"up", e.args[0], e.args[1]}, number});
        } else {
            script.entries_.push_back(std::move(e));
        }
    }
    // Push stops at the first entry that is not due, so the entries must be in frame order. The
    // sort is stable, so events of the same frame play in the order they were written.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

// Checks the size, then the encoding, then the script itself; the first mistake ends it with
// nullopt and the reason in `error`.
std::optional<EventScript> EventScript::Load(const std::string& path, std::string& error) {
    std::string text;
    if (std::string mistake = ReadInputFile(path, kMostInputBytes, text); !mistake.empty()) {
        error = mistake;
        return std::nullopt;
    }
    if (std::string where = FirstBadUtf8(text); !where.empty()) {
        error = path + ": not UTF-8 text (" + where + ")";
        return std::nullopt;
    }
    auto script = Parse(text, error);
    // Parse knows only line numbers, so the file's name is put in front here.
    if (!script) error = path + ": " + error;
    return script;
}

// Plays what is due by `frame` and returns the screenshot names asked for, which the caller has to
// write. Entries are compared with <=, so if frame numbers are skipped their events come late but
// are not lost.
std::vector<std::string> EventScript::Push(int frame, Uint32 windowId, ScriptProbe* probe) {
    // Kept for Waited and Fail, which are not given the frame.
    frame_ = frame;
    std::vector<std::string> screenshots;
    // Button releases left by earlier presses go out before new events, so that a press on the
    // very next frame starts with the button up. They ignore held_: a wait does not keep the
    // button down.
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (it->frame > frame) {
            ++it;
            continue;
        }
        PushMouse("up", it->x, it->y, windowId);
        it = releases_.erase(it);
    }
    // next_ only moves forward, so an entry that has been played is not played again. held_ is the
    // number of frames that waits have added so far.
    for (; next_ < entries_.size() && entries_[next_].frame + held_ <= frame; ++next_) {
        const Entry& e = entries_[next_];
        if (e.verb == "wait" && !Waited(e, probe)) {
            // Held: this line comes due again next frame, and every later one with it.
            held_ = frame + 1 - e.frame;
            // Leaves the loop without advancing next_, so the same wait is tried again on the next
            // call.
            break;
        }
        if (e.verb == "key") {
            PushKey(e.args[1], e.args[0] == "down", windowId);
        } else if (e.verb == "mouse") {
            PushMouse(e.args[0], IntOf(e.args[1]), IntOf(e.args[2]), windowId);
        } else if (e.verb == "touch") {
            SDL_Event ev{};
            ev.type = e.args[0] == "down" ? SDL_FINGERDOWN : e.args[0] == "up" ? SDL_FINGERUP : SDL_FINGERMOTION;
            // All script touches share one device; the finger number tells them apart.
            ev.tfinger.touchId = 1;
            ev.tfinger.fingerId = IntOf(e.args[1]);
            // SDL gives touch positions as fractions of the window, not as pixels, so these go in
            // unchanged.
            ev.tfinger.x = FloatOf(e.args[2]);
            ev.tfinger.y = FloatOf(e.args[3]);
            ev.tfinger.pressure = 1.f;
            ev.tfinger.windowID = windowId;
            SDL_PushEvent(&ev);
        } else if (e.verb == "focus") {
            PushWindow(e.args[0] == "lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED, windowId);
        } else if (e.verb == "minimize") {
            PushWindow(SDL_WINDOWEVENT_MINIMIZED, windowId);
        } else if (e.verb == "restore") {
            PushWindow(SDL_WINDOWEVENT_RESTORED, windowId);
        } else if (e.verb == "quit") {
            SDL_Event ev{};
            ev.type = SDL_QUIT;
            SDL_PushEvent(&ev);
        } else if (e.verb == "screenshot") {
            screenshots.push_back(e.args[0]);
        } else if (e.verb == "press") {
            Press(e, frame, windowId, probe);
        } else if (e.verb == "expect") {
            Expect(e, probe);
        }
    }
    return screenshots;
}

// True once the wait is over: what it waits for holds, or it has waited as long as it may
// (a failure, and the script goes on).
bool EventScript::Waited(const Entry& e, ScriptProbe* probe) {
    // Set on the first try only, so the limit counts from when the wait came due and not from the
    // frame written in the script.
    if (!waitingSince_) waitingSince_ = frame_;
    const int waited = frame_ - *waitingSince_;
    const int limit = std::stoi(e.args[2]);
    const std::string& kind = e.args[0];
    const std::string& name = e.args[1];
    // Without a probe this reason stands and nothing can hold, so the wait runs to its limit and
    // fails.
    std::string why = "nothing to look at";
    bool holds = false;
    if (probe) {
        if (kind == "scene") {
            const std::string active = probe->ActiveScene();
            holds = active == name;
            why = "the active scene is '" + active + "'";
        } else if (kind == "shown") {
            holds = probe->IsShown(name, why);
        } else if (kind == "hidden") {
            holds = !probe->IsShown(name, why);
            // Replaces whatever IsShown wrote, since for "hidden" the wait fails because the
            // object is there.
            why = "'" + name + "' is shown";
        } else {
            holds = probe->FindPressable(name, why).has_value();
        }
    }
    // With a limit of 3 and a first try on frame 10, frames 10, 11 and 12 return false; frame 13
    // is the last look, and it ends the wait either way.
    if (!holds && waited < limit) return false;
    // Cleared so that the next wait starts a count of its own.
    waitingSince_.reset();
    if (holds) engine::Debug::Log(engine::Debug::Format("script: waited ", waited, " frames for ", kind, " ", name));
    else Fail(e, "wait " + kind + " " + name + ": not within " + e.args[2] + " frames: " + why);
    return true;
}

// A player's click: the pointer moves there, the button goes down now and up on the next frame.
void EventScript::Press(const Entry& e, int frame, Uint32 windowId, ScriptProbe* probe) {
    if (!probe) {
        Fail(e, "press " + e.args[0] + ": nothing to press in");
        return;
    }
    std::string why;
    // Looked up at the moment of the press, so the click goes where the object is now. If it
    // cannot be pressed, that is a failure and no event is sent.
    const auto at = probe->FindPressable(e.args[0], why);
    if (!at) {
        Fail(e, "press " + e.args[0] + ": " + why);
        return;
    }
    PushMouse("move", at->x, at->y, windowId);
    PushMouse("down", at->x, at->y, windowId);
    // The place is stored with the release, so the button goes up where it went down even if the
    // object has moved or vanished by then.
    releases_.push_back({frame + 1, at->x, at->y});
    engine::Debug::Log(engine::Debug::Format("script: press ", e.args[0], " at ", at->x, ",", at->y));
}

// Looks once, on the frame the entry is played, and does not wait; a script that must allow time
// puts a wait before it. Having no probe counts as a failure, so an expectation cannot pass
// unchecked.
void EventScript::Expect(const Entry& e, ScriptProbe* probe) {
    const std::string& kind = e.args[0];
    const std::string& name = e.args[1];
    if (!probe) {
        Fail(e, "expect " + kind + " " + name + ": nothing to look at");
        return;
    }
    std::string why;
    if (kind == "scene") {
        const std::string active = probe->ActiveScene();
        if (active != name) Fail(e, "expect scene " + name + ": the active scene is '" + active + "'");
    } else if (kind == "shown") {
        if (!probe->IsShown(name, why)) Fail(e, "expect shown " + name + ": " + why);
    } else if (kind == "hidden") {
        if (probe->IsShown(name, why)) Fail(e, "expect hidden " + name + ": it is shown");
    } else if (kind == "text") {
        const std::string& wanted = e.args[2];
        // No value means the text could not be read, and `why` tells the reason. A text that was
        // read must match exactly, case and inner spaces included.
        const auto text = probe->TextOf(name, why);
        if (!text) Fail(e, "expect text " + name + ": " + why);
        else if (*text != wanted) Fail(e, "expect text " + name + ": it reads '" + *text + "', not '" + wanted + "'");
    }
}

// Counts and logs but does not stop the script, so one run can report several failures. The frame
// shown is the one being played, which after a wait is later than the one written: 25 for a line
// written for 20 and held by 5.
void EventScript::Fail(const Entry& e, const std::string& what) {
    ++failures_;
    engine::Debug::LogError(engine::Debug::Format("script line ", e.line, " (frame ", frame_, "): ", what));
}

} // namespace app
