#pragma once

#include <string_view>
#include <vector>

#include "content/items/player_items.h"

namespace dogear {

/// A story's appearance items. The look-ups take saved ids; one that finds nothing logs why and gives null.
struct PlayerItemsContainer {
    [[nodiscard]] RaceData* GetRaceData(std::string_view raceId);
    [[nodiscard]] HairData* GetHairData(std::string_view hairStyleId);
    /// Also switches the style to that colour, for everyone who holds it.
    [[nodiscard]] HairData* GetHairData(std::string_view hairStyleId, std::string_view hairColorId);
    [[nodiscard]] ClothesData* GetClothesData(std::string_view clothesId);

    // Nodes and the player character point into these, so they never grow once the story is read.
    std::vector<RaceData> races;
    std::vector<HairData> hairs;
    std::vector<ClothesData> clothes;
};

}  // namespace dogear
