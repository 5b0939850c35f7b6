#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::text {

// Outline metrics of one glyph, in em units (multiply by the font size).
struct GlyphMetrics {
    float advance = 0.f;  // pen advance
    float bearingX = 0.f; // pen to the left edge of the outline
    float bearingY = 0.f; // baseline to the top edge (up is positive)
    float width = 0.f;    // outline box
    float height = 0.f;
    bool found = false; // false: the font has no such character (the box glyph is used)
};

// A glyph rasterised at a whole pixel size, for the glyph atlas.
struct GlyphBitmap {
    GlyphMetrics metrics;      // em units, as Metrics()
    int left = 0, top = 0;     // bitmap placement from the pen, pixels (top is up from the baseline)
    int width = 0, height = 0; // bitmap size in pixels
    float advancePixels = 0.f;
    std::vector<uint8_t> coverage; // width * height bytes, rows from the top
};

// A TrueType font read through FreeType. Layout uses unhinted metrics scaled
// from font units, so widths are the same at every size and on every screen,
// headless or not; only the bitmaps depend on the pixel size.
class Font {
public:
    // The game's font (DejaVu Sans). When the file cannot be read, a warning is
    // logged and every glyph gets fixed fallback metrics, so layout still works.
    static Font& Default();

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return face_ != nullptr; }
    // Vertical metrics in em units.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; } // negative: below the baseline
    float lineHeight() const { return lineHeight_; }

    // Metrics of a character (cached per character).
    const GlyphMetrics& Metrics(char32_t codepoint);
    // Metrics plus the coverage bitmap at `pixelSize` pixels per em.
    GlyphBitmap Glyph(char32_t codepoint, int pixelSize);

private:
    GlyphMetrics Load(char32_t codepoint);

    struct Library;
    std::unique_ptr<Library> library_;
    void* face_ = nullptr; // FT_Face, kept opaque so FreeType headers stay in the .cpp
    float unitsPerEm_ = 2048.f;
    float ascender_ = 0.93f, descender_ = -0.24f, lineHeight_ = 1.17f;
    int currentPixelSize_ = 0;
    std::unordered_map<char32_t, GlyphMetrics> metrics_;
};

} // namespace engine::text
