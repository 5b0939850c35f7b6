#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace platform::gl {

// GPU copies of Texture2D pictures, re-uploaded when a picture's version changes.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint Get(const std::shared_ptr<engine::Texture2D>& texture);
    void Collect();

    // Uploads raw pixels into `texture` (created when 0). `channels` is 1 or 4;
    // a smooth picture is minified through mip maps unless told otherwise.
    static void UploadPixels(GLuint& texture, int width, int height, int channels, const uint8_t* pixels, bool smooth,
                             bool repeat, bool mipMaps = true);

private:
    struct Entry {
        GLuint texture = 0;
        uint64_t version = 0;
        std::weak_ptr<engine::Texture2D> owner;
    };
    std::unordered_map<uint64_t, Entry> textures_;
};

} // namespace platform::gl
