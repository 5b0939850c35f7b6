// The event script reader: any text is a script or a reason it is not, and a
// script's events push without throwing (numbers re-read when pushed).
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/EventScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto script = app::EventScript::Parse(text, error)) {
        // Push needs SDL's queue; pushing without it only fails the pushes, but
        // the reading of every argument is what is exercised here.
        script->Push(app::EventScript::kLastFrame + 1, 0);
    } else if (error.empty()) {
        __builtin_trap(); // a refusal always says why
    }
    return 0;
}
