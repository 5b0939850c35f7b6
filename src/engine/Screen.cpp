/*
 * Holds one process-wide screen record, starting at 1280 by 720, which the setters write and the
 * getters read back.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace engine::Screen {

namespace {

struct State {
    int width = 1280, height = 720;
    float dpi = 96.f;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

int width() { return TheState().width; }
int height() { return TheState().height; }
float dpi() { return TheState().dpi; }

// Sizes below 1 become 1, so dividing by the width or height cannot hit zero.
void SetSize(int width, int height) {
    TheState().width = std::max(1, width);
    TheState().height = std::max(1, height);
}

// Zero, negative and NaN values fall back to 96.
void SetDpi(float dpi) { TheState().dpi = dpi > 0.f ? dpi : 96.f; }

int sleepTimeout() { return TheState().sleepTimeout; }
void SetSleepTimeout(int timeout) { TheState().sleepTimeout = timeout; }

} // namespace engine::Screen
