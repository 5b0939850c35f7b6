/*
 * Checks a vehicle's authored sizes against the permitted range and words the message for the
 * first that fails.
 */
#include "traffic/VehicleSize.h"

#include "engine/Log.h"

namespace game {

std::string VehicleSize::Unusable() const {
    const struct {
        const char* name;
        float value;
    } sizes[] = {{"halfWidth", halfWidth}, {"frontLength", frontLength}, {"height", height}, {"wheelRadius", wheelRadius}};
    // The test is negated so that NaN, which fails both comparisons, is refused too.
    for (const auto& size : sizes)
        if (!(size.value >= kSmallest && size.value <= kLargest))
            return engine::Debug::Format(size.name, " ", size.value, " is not from ", kSmallest, " to ", kLargest, " m");
    return {};
}

} // namespace game
