#pragma once

namespace dogear {

enum class FontFamily {
    Serif,  ///< For titles and story text.
    Sans,   ///< For controls.
};

struct Font {
    FontFamily family = FontFamily::Sans;
    bool isBold = false;
    bool isItalic = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace dogear
