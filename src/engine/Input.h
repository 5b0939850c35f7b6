#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Keyboard keys by their meaning on a US layout.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    Count // not a key: the number of codes
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};      // pixels, origin at the bottom left of the screen
    Vector2 deltaPosition{0.f}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What the game reads from the player's devices during a frame, and what the
// backend (or a test) writes into it. A press or release is an edge that lasts
// until the end of the frame (EndFrame); a press and release within one frame
// show both edges, so a quick tap is never lost.
namespace Input {

// Keys
bool GetKey(KeyCode key);     // held
bool GetKeyDown(KeyCode key); // pressed this frame
bool GetKeyUp(KeyCode key);   // released this frame
bool anyKey();
bool anyKeyDown();

// Mouse: buttons 0 left, 1 right, 2 middle
Vector2 mousePosition(); // pixels, origin at the bottom left of the screen
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

// Touches of this frame
int touchCount();
Touch GetTouch(int index); // a default touch (logged) for an index out of range
std::span<const Touch> touches();

// Device acceleration in g, x to the right of the screen, y up, z out of it
Vector3 acceleration();

// Named axes and buttons of the input settings (game pads). An unknown name
// reads as 0 / not pressed, with one warning per name.
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);

// --- written by the backend or a test ---
void SetKey(KeyCode key, bool down);
void SetMousePosition(Vector2 position);
void SetMouseButton(int button, bool down);
// Replaces this frame's touches as given.
void SetTouches(std::vector<Touch> touches);
// One touch event: begins, moves or ends the finger's touch; computes its delta.
void ApplyTouch(int fingerId, Vector2 position, TouchPhase phase);
void SetAcceleration(Vector3 acceleration);
// Setting a name also declares it.
void SetAxis(std::string_view name, float value);
void SetButton(std::string_view name, bool down);
void DefineAxis(std::string_view name);
void DefineButton(std::string_view name);

// Ends the frame: clears the edges; ended touches go, the others become Stationary.
// Called by the engine at the end of each frame.
void EndFrame();

// Everything released and centred; declared names are kept. (A test World starts here.)
void Reset();

} // namespace Input

} // namespace engine
