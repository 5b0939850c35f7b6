/*
 * Saves a block of RGBA pixels as a PNG file, making missing folders first, and logs the result
 * either way.
 */
#include "app/Screenshot.h"

#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/Log.h"

namespace app {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The size test runs first, so a buffer too short for the stated size is refused before the
    // encoder reads it: 1920 x 1080 needs 8,294,400 bytes. A folder that could not be made shows
    // up here as a failed write.
    if (rgba.size() < static_cast<size_t>(width) * height * 4 ||
        !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        engine::Debug::LogError(engine::Debug::Format("screenshot '", path, "' could not be written"));
        return false;
    }
    engine::Debug::Log(engine::Debug::Format("screenshot: ", path, " (", width, "x", height, ")"));
    return true;
}

} // namespace app
