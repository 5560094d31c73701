#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/text/font.h"

namespace dogear {

enum class TextOverflow {
    Wrap,    ///< On to further lines, past the rectangle's bottom if need be.
    Shrink,  ///< Wrapped, and made smaller (down to `minSize`) until it fits; what is still too much ends in "…".
    Extend,  ///< One line, however long.
};

struct TextStyle {
    Font font{};
    float size = 36;  ///< Of the em, in canvas units.
    Color color = Color::White();
    Vec2 alignment = Anchor::TopLeft;
    float lineHeight = 1.25f;  ///< In ems.
    float letterSpacing = 0;   ///< In ems.
    TextOverflow overflow = TextOverflow::Wrap;
    float minSize = 30;
    bool isRichText = true;  ///< Off: tags show as they are.

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace dogear
