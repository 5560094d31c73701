/*
 * Builds the category lists that DressingItemsContainer::Set takes, in the order in which they are
 * to be offered. Empty lists may go in as they are, since Set drops them.
 */
#include "wardrobe/selection/dressing_data_parser.h"

#include <algorithm>
#include <utility>

#include "content/story/player_data.h"

namespace dogear::DressingDataParser {
namespace {

// A vector of derived pointers doesn't convert to one of base pointers, so the range constructor
// converts them one by one. The items themselves aren't copied.
template <class Item>
DressingItems AsItems(const std::vector<Item*>& items) {
    return {items.begin(), items.end()};
}

}  // namespace

DressingCategories Parse(const std::vector<RaceData*>& races, const std::vector<HairData*>& hairsData,
                         const std::vector<ClothesData*>& clothesData) {
    // front() needs a style to be there, hence the check.
    return {{DressingItemType::Race, AsItems(races)},
            {DressingItemType::HairStyle, AsItems(hairsData)},
            {DressingItemType::HairColor, hairsData.empty() ? DressingItems() : ColorsOf(*hairsData.front())},
            {DressingItemType::Clothes, AsItems(clothesData)}};
}

DressingCategories Parse(const std::vector<ClothesData*>& clothesData, const PlayerData& playerData,
                         bool includePlayerClothes) {
    DressingItems outfits = AsItems(clothesData);
    ClothesData* worn = playerData.GetClothesData();
    // The search compares pointers. With A and B listed, wearing B adds nothing, while wearing C
    // gives A, B, C.
    if (includePlayerClothes && worn && std::ranges::find(clothesData, worn) == clothesData.end()) {
        outfits.push_back(worn);
    }
    return {{DressingItemType::Clothes, std::move(outfits)}};
}

}  // namespace dogear::DressingDataParser
