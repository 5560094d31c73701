#include "content/loading/mistakes.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "platform/text/utf8.h"

namespace dogear {
namespace {

/// A letter that, quoted in a mistake, would change how the line reads: a control, such as a line feed, splits it, and
/// a bidirectional control (an override, an embedding or an isolate) shows what follows it in another order, so that
/// a terminal or a message box shows other words than the file holds.
bool DisguisesTheLine(char32_t letter) {
    const bool isBidiControl = (letter >= 0x202A && letter <= 0x202E) || (letter >= 0x2066 && letter <= 0x2069);
    return Utf8::IsControl(letter) || isBidiControl;
}

}  // namespace

void Mistakes::Add(Severity severity, Place place, std::string text) {
    hasFatal = hasFatal || severity == Severity::Fatal;
    mistakes.push_back({severity, std::move(place), std::move(text)});
}

void Mistakes::Append(const Mistakes& other, Severity worst) {
    for (const auto& mistake : other.mistakes) Add(std::min(mistake.severity, worst), mistake.place, mistake.text);
}

std::vector<std::string> Mistakes::Lines(Severity least) const {
    auto sorted = mistakes;
    std::ranges::stable_sort(sorted, {}, [](const Mistake& m) { return std::tie(m.place.file, m.place.line); });

    std::vector<std::string> lines;
    for (const auto& [severity, place, text] : sorted) {
        if (severity < least) continue;
        // Whatever it quotes, one mistake is one line, which reads as its letters do.
        std::u32string letters = Utf8::Decode(fmt::format("{}:{}: {}", place.file, place.line, text));
        std::ranges::replace_if(letters, DisguisesTheLine, U' ');
        lines.push_back(Utf8::Encode(letters));
    }
    return lines;
}

std::string Quoted(std::string_view text) {
    constexpr size_t MaxLetters = 120;
    const std::u32string letters = Utf8::Decode(text);
    return fmt::format("'{}{}'", Utf8::Encode(letters.substr(0, MaxLetters)), letters.size() > MaxLetters ? "..." : "");
}

}  // namespace dogear
