#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::text {

class Font;

// Where a rasterised glyph sits in the atlas and how to place it.
struct AtlasGlyph {
    float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f; // normalised, v0 = top row
    int left = 0, top = 0, width = 0, height = 0; // pixels from the pen (top up from the baseline)
    int pixelSize = 0;
};

// One 8-bit coverage bitmap shared by every text, filled on demand shelf by
// shelf. When it is full it starts over (logged) and bumps its version so the
// renderer re-uploads; the UI rebuilds its quads in that case.
class GlyphAtlas {
public:
    static GlyphAtlas& Default();

    explicit GlyphAtlas(Font& font, int width = 1024, int height = 1024);

    // The glyph at that pixel size, rasterised on first use.
    const AtlasGlyph& Get(char32_t codepoint, int pixelSize);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; } // width * height, rows from the top
    uint64_t version() const { return version_; }
    // Times the atlas overflowed and was cleared.
    int resets() const { return resets_; }

private:
    static uint64_t Key(char32_t codepoint, int pixelSize) { return (uint64_t(pixelSize) << 32) | codepoint; }
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    Font& font_;
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    uint64_t version_ = 1;
    int resets_ = 0;
};

} // namespace engine::text
