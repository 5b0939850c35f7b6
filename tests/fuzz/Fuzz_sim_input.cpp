// The simulator's input reader: any text is a list of events or a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "sim/RideSimulator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto events = game::RideSimulator::ParseInput(text, error);
    if (!events) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const game::SimInputEvent& e : *events)
        if (!std::isfinite(e.t) || e.t < 0.f || e.t > 1.0e6f || !(std::fabs(e.tilt) <= 1.f)) __builtin_trap();
    return 0;
}
