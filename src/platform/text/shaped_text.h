#pragma once

#include <optional>
#include <vector>

#include "platform/text/markup.h"
#include "platform/text/text_style.h"

namespace dogear {

class FontLibrary;
class Typeface;

enum class LineBreak { Forbidden, Allowed, Required };

/// A glyph of a text that is still one endless line. Lengths are in canvas units.
struct ShapedGlyph {
    const Typeface* typeface = nullptr;
    unsigned id = 0;
    size_t letter = 0;  ///< The index of the first code point that it stands for.
    float size = 0;
    float advance = 0;
    Vec2 offset;
    std::optional<Color> color;  ///< None for that of the label.
    bool isBlank = false;        ///< It may hang over the end of a line.
    LineBreak breakAfter = LineBreak::Forbidden;
};

[[nodiscard]] std::vector<ShapedGlyph> Shape(const StyledText& text, const TextStyle& style, FontLibrary& fonts);

}  // namespace dogear
