#pragma once

#include "support/game.h"

namespace dogear {

/// "ferry" in three chapters of one line each: a free one, then two at these prices.
inline TestContent PricedFerry(int second, int third) {
    return Chapters({{.nodes = {Line("Fog")}},
                     {.nodes = {Line("Rain")}, .priceKeys = second},
                     {.nodes = {Line("Sun")}, .priceKeys = third}});
}

/// From a story to the gallery, past the details that open on the way.
inline void LeaveToGallery(Game& game) {
    game.LeaveToLobby();
    game.Tap("closeButton");
}

inline void ScrollToTheList(Game& game) {
    game.Drag({270, 900}, {270, 400}, 1);
    game.Settle();
}

inline void TurnPageOn(Game& game) {
    game.Drag({400, 900}, {200, 900}, 0.2);
    game.Settle();
}

inline void TurnPageBack(Game& game) {
    game.Drag({200, 900}, {400, 900}, 0.2);
    game.Settle();
}

/// The labels of each reachable control of that name.
inline std::vector<std::vector<std::string>> LabelsOf(Game& game, std::string_view name) {
    std::vector<std::vector<std::string>> labels;
    for (const auto& control : game.Read().controls) {
        if (control.name == name) labels.push_back(control.labels);
    }
    return labels;
}

/// The first active element of that type to pass the test, for what can't be read as text.
template <class Wanted>
const Wanted* FindActive(const Element& element, const auto& isWanted) {
    if (!element.IsActive()) return nullptr;
    if (const auto* found = dynamic_cast<const Wanted*>(&element); found && isWanted(*found)) return found;
    for (const auto& child : element.Children()) {
        if (const auto* found = FindActive<Wanted>(*child, isWanted)) return found;
    }
    return nullptr;
}

template <class Wanted>
const Wanted* FindActive(Game& game, const auto& isWanted) {
    return FindActive<Wanted>(*game.GetRuntime().Canvases().front(), isWanted);
}

/// Matches a JSON object that has at least these members.
MATCHER_P(HasMembers, text, "") {
    auto merged = arg;
    merged.update(nlohmann::json::parse(text));
    return merged == arg;
}

}  // namespace dogear
