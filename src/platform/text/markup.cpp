/*
 * Turns markup into bare letters and a list of spans, each saying which style holds up to which
 * letter. The parser eats its input from the front: at each position it tries a tag, and otherwise
 * appends the text up to the next '<'. Each kind of tag has its own stack of open values, so tags
 * of different kinds may overlap. The stacks are read when letters are appended, which is where
 * the style of a span is settled.
 */
#include "platform/text/markup.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cwctype>
#include <utility>

#include "platform/text/utf8.h"

namespace dogear {
namespace {

// Counts both brackets. It bounds the search for '>', so a stray '<' doesn't make the parser scan
// the rest of a long text.
constexpr size_t LongestTag = 24;
constexpr int LargestSize = 400;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 8> NamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"green", 0x008000},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (name == text) return Color::Rgb(rgb);
    }
    return Color::Parse(text);
}

// Digits must fill the whole text: "12px" stops at the p. Empty and overflowing input do reach the
// end, but leave `size` at 0, which the lower bound turns down.
std::optional<float> ParseSize(std::string_view text) {
    int size = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, size).ptr != end || size < 1 || size > LargestSize) return std::nullopt;
    return static_cast<float>(size);
}

char32_t ToUpper(char32_t letter) {
    // The process's own locale may know only ASCII.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? towupper_l(letter, unicode) : std::towupper(letter);
}

/// The values of the tags of one kind that are open.
template <class Value>
class OpenTags {
public:
    // A tag with an unusable value opens nothing, so the closing tag after it ends the value
    // around it, if there is one.
    bool Open(std::optional<Value> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        if (values.empty()) return false;
        values.pop_back();
        return true;
    }
    [[nodiscard]] std::optional<Value> Innermost() const {
        return values.empty() ? std::nullopt : std::optional<Value>(values.back());
    }

private:
    std::vector<Value> values;
};

class Parser {
public:
    StyledText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            if (TakeTag(markup)) continue;
            // The search starts at 1 because a '<' in front has just failed as a tag. Taking at
            // least one character keeps the loop moving.
            const std::string_view plain = markup.substr(0, markup.find('<', 1));
            Append(plain);
            markup.remove_prefix(plain.size());
        }
        return std::move(text);
    }

private:
    bool TakeTag(std::string_view& markup) {
        const size_t end = markup.substr(0, LongestTag).find('>');
        // `Apply` comes last because it changes the stacks. Where '>' is in front, the test for
        // '<' fails before `end - 1` can wrap below zero.
        if (markup.front() != '<' || end == std::string_view::npos || !Apply(markup.substr(1, end - 1))) return false;
        markup.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b") return bold.Open(true);
        if (tag == "/b") return bold.Close();
        if (tag == "i") return italic.Open(true);
        if (tag == "/i") return italic.Close();
        if (tag == "uppercase") return uppercase.Open(true);
        if (tag == "/uppercase") return uppercase.Close();
        if (tag.starts_with("color=")) return colors.Open(ParseColor(tag.substr(tag.find('=') + 1)));
        if (tag == "/color") return colors.Close();
        if (tag.starts_with("size=")) return sizes.Open(ParseSize(tag.substr(tag.find('=') + 1)));
        if (tag == "/size") return sizes.Close();
        if (tag != "lt") return false;
        Append("<");
        return true;
    }

    void Append(std::string_view plain) {
        const bool isUppercase = uppercase.Innermost().has_value();
        for (const char32_t letter : Utf8::Decode(plain)) text.letters += isUppercase ? ToUpper(letter) : letter;

        const SpanStyle style{bold.Innermost().has_value(), italic.Innermost().has_value(), sizes.Innermost(),
                              colors.Innermost()};
        // A span starts only when letters arrive in another style, so a pair of tags around
        // nothing leaves no span.
        if (text.spans.empty() || text.spans.back().style != style) text.spans.push_back({.style = style});
        text.spans.back().end = text.letters.size();
    }

    StyledText text;
    OpenTags<bool> bold;
    OpenTags<bool> italic;
    OpenTags<bool> uppercase;
    OpenTags<float> sizes;
    OpenTags<Color> colors;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    StyledText plain{.letters = Utf8::Decode(text)};
    if (!text.empty()) plain.spans.push_back({.end = plain.letters.size()});
    return plain;
}

StyledText StyledText::FromMarkup(std::string_view markup) {
    return Parser().Parse(markup);
}

}  // namespace dogear
