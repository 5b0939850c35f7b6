/*
 * Caches rasterised glyphs by codepoint and pixel size and packs their coverage into one shared
 * bitmap. A miss in Get asks the font for a bitmap, finds room through Place, copies the rows in
 * and stores the texture coordinates. If Place finds no room, Reset empties the atlas and the
 * placement is tried once more, so references and coordinates handed out earlier stop being valid.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/text/Font.h"

namespace engine::text {

GlyphAtlas& GlyphAtlas::Default() {
    static GlyphAtlas atlas(Font::Default());
    return atlas;
}

GlyphAtlas::GlyphAtlas(Font& font, int width, int height)
    : font_(font), width_(width), height_(height), pixels_(size_t(width) * size_t(height), 0) {}

const AtlasGlyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize) {
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key = Key(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    GlyphBitmap bmp = font_.Glyph(codepoint, pixelSize);
    AtlasGlyph entry;
    entry.left = bmp.left;
    entry.top = bmp.top;
    entry.width = bmp.width;
    entry.height = bmp.height;
    entry.pixelSize = pixelSize;
    int x = 0, y = 0;
    // A glyph without pixels, such as a space, is still cached but takes no room and leaves the
    // version alone.
    if (bmp.width > 0 && bmp.height > 0) {
        if (!Place(bmp.width, bmp.height, x, y)) {
            Debug::LogWarning("GlyphAtlas: full, starting over (too many sizes of text on screen?).");
            Reset();
            if (!Place(bmp.width, bmp.height, x, y)) {
                // Caching the empty entry keeps later requests for this glyph from clearing the
                // atlas again.
                entry.width = entry.height = 0; // larger than the atlas: drawn as nothing
                return glyphs_.emplace(key, entry).first->second;
            }
        }
        for (int row = 0; row < bmp.height; ++row)
            std::copy_n(bmp.coverage.begin() + ptrdiff_t(row) * bmp.width, bmp.width,
                        pixels_.begin() + ptrdiff_t(y + row) * width_ + x);
        entry.u0 = float(x) / float(width_);
        entry.v0 = float(y) / float(height_);
        entry.u1 = float(x + bmp.width) / float(width_);
        entry.v1 = float(y + bmp.height) / float(height_);
        ++version_;
    }
    return glyphs_.emplace(key, entry).first->second;
}

// Shelf packing with a one-pixel gutter so that bilinear sampling never bleeds.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 > width_ || h + 2 > height_) return false;
    // Shelves start at 1 and step by w + 1: a glyph 10 wide at x = 1 puts the next at 12, leaving
    // column 11 blank.
    if (shelfX_ + w + 1 > width_) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > height_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    ++version_;
    ++resets_;
}

} // namespace engine::text
