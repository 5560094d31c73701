#include "platform/text/shaped_text.h"

#include <linebreak.h>

#include <algorithm>

#include "platform/text/typeface.h"
#include "platform/text/utf8.h"

namespace dogear {
namespace {

/// Fonts have no glyphs for control characters and line separators.
bool IsUnprintable(char32_t letter) {
    return Utf8::IsControl(letter) || letter == 0x2028 || letter == 0x2029;
}

/// Shapes the letters from `begin` to `end`, in runs of one typeface.
void ShapeSpan(std::u32string_view letters, size_t begin, const StyledText::Span& span, const TextStyle& style,
               FontLibrary& fonts, std::vector<ShapedGlyph>& glyphs) {
    const Font font{style.font.family, style.font.isBold || span.style.isBold,
                    style.font.isItalic || span.style.isItalic};
    const float size = span.style.size.value_or(style.size);
    // Ligatures are for prose. Plain text may be edited, and a caret can't stand inside one.
    const bool hasLigatures = font.family == FontFamily::Serif && style.isRichText && style.letterSpacing == 0;

    while (begin < span.end) {
        const Typeface& typeface = fonts.GetFor(letters[begin], font);
        size_t end = begin + 1;
        while (end < span.end && &fonts.GetFor(letters[end], font) == &typeface) ++end;
        for (const auto& glyph : typeface.Shape(letters, begin, end, hasLigatures)) {
            glyphs.push_back({.typeface = &typeface,
                              .id = glyph.id,
                              .letter = glyph.letter,
                              .size = size,
                              .advance = glyph.advance == 0 ? 0 : (glyph.advance + style.letterSpacing) * size,
                              .offset = glyph.offset * size,
                              .color = span.style.color,
                              .isBlank = letters[glyph.letter] == U' '});
        }
        begin = end;
    }
}

bool IsRegionalIndicator(char32_t letter) {
    return letter >= 0x1F1E6 && letter <= 0x1F1FF;
}

/// The line breaker aborts on a regional indicator, and takes U+FFFF for the end of the text. Each is given to it as a
/// letter that it treats alike: a flag, two indicators, as one ideograph with a mark on it, which keeps the pair
/// together and lets a line break on either side of it, as between emoji.
std::u32string ForLineBreaker(std::u32string_view letters) {
    constexpr char32_t Ideograph = 0x2F00;
    constexpr char32_t CombiningMark = 0x0300;
    std::u32string safe(letters);
    for (size_t i = 0; i < safe.size(); ++i) {
        if (safe[i] == 0xFFFF) safe[i] = Utf8::Replacement;
        if (!IsRegionalIndicator(safe[i])) continue;
        safe[i] = Ideograph;
        if (i + 1 < safe.size() && IsRegionalIndicator(safe[i + 1])) safe[++i] = CombiningMark;
    }
    return safe;
}

void MarkBreaks(std::u32string_view letters, std::vector<ShapedGlyph>& glyphs) {
    init_linebreak();
    std::string breaks(letters.size(), LINEBREAK_NOBREAK);
    const std::u32string safe = ForLineBreaker(letters);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(safe.data()), safe.size(), "en", breaks.data());

    for (size_t i = 1; i < glyphs.size(); ++i) {
        if (glyphs[i].letter == glyphs[i - 1].letter) continue;
        const char kind = breaks[glyphs[i].letter - 1];
        if (kind == LINEBREAK_MUSTBREAK) glyphs[i - 1].breakAfter = LineBreak::Required;
        if (kind == LINEBREAK_ALLOWBREAK) glyphs[i - 1].breakAfter = LineBreak::Allowed;
    }
}

}  // namespace

std::vector<ShapedGlyph> Shape(const StyledText& text, const TextStyle& style, FontLibrary& fonts) {
    if (text.letters.empty()) return {};
    std::u32string printable = text.letters;
    std::ranges::replace_if(printable, IsUnprintable, U' ');

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(printable.size());
    size_t begin = 0;
    for (const auto& span : text.spans) {
        ShapeSpan(printable, begin, span, style, fonts, glyphs);
        begin = span.end;
    }
    MarkBreaks(text.letters, glyphs);
    return glyphs;
}

}  // namespace dogear
