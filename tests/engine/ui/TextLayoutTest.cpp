/*
 * Checks text layout in two stages: LayoutText and MeasureWidth turn tagged text into glyph
 * positions and sizes, and the Text widget turns such a layout into quads in the draw list.
 * Expected widths come from FreeType or from measuring plain text with the same font, so few
 * numbers depend on the font itself. Font::Default() is shared by the tests, while each layout
 * result is local to its test.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "UiFixture.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using engine::text::Font;
using engine::text::LayoutText;
using engine::text::MeasureWidth;
using engine::text::TextLayoutResult;
using engine::text::TextStyle;

namespace {

// Advances straight from FreeType, independent of the layout code.
float FreeTypeWidth(const char* s, float size) {
    FT_Library lib;
    FT_Face face;
    EXPECT_EQ(FT_Init_FreeType(&lib), 0);
    EXPECT_EQ(FT_New_Face(lib, CLOSECALL_FONT_FILE, 0, &face), 0);
    long units = 0;
    for (const char* p = s; *p; ++p) {
        // FT_LOAD_NO_SCALE gives metrics in font units, so no pixel size has to be set and no
        // hinting rounds the advances.
        FT_Load_Char(face, FT_ULong(*p), FT_LOAD_NO_SCALE);
        units += face->glyph->metrics.horiAdvance;
    }
    float w = float(units) * size / float(face->units_per_EM);
    // The face belongs to the library, so it has to be released first.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return w;
}

TextStyle Style(float size, bool wrap = false, float width = 0.f) {
    TextStyle s;
    s.fontSize = size;
    s.wrap = wrap;
    s.boxWidth = width;
    return s;
}

} // namespace

TEST(TextLayout, PreferredWidthIsTheFontsAdvances) {
    // The comparison below needs Font::Default() to be the same font as CLOSECALL_FONT_FILE.
    // ASSERT stops here if no font loaded, before the widths fail with a less useful message.
    ASSERT_TRUE(Font::Default().valid()) << "the DejaVu Sans font is installed by bootstrap";
    for (float size : {12.f, 36.f, 50.f})
        EXPECT_NEAR(MeasureWidth("Hello", Style(size), Font::Default()), FreeTypeWidth("Hello", size), 1e-3f) << size;
}

TEST(TextLayout, MonoSpaceGivesEveryCharacterTheSameAdvance) {
    TextLayoutResult r;
    LayoutText("<mspace=13.5>1iW8</mspace>", Style(36.f), Font::Default(), r);
    ASSERT_EQ(r.glyphs.size(), 4u);
    for (size_t i = 0; i < r.glyphs.size(); ++i) {
        EXPECT_FLOAT_EQ(r.glyphs[i].advance, 13.5f);
        EXPECT_FLOAT_EQ(r.glyphs[i].penX, 13.5f * float(i));
    }
    // Four characters of 13.5 each; the tags themselves add neither glyphs nor width.
    EXPECT_FLOAT_EQ(r.preferredWidth, 54.f);
    // "em" is relative to the size in effect.
    EXPECT_FLOAT_EQ(MeasureWidth("<mspace=0.5em>abc</mspace>", Style(40.f), Font::Default()), 60.f);
    // Only the tagged run is monospaced: the point between keeps its own advance.
    float point = MeasureWidth(".", Style(36.f), Font::Default());
    // Three digits at 20 make 60, and the point adds its natural width.
    EXPECT_NEAR(MeasureWidth("<mspace=20>12</mspace>.<mspace=20>5</mspace>", Style(36.f), Font::Default()), 60.f + point, 1e-3f);
}

TEST(TextLayout, SizeTagScalesItsRun) {
    Font& f = Font::Default();
    float a = MeasureWidth("AB", Style(20.f), f);
    struct Case {
        const char* text;
        float expect;
    };
    // From a base of 20, the absolute, percent, relative and em forms all arrive at 40. The last
    // row shows that the closing tag brings back the style's size for the B.
    const Case cases[] = {
        {"<size=40>AB</size>", a * 2.f},
        {"<size=200%>AB</size>", a * 2.f},
        {"<size=+20>AB</size>", a * 2.f},
        {"<size=2em>AB</size>", a * 2.f},
        {"<size=40>A</size>B", MeasureWidth("A", Style(40.f), f) + MeasureWidth("B", Style(20.f), f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(MeasureWidth(c.text, Style(20.f), f), c.expect, 1e-3f) << c.text;
}

TEST(TextLayout, SpriteIsOneSquareGlyphAndTagsTakeNoSpace) {
    TextLayoutResult r;
    LayoutText("<sprite=0> 5", Style(30.f), Font::Default(), r);
    // The sprite, the space and the 5. A space counts as a glyph in the layout although the widget
    // draws no quad for it.
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.glyphs[0].sprite, 0);
    EXPECT_FLOAT_EQ(r.glyphs[0].advance, 30.f);
    float plain = MeasureWidth(" 5", Style(30.f), Font::Default());
    EXPECT_NEAR(r.preferredWidth, 30.f + plain, 1e-3f);
    EXPECT_NEAR(MeasureWidth("<color=#FFDE00>12</color>/40", Style(30.f), Font::Default()),
                MeasureWidth("12/40", Style(30.f), Font::Default()), 1e-4f);
}

TEST(TextLayout, ColourTagsAndUnknownTags) {
    TextLayoutResult r;
    LayoutText("a<color=red>b<color=#00FF0080>c</color>d</color>e<i>", Style(20.f), Font::Default(), r);
    // The glyphs are a, b, c, d and e, then the three characters of the unknown tag.
    ASSERT_EQ(r.glyphs.size(), 8u); // "<i>" is not ours: shown as text
    EXPECT_FALSE(r.glyphs[0].tagged);
    EXPECT_EQ(r.glyphs[1].tagColor, Color(1, 0, 0, 1));
    EXPECT_NEAR(r.glyphs[2].tagColor.g, 1.f, 1e-6f);
    EXPECT_NEAR(r.glyphs[2].tagColor.a, 128.f / 255.f, 1e-6f);
    // Closing the inner colour returns to the red that encloses it, not to the untagged state, so
    // colours nest like a stack.
    EXPECT_EQ(r.glyphs[3].tagColor, Color(1, 0, 0, 1));
    EXPECT_FALSE(r.glyphs[4].tagged);
    EXPECT_EQ(r.glyphs[5].codepoint, U'<');
}

TEST(TextLayout, WrapsAtSpacesAndMeasuresLines) {
    Font& f = Font::Default();
    float word = MeasureWidth("car", Style(20.f), f);
    TextLayoutResult r;
    // The box has room for two words and the space between them but not for a third word, so just
    // one break is expected.
    LayoutText("car car car", Style(20.f, true, word * 2.5f), f, r);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.glyphs.back().line, 1);
    // The wrapped word starts at pen position 0 again, so its right end equals its own width.
    EXPECT_FLOAT_EQ(r.glyphs.back().penX + r.glyphs.back().advance, word);
    EXPECT_NEAR(r.preferredHeight, 2.f * 20.f * f.lineHeight(), 1e-3f);
    EXPECT_NEAR(r.preferredWidth, MeasureWidth("car car car", Style(20.f), f), 1e-4f); // unwrapped
    // Explicit breaks, and a line as tall as its largest glyph.
    LayoutText("CONTINUE\n<size=28><sprite=0> 3", Style(36.f), f, r);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_NEAR(r.lines[1].height, 28.f * f.lineHeight(), 1e-3f);
}

TEST(TextLayout, AlignmentShiftsLinesInTheBox) {
    Font& f = Font::Default();
    TextStyle s = Style(20.f, false, 300.f);
    s.boxHeight = 100.f;
    float w = MeasureWidth("Hi", s, f);
    TextLayoutResult r;
    s.horizontal = text::HorizontalAlignment::Right;
    s.vertical = text::VerticalAlignment::Bottom;
    LayoutText("Hi", s, f, r);
    EXPECT_NEAR(r.glyphs[0].penX, 300.f - w, 1e-3f);
    float lineH = 20.f * f.lineHeight();
    // Heights run negative downward from the top of the box. The line's top is at -(100 - lineH),
    // which puts its bottom on the box's bottom edge, and the baseline lies one ascender below
    // that top.
    EXPECT_NEAR(r.glyphs[0].baseline, -(100.f - lineH) - 20.f * f.ascender(), 1e-3f);
    s.horizontal = text::HorizontalAlignment::Center;
    LayoutText("Hi", s, f, r);
    EXPECT_NEAR(r.glyphs[0].penX, (300.f - w) * 0.5f, 1e-3f);
}

// The fixture variable ui does not hide the namespace of the same name, because a name before ::
// is looked up among namespaces and types only.
TEST(TextWidget, DrawsOneGlyphQuadPerVisibleCharacter) {
    UiFixture ui;
    auto& box = ui.Box("Label", {100.f, 100.f}, {400.f, 60.f});
    auto& label = box.gameObject().AddComponent<ui::Text>();
    label.fontSize = 30.f;
    label.SetText("<sprite=1> 12 <color=red>AB</color>");
    ui::UiSystem system;
    const ui::DrawList& list = system.Build();
    ASSERT_EQ(list.glyphRuns.size(), 1u);
    // A run refers to a stretch of the list's quads by first index and count, so glyph positions
    // are offsets from firstQuad: here 0 is the sprite and 4 the B.
    const ui::GlyphRun& run = list.glyphRuns[0];
    EXPECT_EQ(run.quadCount, 5u); // sprite, '1', '2', 'A', 'B'; spaces draw nothing
    EXPECT_EQ(list.quads[run.firstQuad].texture, ui::kSpriteAtlasTexture);
    EXPECT_EQ(list.quads[run.firstQuad + 1].texture, ui::kGlyphAtlasTexture);
    EXPECT_EQ(list.quads[run.firstQuad + 4].color, Color(1, 0, 0, 1));
    // Glyphs sit inside the box's band, left to right.
    for (uint32_t i = run.firstQuad + 1; i < run.firstQuad + run.quadCount; ++i) {
        ui::Rect b = list.quads[i].bounds();
        EXPECT_GE(b.xMin(), 100.f);
        EXPECT_LE(b.yMax(), 160.f + 1.f);
        EXPECT_GT(b.xMin(), list.quads[i - 1].bounds().xMin());
    }
    EXPECT_NEAR(label.preferredWidth(), MeasureWidth("<sprite=1> 12 <color=red>AB</color>", Style(30.f), Font::Default()), 1e-4f);
}
