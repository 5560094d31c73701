#include "content/loading/mistakes.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "platform/text/utf8.h"

namespace dogear {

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
        auto& line = lines.emplace_back(fmt::format("{}:{}: {}", place.file, place.line, text));
        // Whatever it quotes, one mistake is one line.
        std::ranges::replace_if(
            line, [](unsigned char c) { return c < ' '; }, ' ');
    }
    return lines;
}

std::string Quoted(std::string_view text) {
    constexpr size_t MaxLetters = 120;
    const std::u32string letters = Utf8::Decode(text);
    return fmt::format("'{}{}'", Utf8::Encode(letters.substr(0, MaxLetters)), letters.size() > MaxLetters ? "..." : "");
}

}  // namespace dogear
