#pragma once
#include <chrono>
#include <functional>

namespace platform::services {

// The clocks a service reads: the wall clock for timestamps, a steady clock for
// waits (retry back-off). Tests put clocks of their own in.
struct ServiceClock {
    std::function<std::chrono::system_clock::time_point()> wall = [] { return std::chrono::system_clock::now(); };
    std::function<std::chrono::steady_clock::time_point()> steady = [] { return std::chrono::steady_clock::now(); };
};

} // namespace platform::services
