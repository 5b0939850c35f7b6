/*
 * Keeps a GL texture for each engine texture id and uploads again when the version differs. Get
 * fills entries through UploadPixels, and Collect frees those whose engine texture is gone.
 */
#include "platform/gl/TextureCache.h"

namespace platform::gl {

TextureCache::~TextureCache() {
    for (auto& [id, e] : textures_) glDeleteTextures(1, &e.texture);
}

GLuint TextureCache::Get(const std::shared_ptr<engine::Texture2D>& texture) {
    // The first request for an id creates its entry. The pointer must not be null.
    Entry& e = textures_[texture->id()];
    if (e.version != texture->version()) {
        // Filter, wrap and mipmap settings are read only here, so changing them reaches GL only
        // with a new version.
        UploadPixels(e.texture, texture->width(), texture->height(), 4, texture->pixels().data(),
                     texture->filterMode == engine::FilterMode::Bilinear, texture->wrapMode == engine::TextureWrapMode::Repeat,
                     texture->mipMaps);
        e.version = texture->version();
        e.owner = texture;
    }
    return e.texture;
}

void TextureCache::Collect() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            // erase returns the next entry, so the loop advances only in the other branch.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::UploadPixels(GLuint& texture, int width, int height, int channels, const uint8_t* pixels, bool smooth,
                                bool repeat, bool mipMaps) {
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed tightly. At the default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? (mipMaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Built from level 0, so it must follow the upload; nearest filtering uses no mipmaps.
    if (smooth && mipMaps) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace platform::gl
