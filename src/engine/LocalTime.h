#pragma once
#include <chrono>
#include <string>

// The device's local date and time as a calendar value, so plans made of local
// times ("08:00 tomorrow") are plain arithmetic and tests pin them exactly.
namespace engine::LocalTime {

std::chrono::local_seconds FromSystem(std::chrono::system_clock::time_point time);
std::chrono::local_seconds Now();

// "2024-06-11T08:00:00"
std::string Format(std::chrono::local_seconds time);

} // namespace engine::LocalTime
