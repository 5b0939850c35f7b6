/*
 * Keeps one shared snapshot of keys, mouse, touches, acceleration and named axes and buttons,
 * which the setters write and the getters read. Presses and releases are remembered as edges until
 * EndFrame clears them, so a frame has to feed input first, let the game read it, and call
 * EndFrame last. Reading a name that is not set up gives 0 or false and logs a warning. Nothing is
 * locked, so feeding and reading must not overlap between threads.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/Log.h"

namespace engine::Input {

namespace {

// Turns a reported level into edges. A repeated press while held adds no second down. A press and
// release within one frame leave held false but both down and up true, so a quick tap is still
// seen.
struct Edges {
    bool held = false, down = false, up = false;

    void Set(bool pressed) {
        if (pressed && !held) down = true;
        if (!pressed && held) up = true;
        held = pressed;
    }
    // held survives the frame; only the edges are dropped.
    void EndFrame() { down = up = false; }
};

constexpr int kMouseButtons = 3;
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

// The names of the game's input settings: the game-pad controls of the ride.
constexpr std::string_view kDefaultAxes[] = {"Horizontal", "Vertical", "HorizontalDpad_Android", "HorizontalStick_Android"};
constexpr std::string_view kDefaultButtons[] = {"Submit", "Cancel", "Brake_Android", "Throttle_Android"};

struct State {
    std::array<Edges, kKeyCount> keys{};
    std::array<Edges, kMouseButtons> mouse{};
    Vector2 mousePosition{0.f};
    std::vector<Touch> touches;
    Vector3 acceleration{0.f, 0.f, -1.f}; // lying flat, face up
    // std::less<> lets find and contains take a string_view without building a std::string for
    // each look-up.
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, Edges, std::less<>> buttons;
    std::set<std::string, std::less<>> reportedUnknown;

    State() {
        for (auto name : kDefaultAxes) axes.emplace(name, 0.f);
        for (auto name : kDefaultButtons) buttons.emplace(name, Edges{});
    }
};

State& TheState() {
    // Built on the first call, so the default names exist before anything can be read or set.
    static State state;
    return state;
}

// Null for a key outside the array, which the getters turn into false.
const Edges* Key(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < kKeyCount ? &TheState().keys[index] : nullptr;
}

const Edges* MouseButton(int button) {
    return button >= 0 && button < kMouseButtons ? &TheState().mouse[static_cast<size_t>(button)] : nullptr;
}

void ReportUnknown(std::string_view kind, std::string_view name) {
    auto& reported = TheState().reportedUnknown;
    // The kind is part of the tag, so an axis and a button of the same name are each reported
    // once. Without the set, a game polling a missing name would log every frame.
    std::string tag = std::string(kind) + ":" + std::string(name);
    if (reported.insert(tag).second) {
        Debug::LogWarning(Debug::Format("Input: ", kind, " \"", name, "\" is not set up; reading it as 0"));
    }
}

const Edges* Button(std::string_view name) {
    auto& buttons = TheState().buttons;
    auto it = buttons.find(name);
    if (it != buttons.end()) return &it->second;
    ReportUnknown("button", name);
    return nullptr;
}

// The pointer leads into the vector and is good only until the list of touches changes.
Touch* FindTouch(int fingerId) {
    auto& touches = TheState().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool Finished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

} // namespace

bool GetKey(KeyCode key) { return Key(key) && Key(key)->held; }
bool GetKeyDown(KeyCode key) { return Key(key) && Key(key)->down; }
bool GetKeyUp(KeyCode key) { return Key(key) && Key(key)->up; }

bool anyKey() {
    // Looks at keys alone; mouse buttons and touches do not count.
    const auto& keys = TheState().keys;
    return std::any_of(keys.begin(), keys.end(), [](const Edges& e) { return e.held; });
}

bool anyKeyDown() {
    const auto& keys = TheState().keys;
    return std::any_of(keys.begin(), keys.end(), [](const Edges& e) { return e.down; });
}

Vector2 mousePosition() { return TheState().mousePosition; }
bool GetMouseButton(int button) { return MouseButton(button) && MouseButton(button)->held; }
bool GetMouseButtonDown(int button) { return MouseButton(button) && MouseButton(button)->down; }
bool GetMouseButtonUp(int button) { return MouseButton(button) && MouseButton(button)->up; }

int touchCount() { return static_cast<int>(TheState().touches.size()); }

Touch GetTouch(int index) {
    const auto& touches = TheState().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        // A bad index logs on every call and yields a default Touch instead of reading past the
        // end.
        Debug::LogError(Debug::Format("Input: GetTouch(", index, ") with ", touches.size(), " touches"));
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

// A view of the stored list, not a copy: do not keep it across SetTouches, ApplyTouch, EndFrame or
// Reset.
std::span<const Touch> touches() { return TheState().touches; }

Vector3 acceleration() { return TheState().acceleration; }

float GetAxis(std::string_view name) {
    auto& axes = TheState().axes;
    auto it = axes.find(name);
    if (it != axes.end()) return it->second;
    ReportUnknown("axis", name);
    return 0.f;
}

// Axes come from the backend unsmoothed; both readings are the same.
float GetAxisRaw(std::string_view name) { return GetAxis(name); }

bool GetButton(std::string_view name) {
    const Edges* e = Button(name);
    return e && e->held;
}

bool GetButtonDown(std::string_view name) {
    const Edges* e = Button(name);
    return e && e->down;
}

bool GetButtonUp(std::string_view name) {
    const Edges* e = Button(name);
    return e && e->up;
}

void SetKey(KeyCode key, bool down) {
    auto index = static_cast<size_t>(key);
    // KeyCode::None is refused, so its entry stays released and it never reads as pressed.
    if (index < kKeyCount && key != KeyCode::None) TheState().keys[index].Set(down);
}

void SetMousePosition(Vector2 position) { TheState().mousePosition = position; }

void SetMouseButton(int button, bool down) {
    if (button >= 0 && button < kMouseButtons) TheState().mouse[static_cast<size_t>(button)].Set(down);
}

// Takes the list as given, phases and deltas included; EndFrame then treats these touches like
// those from ApplyTouch.
void SetTouches(std::vector<Touch> touches) { TheState().touches = std::move(touches); }

void ApplyTouch(int fingerId, Vector2 position, TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) {
        if (Finished(phase)) return; // an end for a finger we never saw
        // A new finger starts as Began even if the first report says Moved.
        TheState().touches.push_back(Touch{fingerId, position, Vector2{0.f}, TouchPhase::Began});
        return;
    }
    // Movement adds up over the frame and must be taken before position is overwritten. From x 10,
    // reports at 13 and 15 add 3 and 2, giving a delta of 5.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (Finished(phase)) {
        // The finished touch stays in the list so the game can read its end; EndFrame removes it.
        touch->phase = phase;
    } else if (touch->phase != TouchPhase::Began && !Finished(touch->phase)) {
        // A touch keeps Began for its first frame; after that it moved if it went anywhere this frame.
        touch->phase = touch->deltaPosition != Vector2{0.f} ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

void SetAcceleration(Vector3 acceleration) { TheState().acceleration = acceleration; }

void SetAxis(std::string_view name, float value) {
    auto& axes = TheState().axes;
    auto it = axes.find(name);
    if (it == axes.end()) axes.emplace(std::string(name), value);
    else it->second = value;
}

void SetButton(std::string_view name, bool down) {
    auto& buttons = TheState().buttons;
    auto it = buttons.find(name);
    // A new button starts released, so a first report of pressed also gives a down edge.
    if (it == buttons.end()) it = buttons.emplace(std::string(name), Edges{}).first;
    it->second.Set(down);
}

void DefineAxis(std::string_view name) {
    auto& axes = TheState().axes;
    // A name already present keeps its current value, so defining it again is harmless.
    if (!axes.contains(name)) axes.emplace(std::string(name), 0.f);
}

void DefineButton(std::string_view name) {
    auto& buttons = TheState().buttons;
    if (!buttons.contains(name)) buttons.emplace(std::string(name), Edges{});
}

void EndFrame() {
    State& state = TheState();
    for (auto& key : state.keys) key.EndFrame();
    for (auto& button : state.mouse) button.EndFrame();
    for (auto& [name, button] : state.buttons) button.EndFrame();
    // Finished touches go before the loop below, which would overwrite their phase with Stationary
    // and leave them in the list for good.
    std::erase_if(state.touches, [](const Touch& t) { return Finished(t.phase); });
    for (auto& touch : state.touches) {
        // Began lasts one frame through this reset; a finger that sends no further report reads as
        // Stationary with no movement.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2{0.f};
    }
}

void Reset() {
    State& state = TheState();
    State fresh;
    // Names added at run time are carried over at rest; emplace skips the defaults that fresh
    // already holds. Held buttons go back to released without an up edge, and the record of
    // reported names is emptied, so unknown names warn again.
    for (auto& [name, value] : state.axes) fresh.axes.emplace(name, 0.f);
    for (auto& [name, button] : state.buttons) fresh.buttons.emplace(name, Edges{});
    state = std::move(fresh);
}

} // namespace engine::Input
