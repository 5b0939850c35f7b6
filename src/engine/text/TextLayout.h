#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::text {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// What shapes a text besides its characters.
struct TextStyle {
    float fontSize = 36.f; // canvas units per em
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    bool richText = true;
    float boxWidth = 0.f; // the box the text is placed in (wrapping width)
    float boxHeight = 0.f;
    bool operator==(const TextStyle&) const = default;
};

// One placed glyph: a character or an inline sprite.
struct PlacedGlyph {
    char32_t codepoint = 0;
    int sprite = -1;                  // >= 0: inline sprite index (<sprite=N>), codepoint unused
    float penX = 0.f, baseline = 0.f; // pen position in box space: origin top-left of the box, y up (baseline <= 0)
    float size = 0.f;                 // font size of this glyph
    float advance = 0.f;              // advance used (the mono advance under mspace)
    float offsetX = 0.f;              // extra shift to centre the glyph in a mono advance
    Color tagColor;                   // the <color> in effect, when tagged
    bool tagged = false;              // false: drawn in the text's own colour
    bool bold = false;
    int line = 0;
};

struct TextLine {
    float width = 0.f;   // advances, trailing spaces excluded
    float height = 0.f;  // line height at the largest size on the line
    float ascent = 0.f;  // top of the line to its baseline
    float offsetX = 0.f; // alignment shift
};

// The shaped text: glyphs in reading order, lines, and the sizes the text
// asks for (what layout code calls preferred width and height).
struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float preferredWidth = 0.f;  // widest line with no wrapping
    float preferredHeight = 0.f; // height of all lines wrapped to the box width
    void Clear() {
        glyphs.clear();
        lines.clear();
        preferredWidth = preferredHeight = 0.f;
    }
};

// Lays text out with the rich-text tags the game writes: <color=red>,
// <color=#RRGGBB>, <color=#RRGGBBAA>, <size=N> (also N%, +N, -N, Nem),
// <sprite=N>, <mspace=N> (N in canvas units, or Nem), <b>, and their closers
// </color>, </size>, </mspace>, </b>. A tag it does not know is shown as text.
// Reuses the storage of `out`.
void LayoutText(std::string_view text, const TextStyle& style, Font& font, TextLayoutResult& out);

// Width of the text on one line (no wrapping), as LayoutText measures it.
float MeasureWidth(std::string_view text, const TextStyle& style, Font& font);

} // namespace engine::text
