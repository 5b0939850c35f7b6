#pragma once
#include <SDL.h>

#include <unordered_map>

#include "engine/Input.h"
#include "engine/Math.h"

namespace platform::sdl {

// Turns SDL events into the engine's input state: keys, mouse, touches, the
// accelerometer (SDL's sensor API) and game controllers mapped to the named
// axes and buttons the game reads. Key state comes only from events, never
// from SDL's keyboard-state array, so events pushed by a script count the same
// as real ones.
class SdlInput {
public:
    // Named inputs of the game pad.
    static constexpr const char* kDpadAxis = "HorizontalDpad_Android";
    static constexpr const char* kStickAxis = "HorizontalStick_Android";
    static constexpr const char* kBrake = "Brake_Android";
    static constexpr const char* kThrottle = "Throttle_Android";

    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Opens the accelerometer and any controller already plugged in.
    void Open();
    // The window and drawable sizes convert window coordinates to pixels, origin bottom left.
    void SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Returns true when the event was an input event.
    bool Handle(const SDL_Event& event);
    // While something of the window's own covers the game (a full-screen advert), no new
    // press reaches it: key presses are dropped and the game pad reads as at rest; key
    // releases still count, so nothing held before stays held for ever. Pointers go on:
    // the cover's own buttons take them, and its backdrop keeps them from what is below.
    void SetCovered(bool covered);
    // Once per frame before the engine step: tilt emulation and controller axes.
    void BeginFrame(float dt);

    bool hasAccelerometer() const { return sensor_ != nullptr; }
    static engine::KeyCode KeyFromScancode(SDL_Scancode code);

private:
    engine::Vector2 ToPixels(float windowX, float windowY) const;
    void OpenController(int deviceIndex);
    void HandleControllerButton(const SDL_ControllerButtonEvent& e);
    void PublishController();

    SDL_Sensor* sensor_ = nullptr;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers_;
    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
    // Keyboard tilt emulation: A tilts left, D right, when no accelerometer exists.
    bool tiltLeft_ = false, tiltRight_ = false;
    float emulatedTiltX_ = 0.f;
    // Controller state, combined over every pad.
    float stickX_ = 0.f, leftTrigger_ = 0.f, rightTrigger_ = 0.f;
    bool dpadLeft_ = false, dpadRight_ = false, brakeButton_ = false, throttleButton_ = false;
    bool covered_ = false;
};

} // namespace platform::sdl
