/*
 * Wraps text in the tags that `StyledText::FromMarkup` reads; calls can be nested, since tags
 * inside the wrapped text stay in force.
 */
#include "platform/text/rich_text.h"

#include <fmt/core.h>

namespace dogear::RichText {

std::string Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string Italic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

std::string Color(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string Color(std::string_view text, dogear::Color color) {
    return Color(text, color.ToHex());
}

std::string Size(std::string_view text, int size) {
    return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string Uppercase(std::string_view text) {
    return fmt::format("<uppercase>{}</uppercase>", text);
}

std::string Literal(std::string_view text) {
    std::string markup;
    for (const char letter : text) {
        if (letter == '<') {
            // The parser gives a plain '<' for this tag and doesn't read it again: "<b>" becomes
            // "<lt>b>" and shows as typed. A '>' alone opens nothing, so it needs no such care.
            markup += "<lt>";
        } else {
            markup += letter;
        }
    }
    return markup;
}

}  // namespace dogear::RichText
