/*
 * Feeds engine::Input from SDL. Handle sorts incoming events: keys, mouse, touches and
 * accelerometer readings go straight to the engine, while controller events first update a small
 * set of fields that PublishController turns into the named axes and buttons. SetCovered publishes
 * the same fields again, so the pad can read as at rest without its real state being lost.
 * BeginFrame supplies a tilt from the A and D keys when no accelerometer was opened. Open decides
 * between the two sources of tilt, and SetSurface must have the current sizes before pointer
 * events are converted.
 */
#include "platform/sdl/SdlInput.h"

#include "engine/Log.h"

namespace platform::sdl {

using engine::KeyCode;

namespace {

// Values inside the zone become 0 and the rest pass unscaled: 0.14 gives 0, while 0.15 gives 0.15,
// so the stick steps in rather than starting from zero.
constexpr float kStickDeadZone = 0.15f;
// Full steering from the keyboard tilt: the game reaches full lock at about 0.2 g.
constexpr float kEmulatedTilt = 0.35f;
// From level to the full 0.35 g takes 0.35 / 3, about 0.12 s.
constexpr float kEmulatedTiltRate = 3.f; // g per second
// A phone held in landscape, tilted towards the player.
constexpr engine::Vector3 kRestingGravity{0.f, -0.6f, -0.8f};

// Sint16 reaches one step further below zero than above it. A divisor for each side makes -32768
// exactly -1 and 32767 exactly 1.
float AxisValue(Sint16 v) { return v < 0 ? v / 32768.f : v / 32767.f; }

} // namespace

SdlInput::SdlInput() {
    engine::Input::DefineAxis(kDpadAxis);
    engine::Input::DefineAxis(kStickAxis);
    // Brake and throttle are defined as an axis and again as a button under the same name, because
    // PublishController writes both forms.
    engine::Input::DefineAxis(kBrake);
    engine::Input::DefineAxis(kThrottle);
    engine::Input::DefineButton(kBrake);
    engine::Input::DefineButton(kThrottle);
}

SdlInput::~SdlInput() {
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    if (sensor_) SDL_SensorClose(sensor_);
}

// The first accelerometer that opens is kept; one that fails to open is skipped and the search
// goes on. sensor_ staying null is what switches BeginFrame to the keyboard tilt.
void SdlInput::Open() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) {
            engine::Debug::Log(engine::Debug::Format("accelerometer: ", SDL_SensorGetName(sensor_)));
            break;
        }
    }
    if (!sensor_) engine::Debug::Log("no accelerometer: A and D keys tilt the device");
    // Gives the game a plausible pose until the first sensor event or BeginFrame replaces it.
    engine::Input::SetAcceleration(kRestingGravity);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) OpenController(i);
}

// Sizes are held at 1 or more, so a zero-sized surface cannot make ToPixels divide by zero.
void SdlInput::SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

// Scales window units to drawable pixels and flips y, since SDL counts from the top. With an
// 800x600 window and a 1600x1200 drawable, (100, 150) becomes (200, 1200 - 300) = (200, 900).
engine::Vector2 SdlInput::ToPixels(float x, float y) const {
    float sx = static_cast<float>(pixelWidth_) / windowWidth_, sy = static_cast<float>(pixelHeight_) / windowHeight_;
    return {x * sx, pixelHeight_ - y * sy};
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        // Repeats and presses under a cover are still input events, hence true, but change
        // nothing. Releases pass even when covered, so a key or tilt held before the cover
        // appeared is let go.
        if (e.key.repeat || (down && covered_)) return true;
        KeyCode key = KeyFromScancode(e.key.keysym.scancode);
        if (key != KeyCode::None) engine::Input::SetKey(key, down);
        if (key == KeyCode::A) tiltLeft_ = down;
        if (key == KeyCode::D) tiltRight_ = down;
        return true;
    }
    case SDL_MOUSEMOTION:
        engine::Input::SetMousePosition(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // The position is set before the button, so the engine has the place of the click when the
        // press arrives.
        engine::Input::SetMousePosition(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                     : e.button.button == SDL_BUTTON_RIGHT  ? 1
                     : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : -1;
        // Other mouse buttons map to -1 and only move the pointer.
        if (button >= 0) engine::Input::SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        engine::TouchPhase phase = e.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                            : engine::TouchPhase::Moved;
        // Finger coordinates are fractions of the window, from the top.
        engine::Vector2 at(e.tfinger.x * pixelWidth_, (1.f - e.tfinger.y) * pixelHeight_);
        engine::Input::ApplyTouch(static_cast<int>(e.tfinger.fingerId), at, phase);
        return true;
    }
    case SDL_SENSORUPDATE:
        // Readings from sensors other than the one opened here are ignored.
        if (sensor_ && e.sensor.which == SDL_SensorGetInstanceID(sensor_)) {
            // SDL gives m/s^2 with gravity; the game reads g.
            const float g = SDL_STANDARD_GRAVITY;
            engine::Input::SetAcceleration({e.sensor.data[0] / g, e.sensor.data[1] / g, e.sensor.data[2] / g});
        }
        return true;
    // For this event `which` is a device index; for the removal below it is an instance id, which
    // is the key of controllers_.
    case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
        }
        // The stick, trigger and button fields are shared by the pads, so they are cleared when
        // the last one goes. Publishing the zeros matters: the engine would otherwise keep the
        // last values it was given.
        if (controllers_.empty()) {
            stickX_ = leftTrigger_ = rightTrigger_ = 0.f;
            dpadLeft_ = dpadRight_ = brakeButton_ = throttleButton_ = false;
            PublishController();
        }
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        float v = AxisValue(e.caxis.value);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = std::fabs(v) < kStickDeadZone ? 0.f : v;
        // Negative readings are clamped, keeping the triggers within 0 to 1.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) leftTrigger_ = std::max(0.f, v);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) rightTrigger_ = std::max(0.f, v);
        PublishController();
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        HandleControllerButton(e.cbutton);
        PublishController();
        return true;
    default: return false;
    }
}

// Only records the state; Handle calls PublishController afterwards to pass it on. Buttons not
// listed here leave the fields as they were.
void SdlInput::HandleControllerButton(const SDL_ControllerButtonEvent& e) {
    bool down = e.state == SDL_PRESSED;
    switch (e.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpadLeft_ = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpadRight_ = down; break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: brakeButton_ = down; break;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: throttleButton_ = down; break;
    default: break;
    }
}

void SdlInput::SetCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    // The pad's state was kept meanwhile: the game gets it again as it is now.
    PublishController();
}

void SdlInput::PublishController() {
    const bool live = !covered_;
    float dpad = live ? (dpadRight_ ? 1.f : 0.f) - (dpadLeft_ ? 1.f : 0.f) : 0.f;
    engine::Input::SetAxis(kDpadAxis, dpad);
    engine::Input::SetAxis(kStickAxis, live ? stickX_ : 0.f);
    engine::Input::SetAxis(kBrake, live ? std::max(leftTrigger_, brakeButton_ ? 1.f : 0.f) : 0.f);
    engine::Input::SetAxis(kThrottle, live ? std::max(rightTrigger_, throttleButton_ ? 1.f : 0.f) : 0.f);
    engine::Input::SetButton(kBrake, live && (brakeButton_ || leftTrigger_ > 0.5f));
    engine::Input::SetButton(kThrottle, live && (throttleButton_ || rightTrigger_ > 0.5f));
}

// Moves the emulated tilt towards its target by at most 3 * dt, so a key acts like a quick lean,
// not a jump. With dt = 0.016 the step is 0.048, and holding D reaches 0.35 on the eighth frame.
// Both keys together aim for level, as does letting go.
void SdlInput::BeginFrame(float dt) {
    if (sensor_) return;
    float target = (tiltRight_ ? kEmulatedTilt : 0.f) - (tiltLeft_ ? kEmulatedTilt : 0.f);
    emulatedTiltX_ = engine::Mathf::MoveTowards(emulatedTiltX_, target, kEmulatedTiltRate * dt);
    engine::Input::SetAcceleration({emulatedTiltX_, kRestingGravity.y, kRestingGravity.z});
}

// Takes a device index, which can shift as devices come and go, and stores the pad under its
// instance id, which stays the same while it is connected.
void SdlInput::OpenController(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::Debug::LogWarning(engine::Debug::Format("game controller ", deviceIndex, " cannot be opened: ", SDL_GetError()));
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // A pad found by Open can also be announced by an added event. SDL counts opens of the same
    // device, so closing here gives back only the extra one.
    if (controllers_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    controllers_[id] = pad;
    engine::Debug::Log(engine::Debug::Format("game controller: ", SDL_GameControllerName(pad)));
}

// Scancodes name physical key positions, so the mapping does not follow the keyboard layout. The
// ranges rely on KeyCode running in the same order as SDL: SDL_SCANCODE_C is A + 2 on both sides.
KeyCode SdlInput::KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    // SDL places 0 after 9, outside the range 1 to 9 handled above.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    // None tells Handle to leave the engine's key state alone.
    default: return KeyCode::None;
    }
}

} // namespace platform::sdl
