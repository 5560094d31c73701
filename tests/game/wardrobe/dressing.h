#pragma once

#include <initializer_list>

#include "support/game.h"

namespace dogear {

inline const std::string Creation =
    "{id: create, type: CharacterCreation, races: [olive, deep], hairsData: [bob, curls],"
    " clothesData: [raincoat, jumper, gown]}";
inline const std::string WardrobeOn = "{id: unlock, type: SetActiveWardrobeButton, isActive: true}";
inline const std::string Gift =
    "{id: gift, type: AddToInventory, hairsData: [bob, curls], clothesData: [raincoat, jumper, gown]}";

/// A line of the player's that reads as its id.
[[nodiscard]] inline std::string Says(const std::string& id) {
    return "{id: " + id + ", type: PlayerDialog, message: " + id + "}";
}

/// Adds the style "crop", which costs 7 and comes in honey alone.
[[nodiscard]] inline TestContent WithCrop(TestContent content) {
    constexpr const char* File = "stories/ferry/story.yaml";
    std::string story = content.folder->Read(File);
    story.insert(story.find("\nclothes:"),
                 "\n  - {id: crop, uiName: Crop, price: 7,"
                 " colors: [{color: Color4, name: Honey, analyticsName: honey, sprite: crop-honey.png}]}");
    content.folder->Write(File, story);
    return content;
}

inline void TapAll(Game& game, std::initializer_list<const char*> targets) {
    for (const char* target : targets) game.Tap(target);
}

/// Her body, clothes and hair, as in "olive raincoat bob-ink", for each time that she is on the screen.
[[nodiscard]] inline std::string SeenLook(Game& game) {
    std::string look;
    for (const std::string& picture : game.Pictures()) {
        const std::string name = picture.substr(0, picture.find('.'));
        const bool isHair = name.starts_with("bob-") || name.starts_with("curls-") || name.starts_with("crop-");
        if (isHair || name == "olive" || name == "deep" || name == "raincoat" || name == "jumper" || name == "gown") {
            look += (look.empty() ? "" : " ") + name;
        }
    }
    return look;
}

/// The appearance events, as in "create hair bob".
[[nodiscard]] inline std::vector<std::string> Appearances(const Game& game) {
    std::vector<std::string> events;
    for (const auto& event : game.Analytics("appearance")) {
        events.push_back(event.value("reason", "") + " " + event.value("element_type", "") + " " +
                         event.value("element_name", ""));
    }
    return events;
}

/// From the lobby.
inline void ReturnToStory(Game& game) {
    game.Tap("playButtonNormal");
}

}  // namespace dogear
