/*
 * Breaks a text into lines and places its glyphs in a rectangle. The constructor shapes the text
 * once; after that, lines are just index ranges into the same glyphs. Placing and fitting both go
 * through `Set`, so they agree on lines and scale. Wrapping is done in unscaled units: the
 * rectangle is divided by the scale first, and positions are multiplied by it at the end.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace dogear {
namespace {

/// A text fits the size that was measured for it, whatever rounding that size has been through since.
constexpr float Tolerance = 0.05f;
/// From the middle of a line down to its baseline, in ems: about half a capital, so that centred text looks centred.
constexpr float BaselineDrop = 0.34f;
constexpr float ShrinkStep = 0.96f;
constexpr float Endless = std::numeric_limits<float>::infinity();

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, FontLibrary& fonts) : style(style) {
    StyledText styled = style.isRichText ? StyledText::FromMarkup(text) : StyledText::Plain(text);
    glyphs = Shape(styled, style, fonts);
    letters = std::move(styled.letters);
    if (style.overflow == TextOverflow::Shrink) ellipsis = Shape(StyledText::Plain("…"), style, fonts).front();
    // At endless width only required breaks end a line, so this is the width of the widest one.
    for (const Line& line : Wrap(Endless)) unwrappedWidth = std::max(unwrappedWidth, line.width);
}

float TextLayout::Height(float width) {
    // Glyphs don't change after construction, so the width alone tells whether the cached height
    // still holds. It is the height at full size, even for text that shrinks.
    if (!measured || measured->x != width) measured = Vec2{width, HeightOf(Wrap(width))};
    return measured->y;
}

float TextLayout::Offset(size_t letter) const {
    float offset = 0;
    for (const auto& glyph : glyphs) {
        if (glyph.letter < letter) offset += glyph.advance;
    }
    return offset;
}

std::span<const PlacedGlyph> TextLayout::Place(Vec2 size) {
    if (placedSize == size) return placed;
    placedSize = size;
    placed.clear();

    const auto [lines, scale] = Set(size);
    const Vec2 room = size * (1 / scale);
    float top = (HeightOf(lines) - room.y) * (1 - style.alignment.y);
    for (const Line& line : lines) {
        const float height = line.size * style.lineHeight;
        PlaceLine(line, {(room.x - line.width) * style.alignment.x, top - height / 2 - line.size * BaselineDrop},
                  scale);
        top -= height;
    }
    return placed;
}

TextFit TextLayout::FitIn(Vec2 size) const {
    const auto [lines, scale] = Set(size);
    if (lines.empty()) return {};
    // Its letters may reach into the leading above the first line and below the last, but no further.
    const float leading = (style.lineHeight - 1) * (lines.front().size + lines.back().size) / 2;
    TextFit fit{.size = {0, (HeightOf(lines) - leading) * scale}};
    for (const Line& line : lines) {
        fit.size.x = std::max(fit.size.x, line.width * scale);
        fit.isShortened = fit.isShortened || line.splitsWord || line.hasEllipsis;
    }
    return fit;
}

TextLayout::Setting TextLayout::Set(Vec2 size) const {
    const bool shrinks = style.overflow == TextOverflow::Shrink;
    const float scale = shrinks ? ScaleToFit(size) : 1;
    const Vec2 room = size * (1 / scale);
    std::vector<Line> lines = Wrap(room.x);
    if (shrinks) Truncate(lines, room);
    return {std::move(lines), scale};
}

std::vector<TextLayout::Line> TextLayout::Wrap(float width) const {
    std::vector<Line> lines;
    // Each line holds at least one glyph, or this would never end. Extended text ignores required
    // breaks too.
    for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
        lines.push_back(style.overflow == TextOverflow::Extend ? Measure(0, glyphs.size()) : NextLine(begin, width));
    }
    return lines;
}

TextLayout::Line TextLayout::NextLine(size_t begin, float width) const {
    size_t wordStart = begin;
    size_t letterStart = begin;
    float pen = 0;
    for (size_t i = begin; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        if (glyph.letter != glyphs[letterStart].letter) letterStart = i;
        pen += glyph.advance;
        // Blanks may hang over the edge, and the first letter stays however narrow the width is.
        // With advances of 10 and a width of 35, "ab cd" overflows at the c, and the line goes
        // back to end after the blank. Without such a break it ends before the letter that
        // overflows, never between glyphs of one letter.
        if (pen > width + Tolerance && !glyph.isBlank && letterStart > begin) {
            Line line = Measure(begin, wordStart > begin ? wordStart : letterStart);
            line.splitsWord = wordStart == begin;
            return line;
        }
        if (glyph.breakAfter == LineBreak::Required) return Measure(begin, i + 1);
        if (glyph.breakAfter == LineBreak::Allowed) wordStart = i + 1;
    }
    return Measure(begin, glyphs.size());
}

TextLayout::Line TextLayout::Measure(size_t begin, size_t end) const {
    Line line{.begin = begin, .end = end};
    float pen = 0;
    for (const auto& glyph : std::span(glyphs).subspan(begin, end - begin)) {
        pen += glyph.advance;
        if (!glyph.isBlank) line.width = pen;
        line.size = std::max(line.size, glyph.size);
    }
    return line;
}

float TextLayout::HeightOf(std::span<const Line> lines) const {
    float height = 0;
    for (const Line& line : lines) height += line.size * style.lineHeight;
    return height;
}

float TextLayout::ScaleToFit(Vec2 size) const {
    // The upper bound keeps a `minSize` above the size from enlarging the text.
    const float smallest = std::clamp(style.minSize / style.size, 0.1f, 1.0f);
    float scale = 1;
    while (scale > smallest) {
        const std::vector<Line> lines = Wrap(size.x / scale);
        if (HeightOf(lines) * scale <= size.y + Tolerance && std::ranges::none_of(lines, &Line::splitsWord)) break;
        // For size 36 and minimum 30 the scales tried are 1, 0.96, 0.922, 0.885 and 0.849; the
        // next is raised to 0.833 and ends the loop untested. `Truncate` deals with what still
        // doesn't fit there.
        scale = std::max(scale * ShrinkStep, smallest);
    }
    return scale;
}

void TextLayout::Truncate(std::vector<Line>& lines, Vec2 size) const {
    size_t kept = 0;
    for (float height = 0; kept < lines.size(); ++kept) {
        height += lines[kept].size * style.lineHeight;
        // The first line stays even if it is too tall, so there is a line to carry the ellipsis.
        if (kept > 0 && height > size.y + Tolerance) break;
    }
    if (kept == lines.size()) return;
    lines.resize(kept);

    Line& last = lines.back();
    // Blanks go as well, so that the ellipsis follows a visible glyph. One glyph is kept even if
    // the two together are too wide.
    while (last.end > last.begin + 1 && (glyphs[last.end - 1].isBlank || last.width + ellipsis.advance > size.x)) {
        last = Measure(last.begin, last.end - 1);
    }
    last.width += ellipsis.advance;
    last.hasEllipsis = true;
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen, float scale) {
    const auto place = [&](const ShapedGlyph& glyph, size_t letter) {
        // The pointers lead into `glyphs` and `ellipsis`, which stay put because a layout can't be
        // copied.
        if (!glyph.isBlank) placed.push_back({&glyph, letter, (pen + glyph.offset) * scale, glyph.size * scale});
        pen.x += glyph.advance;
    };
    for (size_t i = line.begin; i < line.end; ++i) place(glyphs[i], glyphs[i].letter);
    // The ellipsis takes the index of the last kept glyph, so it shows together with that letter.
    if (line.hasEllipsis) place(ellipsis, glyphs[line.end - 1].letter);
}

}  // namespace dogear
