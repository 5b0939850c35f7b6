/*
 * Reads glyphs through FreeType and serves them as em-unit metrics and as coverage bitmaps. The
 * constructor opens the library and the face; Metrics answers from a cache that Load fills, and
 * Glyph adds a bitmap rendered at a pixel size. Without a face, both still answer, with fixed
 * metrics and empty bitmaps. Face, pixel size and cache change without locking, so threads must
 * not share a font unguarded.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

#include "engine/Log.h"

namespace engine::text {

namespace {
// Metrics used for every character when the font file is missing: layout keeps working.
constexpr GlyphMetrics kFallbackMetrics{0.55f, 0.05f, 0.7f, 0.45f, 0.7f, false};
} // namespace

struct Font::Library {
    FT_Library handle = nullptr;
};

Font& Font::Default() {
    static Font font(CLOSECALL_FONT_FILE);
    return font;
}

Font::Font(const std::string& path) : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->handle) != 0) {
        Debug::LogError("Font: FreeType failed to start; text uses fallback metrics.");
        library_->handle = nullptr;
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_->handle, path.c_str(), 0, &face) != 0) {
        Debug::LogWarning("Font: cannot read '" + path + "'; text uses fallback metrics.");
        return;
    }
    face_ = face;
    // The font's own units are divided out: 1024 units in a 2048-unit em become 0.5, or 10 pixels
    // at size 20.
    unitsPerEm_ = face->units_per_EM > 0 ? float(face->units_per_EM) : 2048.f;
    ascender_ = float(face->ascender) / unitsPerEm_;
    descender_ = float(face->descender) / unitsPerEm_;
    lineHeight_ = float(face->height) / unitsPerEm_;
}

Font::~Font() {
    // The face belongs to the library, so it goes first.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_ && library_->handle) FT_Done_FreeType(library_->handle);
}

const GlyphMetrics& Font::Metrics(char32_t codepoint) {
    auto it = metrics_.find(codepoint);
    if (it != metrics_.end()) return it->second;
    // References into an unordered_map survive later inserts, so a returned one stays valid while
    // the font lives.
    return metrics_.emplace(codepoint, Load(codepoint)).first->second;
}

GlyphMetrics Font::Load(char32_t codepoint) {
    if (!face_) return kFallbackMetrics;
    auto face = static_cast<FT_Face>(face_);
    // Index 0 is the font's missing-character glyph; it is still measured, and found reports the
    // difference.
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Unscaled, unhinted: the metrics the layout uses at every size.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return kFallbackMetrics;
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    GlyphMetrics out;
    out.advance = float(m.horiAdvance) / unitsPerEm_;
    out.bearingX = float(m.horiBearingX) / unitsPerEm_;
    out.bearingY = float(m.horiBearingY) / unitsPerEm_;
    out.width = float(m.width) / unitsPerEm_;
    out.height = float(m.height) / unitsPerEm_;
    out.found = index != 0;
    return out;
}

GlyphBitmap Font::Glyph(char32_t codepoint, int pixelSize) {
    GlyphBitmap out;
    // This comes before rendering because Load uses the same glyph slot and would replace the
    // bitmap.
    out.metrics = Metrics(codepoint);
    if (pixelSize < 1) pixelSize = 1;
    out.advancePixels = out.metrics.advance * float(pixelSize);
    if (!face_) return out;
    auto face = static_cast<FT_Face>(face_);
    if (currentPixelSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return out;
        // Recorded only after success, so a failed size is tried again.
        currentPixelSize_ = pixelSize;
    }
    // Light hinting moves outlines only vertically, so the unhinted advances still line up.
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
    const FT_Bitmap& bmp = face->glyph->bitmap;
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.width = int(bmp.width);
    out.height = int(bmp.rows);
    out.coverage.resize(size_t(out.width) * size_t(out.height));
    for (int row = 0; row < out.height; ++row) {
        // Rows are copied one by one because pitch, the byte step between rows, can exceed the
        // width.
        const unsigned char* src = bmp.buffer + row * bmp.pitch;
        if (bmp.pitch < 0) src = bmp.buffer + (out.height - 1 - row) * (-bmp.pitch);
        std::memcpy(out.coverage.data() + size_t(row) * size_t(out.width), src, size_t(out.width));
    }
    return out;
}

} // namespace engine::text
