/*
 * Turns UTF-8 into code points and back, and measures UTF-8 text in UTF-16 units. The readers
 * share one decoder, which takes a sequence at a time off the front of a view and consumes at
 * least one byte each time, so their loops end on malformed input too.
 */
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>

namespace dogear::Utf8 {
namespace {

/// The smallest code point that needs as many continuation bytes as the index, and the mark of its first byte.
constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> LeadMark{0, 0xC0, 0xE0, 0xF0};

bool IsScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

/// Takes one sequence off the front. A byte that cuts a sequence short is left to start the next.
char32_t TakeCodePoint(std::string_view& text) {
    // The text must not be empty here. The cast keeps bytes from 0x80 up positive where char is
    // signed, as the comparisons below need.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return Replacement;

    const size_t continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // For E2 82 AC, 0xE2 - 0xE0 leaves 2; the next byte makes it 0x82, and the last one 0x20AC.
    char32_t codePoint = lead - LeadMark[continuations];
    for (size_t i = 0; i < continuations; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        codePoint = codePoint << 6U | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The length check turns down overlong forms: C0 80 would otherwise pass for 0, which needs no
    // continuation byte.
    return codePoint >= Smallest[continuations] && IsScalar(codePoint) ? codePoint : Replacement;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) decoded += TakeCodePoint(text);
    return decoded;
}

bool IsValid(std::string_view text) {
    constexpr std::string_view EncodedReplacement = "\xEF\xBF\xBD";
    while (!text.empty()) {
        const std::string_view rest = text;
        // A replacement mark that the text itself spells out is valid, so the bytes tell it from a
        // failed sequence.
        if (TakeCodePoint(text) == Replacement && !rest.starts_with(EncodedReplacement)) return false;
    }
    return true;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t codePoint : text) {
        if (!IsScalar(codePoint)) codePoint = Replacement;
        // For 0x20AC the first larger entry is 0x10000 at index 3, so two continuation bytes
        // follow the lead.
        size_t continuations = std::ranges::upper_bound(Smallest, codePoint) - Smallest.begin() - 1;
        encoded += static_cast<char>(LeadMark[continuations] | codePoint >> (6 * continuations));
        while (continuations-- > 0) encoded += static_cast<char>(0x80U | (codePoint >> (6 * continuations) & 0x3FU));
    }
    return encoded;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += TakeCodePoint(text) > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace dogear::Utf8
