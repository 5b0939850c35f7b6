#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Writes RGBA8 pixels (top row first) as a PNG; false (logged) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace app
