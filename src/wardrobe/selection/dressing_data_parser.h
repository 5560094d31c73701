#pragma once

#include <vector>

#include "wardrobe/selection/dressing_items_container.h"

namespace dogear {
class PlayerData;
}

/// Turns lists of items into the categories of a dressing.
namespace dogear::DressingDataParser {

/// For a whole look. The colours listed are those of the first hair style.
[[nodiscard]] DressingCategories Parse(const std::vector<RaceData*>& races, const std::vector<HairData*>& hairsData,
                                       const std::vector<ClothesData*>& clothesData);

/// For an outfit choice. What she wears comes last, if it is asked for and not listed already.
[[nodiscard]] DressingCategories Parse(const std::vector<ClothesData*>& clothesData, const PlayerData& playerData,
                                       bool includePlayerClothes);

}  // namespace dogear::DressingDataParser
