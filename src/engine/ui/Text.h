#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Where a text sits in its box.
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// A text box drawn with the game's font. Understands the rich-text tags of
// text::LayoutText. Sizes are canvas units; preferredWidth/Height come from
// the font's own metrics, so they are the same headless and on screen.
// The layout is cached and redone only when the text, the style or the
// box changes.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36.f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool enableWordWrapping = true;
    bool richText = true;
    // Sprites for <sprite=N>, by atlas name; empty: the atlas's own inline list (0 = "cash", 1 = "diamond").
    std::vector<std::string> inlineSprites;

    void SetText(std::string_view value) { text.assign(value.data(), value.size()); }

    // Width of the longest line without wrapping.
    float preferredWidth() const;
    // Height of the text wrapped to the current box width.
    float preferredHeight() const;
    Vector2 GetPreferredValues() const { return {preferredWidth(), preferredHeight()}; }

    // The layout in the current box (box space: origin top-left, y up).
    const text::TextLayoutResult& layout() const;
    // Number of characters and sprites drawn.
    int characterCount() const { return static_cast<int>(layout().glyphs.size()); }

    void Populate(DrawContext& context) const override;

private:
    text::TextStyle StyleFor(float boxWidth, float boxHeight) const;
    const text::TextLayoutResult& LayoutFor(float boxWidth, float boxHeight) const;

    // Cache: the inputs of the last layout.
    mutable std::string laidText_;
    mutable text::TextStyle laidStyle_;
    mutable bool laidOut_ = false;
    mutable text::TextLayoutResult layout_;
    mutable std::string measuredText_;
    mutable text::TextStyle measuredStyle_;
    mutable bool measured_ = false;
    mutable float measuredWidth_ = 0.f;
};

} // namespace engine::ui
