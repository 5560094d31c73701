#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/shaped_text.h"

namespace dogear {

struct PlacedGlyph {
    const ShapedGlyph* shaped = nullptr;
    size_t letter = 0;  ///< It shows once the code point with this index does.
    Vec2 pen;           ///< From the top left corner of the text's rectangle, with y pointing up.
    float size = 0;
};

/// How a text sits in a rectangle.
struct TextFit {
    Vec2 size;                 ///< Of its lines: the widest, and all of them together without the outer leading.
    bool isShortened = false;  ///< It breaks a word, or it ends in "…" because the rest is left out.
};

/// A text that is shaped once, and can then be measured and set in rectangles of any size.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, FontLibrary& fonts);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// Without markup.
    [[nodiscard]] std::u32string_view Letters() const { return letters; }
    /// Without wrapping.
    [[nodiscard]] float Width() const { return unwrappedWidth; }
    [[nodiscard]] float Height(float width);
    /// From the start of the text to the gap before that code point, as if all were on one line.
    [[nodiscard]] float Offset(size_t letter) const;

    /// The glyphs that leave ink, in the order of the text. They last until the next call.
    [[nodiscard]] std::span<const PlacedGlyph> Place(Vec2 size);
    /// Set as `Place` sets it, in a rectangle of that size.
    [[nodiscard]] TextFit FitIn(Vec2 size) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;  ///< Without the blanks at its end.
        float size = 0;   ///< Of its largest glyph.
        bool splitsWord = false;
        bool hasEllipsis = false;
    };

    /// The lines that it is set in, in a rectangle of that size, and the scale that they are drawn at.
    struct Setting {
        std::vector<Line> lines;
        float scale = 1;
    };

    [[nodiscard]] Setting Set(Vec2 size) const;
    [[nodiscard]] std::vector<Line> Wrap(float width) const;
    [[nodiscard]] Line NextLine(size_t begin, float width) const;
    [[nodiscard]] Line Measure(size_t begin, size_t end) const;
    [[nodiscard]] float HeightOf(std::span<const Line> lines) const;
    [[nodiscard]] float ScaleToFit(Vec2 size) const;
    void Truncate(std::vector<Line>& lines, Vec2 size) const;
    void PlaceLine(const Line& line, Vec2 pen, float scale);

    TextStyle style;
    std::u32string letters;
    std::vector<ShapedGlyph> glyphs;
    ShapedGlyph ellipsis;
    float unwrappedWidth = 0;

    std::optional<Vec2> measured;  ///< The last width that was asked about, and its height.
    std::optional<Vec2> placedSize;
    std::vector<PlacedGlyph> placed;
};

}  // namespace dogear
