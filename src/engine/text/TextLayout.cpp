/*
 * Turns a string with rich-text tags into positioned glyphs and lines inside a box. The Tokenizer
 * decodes UTF-8, keeps the open tags on small stacks and passes each character, sprite or line
 * break to a callback with its size and advance already worked out. MeasureWidth uses that stream
 * to find the widest unwrapped line. LayoutText first places glyphs relative to their line and
 * wraps them, then settles the line sizes, and last adds alignment and baselines. That order
 * matters, because alignment needs the final line widths and the total height.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/text/Font.h"

namespace engine::text {

namespace {

// A small fixed stack: tags nest only a few levels deep, and layout must not allocate.
template <class T, int N = 16>
struct TagStack {
    std::array<T, N> items{};
    int count = 0;
    void Push(const T& v) {
        if (count < N) items[size_t(count++)] = v;
        else items[N - 1] = v; // deeper than anyone writes: keep the innermost
    }
    // Popping an empty stack does nothing, so a stray closing tag is harmless.
    void Pop() {
        if (count > 0) --count;
    }
    bool empty() const { return count == 0; }
    // Callers check empty() first, as there is no item to return at count 0.
    const T& top() const { return items[size_t(count - 1)]; }
};

// Decodes one code point at i and moves i past it. A malformed sequence gives U+FFFD and advances
// by one byte, so decoding resumes at the next byte and the loop in Run still makes progress.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    // Reading past the end gives 0, which fails the continuation test below, so a sequence cut off
    // by the end of the text becomes U+FFFD.
    auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    unsigned c = byte(i);
    if (c < 0x80) {
        i += 1;
        return c;
    }
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + size_t(extra) >= s.size() + 1) {
        i += 1;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t cp = c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned cont = byte(i + size_t(k));
        if ((cont & 0xC0) != 0x80) {
            i += 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

bool ParseFloat(std::string_view s, float& out) {
    // std::from_chars does not accept a leading plus sign, so it is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be consumed, so "12abc" is refused rather than read as 12.
    return ec == std::errc{} && ptr == s.data() + s.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA or one of the names below, ignoring case. On failure it
// returns false and leaves out untouched, and the tag is then shown as text.
bool ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        std::array<int, 8> d{};
        for (size_t i = 0; i < v.size() && i < 8; ++i)
            if ((d[i] = HexDigit(v[i])) < 0) return false;
        auto pair = [&](size_t i) { return float(d[i] * 16 + d[i + 1]) / 255.f; };
        // Times 17 doubles the digit: F gives 255 and 8 gives 136, the same as 88 in the long
        // form.
        auto single = [&](size_t i) { return float(d[i] * 17) / 255.f; };
        switch (v.size()) {
        case 3: out = {single(0), single(1), single(2), 1.f}; return true;
        case 4: out = {single(0), single(1), single(2), single(3)}; return true;
        case 6: out = {pair(0), pair(2), pair(4), 1.f}; return true;
        case 8: out = {pair(0), pair(2), pair(4), pair(6)}; return true;
        default: return false;
        }
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},   {"green", {0, 1, 0, 1}},  {"blue", {0, 0, 1, 1}},      {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}}, {"yellow", {1, 1, 0, 1}}, {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.627f, 0.125f, 0.941f, 1}},
    };
    for (const Named& n : kNames)
        if (EqualsNoCase(v, n.name)) {
            out = n.color;
            return true;
        }
    return false;
}

// One unit the layout places: a character, an inline sprite or a line break.
struct Token {
    enum Kind { Glyph, Sprite, Newline } kind = Glyph;
    char32_t codepoint = 0;
    int sprite = -1;
    float size = 0.f;
    float advance = 0.f;
    float offsetX = 0.f;
    Color tagColor;
    bool tagged = false;
    bool bold = false;
    bool space = false;
};

// The advance fixed by an open mspace tag, in the same units as the font size.
struct MonoSpace {
    float value = 0.f;
};

// Walks the text, applies the tags and hands every token to `emit`.
class Tokenizer {
public:
    // Style and font are kept by reference, so both must outlive the tokenizer.
    Tokenizer(const TextStyle& style, Font& font) : style_(style), font_(font) {}

    template <class Emit>
    void Run(std::string_view s, Emit&& emit) {
        size_t i = 0;
        while (i < s.size()) {
            if (style_.richText && s[i] == '<') {
                size_t close = s.find('>', i + 1);
                // The closing bracket must lie within 128 bytes of the opening one. If there is
                // none or ApplyTag refuses the tag, control falls through and the '<' is emitted
                // as an ordinary character, with the rest of the tag following as text.
                if (close != std::string_view::npos && close - i <= 128 && ApplyTag(s.substr(i + 1, close - i - 1), emit)) {
                    i = close + 1;
                    continue;
                }
            }
            char32_t cp = DecodeUtf8(s, i);
            EmitCharacter(cp, emit);
        }
    }

private:
    float size() const { return sizes_.empty() ? style_.fontSize : sizes_.top(); }

    template <class Emit>
    void EmitCharacter(char32_t cp, Emit& emit) {
        Token t = Base();
        if (cp == '\n') {
            t.kind = Token::Newline;
            emit(t);
            return;
        }
        // Carriage returns and other control characters yield no token, so "\r\n" makes a single
        // line break.
        if (cp == '\r' || (cp < 0x20 && cp != '\t')) return;
        float natural;
        if (cp == '\t') {
            // A tab becomes a space glyph four spaces wide; there are no tab stops.
            natural = font_.Metrics(U' ').advance * t.size * 4.f;
            t.codepoint = U' ';
        } else {
            natural = font_.Metrics(cp).advance * t.size;
            t.codepoint = cp;
        }
        // The ideographic space U+3000 counts too. This flag marks where a line may wrap and what
        // is left out of its width.
        t.space = cp == ' ' || cp == '\t' || cp == 0x3000;
        Advance(t, natural);
        emit(t);
    }

    Token Base() const {
        Token t;
        t.size = size();
        t.bold = bold_ > 0;
        if (!colors_.empty()) {
            t.tagged = true;
            t.tagColor = colors_.top();
        }
        return t;
    }

    // Under <mspace> every character takes the same advance and sits in its middle.
    void Advance(Token& t, float natural) {
        if (!monos_.empty()) {
            t.advance = monos_.top().value;
            // Centres the glyph in its cell: a cell of 20 and a natural advance of 12 give an
            // offset of 4. A wider glyph gets a negative offset and sticks out equally on both
            // sides.
            t.offsetX = (t.advance - natural) * 0.5f;
        } else {
            t.advance = natural;
        }
    }

    // Splits a tag into name and value, strips matching quotes, and opens or closes it. Returns
    // false for an unknown name or bad value, which makes Run print the tag literally.
    template <class Emit>
    bool ApplyTag(std::string_view tag, Emit& emit) {
        bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        size_t eq = tag.find('=');
        std::string_view name = tag.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);

        // The value is ignored on closing, so only the name has to match.
        if (closing) return Close(name);
        if (EqualsNoCase(name, "color")) {
            Color c;
            if (!ParseColor(value, c)) return false;
            colors_.Push(c);
            return true;
        }
        if (EqualsNoCase(name, "size")) return OpenSize(value);
        if (EqualsNoCase(name, "mspace")) return OpenMonoSpace(value);
        if (EqualsNoCase(name, "b") && value.empty()) {
            // A counter rather than a flag, so nested bold tags stay bold until the outermost one
            // closes.
            ++bold_;
            return true;
        }
        // In the form "sprite index=3" the split at '=' leaves "sprite index" as the name.
        if (EqualsNoCase(name, "sprite") || EqualsNoCase(name, "sprite index")) return Sprite(value, emit);
        return false;
    }

    bool Close(std::string_view name) {
        if (EqualsNoCase(name, "color")) {
            colors_.Pop();
            return true;
        }
        if (EqualsNoCase(name, "size")) {
            sizes_.Pop();
            return true;
        }
        if (EqualsNoCase(name, "mspace")) {
            monos_.Pop();
            return true;
        }
        if (EqualsNoCase(name, "b")) {
            bold_ = std::max(0, bold_ - 1);
            return true;
        }
        return false;
    }

    // Relative sizes refer to the style's font size, not to an enclosing size tag. With a font
    // size of 40, "50%" gives 20, "1.5em" gives 60, "+10" gives 50 and "24" gives 24.
    bool OpenSize(std::string_view v) {
        float n = 0.f;
        float base = style_.fontSize;
        if (v.ends_with('%')) {
            if (!ParseFloat(v.substr(0, v.size() - 1), n)) return false;
            sizes_.Push(base * n / 100.f);
        } else if (v.ends_with("em")) {
            if (!ParseFloat(v.substr(0, v.size() - 2), n)) return false;
            sizes_.Push(base * n);
        } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
            // The sign is cut off before parsing and applied below, where the result is held at
            // zero or more.
            if (!ParseFloat(v.substr(1), n)) return false;
            sizes_.Push(std::max(0.f, base + (v.front() == '+' ? n : -n)));
        } else {
            if (v.ends_with("px")) v.remove_suffix(2);
            if (!ParseFloat(v, n)) return false;
            sizes_.Push(std::max(0.f, n));
        }
        return true;
    }

    bool OpenMonoSpace(std::string_view v) {
        float n = 0.f;
        if (v.ends_with("em")) {
            if (!ParseFloat(v.substr(0, v.size() - 2), n)) return false;
            // Unlike the size tag, em here means the size in effect when the tag opens. The
            // product is stored, so a later size change leaves the cell width as it is.
            monos_.Push({n * size()});
        } else {
            if (v.ends_with("px")) v.remove_suffix(2);
            if (!ParseFloat(v, n)) return false;
            monos_.Push({n});
        }
        return true;
    }

    template <class Emit>
    bool Sprite(std::string_view v, Emit& emit) {
        int index = 0;
        auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
        // An empty value, trailing characters or a negative number make the tag invalid, and no
        // token is emitted.
        if (ec != std::errc{} || ptr != v.data() + v.size() || index < 0) return false;
        Token t = Base();
        t.kind = Token::Sprite;
        t.sprite = index;
        Advance(t, t.size); // a square one em wide
        emit(t);
        return true;
    }

    const TextStyle& style_;
    Font& font_;
    TagStack<Color> colors_;
    TagStack<float> sizes_;
    TagStack<MonoSpace> monos_;
    int bold_ = 0;
};

// The share of the free space that goes before the text: none, half or all of it.
float AlignFactor(HorizontalAlignment a) {
    return a == HorizontalAlignment::Left ? 0.f : a == HorizontalAlignment::Center ? 0.5f : 1.f;
}
float AlignFactor(VerticalAlignment a) { return a == VerticalAlignment::Top ? 0.f : a == VerticalAlignment::Middle ? 0.5f : 1.f; }

} // namespace

// Width of the widest line when only explicit line breaks count; the style's wrapping is ignored.
float MeasureWidth(std::string_view text, const TextStyle& style, Font& font) {
    float widest = 0.f, pen = 0.f, lineWidth = 0.f;
    Tokenizer tokens(style, font);
    tokens.Run(text, [&](const Token& t) {
        if (t.kind == Token::Newline) {
            widest = std::max(widest, lineWidth);
            pen = lineWidth = 0.f;
            return;
        }
        pen += t.advance;
        if (!t.space) lineWidth = pen; // trailing spaces do not widen a line
    });
    // The last line has no break after it, so it is compared here.
    return std::max(widest, lineWidth);
}

// Fills out with glyph and line positions. Until the last loop, penX is measured from the start of
// the glyph's own line.
void LayoutText(std::string_view text, const TextStyle& style, Font& font, TextLayoutResult& out) {
    out.Clear();
    const bool wrap = style.wrap && style.boxWidth > 0.f;
    // The small slack keeps rounding in the summed advances from wrapping text that exactly fits
    // the box.
    const float limit = style.boxWidth + 1e-3f;

    float pen = 0.f;
    int line = 0;
    size_t lineStart = 0;
    ptrdiff_t lastSpace = -1; // glyph index of the last space on this line
    // The first line exists before any token arrives, so empty text still has one line and a
    // height.
    out.lines.push_back({0.f, style.fontSize, 0.f, 0.f});

    auto newLine = [&](float size) {
        ++line;
        out.lines.push_back({0.f, size, 0.f, 0.f});
        lineStart = out.glyphs.size();
        lastSpace = -1;
        pen = 0.f;
    };

    Tokenizer tokens(style, font);
    tokens.Run(text, [&](const Token& t) {
        if (t.kind == Token::Newline) {
            newLine(t.size);
            return;
        }
        // Spaces do not trigger a wrap and may hang past the edge. A line must already hold a
        // glyph before it can break, so a glyph wider than the box is still placed instead of
        // producing empty lines.
        if (wrap && !t.space && out.glyphs.size() > lineStart && pen + t.advance > limit) {
            if (lastSpace >= ptrdiff_t(lineStart)) {
                // Carry the word after the last space down to the new line.
                size_t firstMoved = size_t(lastSpace) + 1;
                // Read before newLine clears pen. With a box of 50 and advances of 10, "ab cdef"
                // overflows at e: c and d move from 30 and 40 to 0 and 10, and e lands at 20. If
                // the space was the last glyph, nothing moves and pen restarts at 0.
                float shift = firstMoved < out.glyphs.size() ? out.glyphs[firstMoved].penX : pen;
                newLine(t.size);
                // newLine set the start behind the glyphs placed so far, but the carried ones
                // belong to the new line as well.
                lineStart = firstMoved;
                for (size_t k = firstMoved; k < out.glyphs.size(); ++k) {
                    out.glyphs[k].penX -= shift;
                    out.glyphs[k].line = line;
                }
                pen = out.glyphs.size() > firstMoved ? out.glyphs.back().penX + out.glyphs.back().advance : 0.f;
            } else {
                newLine(t.size); // one word wider than the box: break inside it
            }
        }
        PlacedGlyph g;
        g.codepoint = t.kind == Token::Sprite ? 0 : t.codepoint;
        g.sprite = t.kind == Token::Sprite ? t.sprite : -1;
        g.penX = pen;
        g.size = t.size;
        g.advance = t.advance;
        g.offsetX = t.offsetX;
        g.tagColor = t.tagColor;
        g.tagged = t.tagged;
        g.bold = t.bold;
        g.line = line;
        // Taken before the push, so it is the index this space is about to get.
        if (t.space) lastSpace = ptrdiff_t(out.glyphs.size());
        out.glyphs.push_back(g);
        pen += t.advance;
    });

    // Line sizes: the largest glyph on a line decides its height; an empty line
    // keeps the size in effect where it began. `ascent` marks "has a glyph" here.
    for (const PlacedGlyph& g : out.glyphs) {
        TextLine& l = out.lines[size_t(g.line)];
        // The first glyph replaces the size the line began with, so a line holding only smaller
        // text gets lower; later glyphs can only raise it.
        l.height = l.ascent == 0.f ? g.size : std::max(l.height, g.size);
        l.ascent = 1.f;
        bool space = g.sprite < 0 && (g.codepoint == U' ' || g.codepoint == 0x3000);
        // Trailing spaces add nothing to the width, so they do not push centred or right-aligned
        // text aside.
        if (!space) l.width = std::max(l.width, g.penX + g.advance);
    }
    float cursor = 0.f;
    const float hFactor = AlignFactor(style.horizontal);
    for (TextLine& l : out.lines) {
        float size = l.height; // holds the largest size so far
        l.ascent = size * font.ascender();
        l.height = size * font.lineHeight();
        // A line of 120 in a box of 200 is moved by 0, 40 or 80. When the line is wider than the
        // box the offset is negative, so centred text overflows on both sides.
        l.offsetX = (style.boxWidth - l.width) * hFactor;
        cursor += l.height;
    }
    out.preferredHeight = cursor;
    // Free height put above the text: a block of 60 in a box of 100 moves down by 20 when centred
    // vertically. It is negative when the text is taller than the box.
    const float shiftDown = (style.boxHeight - cursor) * AlignFactor(style.vertical);

    // Baselines from the top of the box (y up, so they are negative).
    float top = 0.f;
    size_t gi = 0;
    for (size_t li = 0; li < out.lines.size(); ++li) {
        const TextLine& l = out.lines[li];
        float baseline = -(top + l.ascent) - shiftDown;
        // Line numbers do not decrease along the glyph list, so gi walks it once across all lines.
        // Adding offsetX here makes penX relative to the box.
        for (; gi < out.glyphs.size() && out.glyphs[gi].line == int(li); ++gi) {
            out.glyphs[gi].baseline = baseline;
            out.glyphs[gi].penX += l.offsetX;
        }
        top += l.height;
    }
    // Measured without wrapping, so wrapped text reports the width it would need to stay
    // unwrapped, while preferredHeight covers the lines as wrapped.
    out.preferredWidth = MeasureWidth(text, style, font);
}

} // namespace engine::text
