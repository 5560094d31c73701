#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace dogear {

/// What the tags around a stretch of text ask for.
struct SpanStyle {
    bool isBold = false;
    bool isItalic = false;
    std::optional<float> size;
    std::optional<Color> color;

    friend bool operator==(const SpanStyle&, const SpanStyle&) = default;
};

/// Text without its tags.
struct StyledText {
    struct Span {
        size_t end = 0;  ///< It begins where the one before it ends.
        SpanStyle style;
    };

    static StyledText Plain(std::string_view text);
    /// Reads the tags of `RichText`. One that is never closed holds to the end. One that is unknown, has a senseless
    /// value or closes nothing stays in the text.
    static StyledText FromMarkup(std::string_view markup);

    std::u32string letters;
    std::vector<Span> spans;  ///< None is empty.
};

}  // namespace dogear
