/*
 * Finds a story's items by their saved ids. The look-ups go through `Find`, which asks the items'
 * `CompareId` in turn and takes the first match; the wording passed in serves only the log.
 */
#include "content/items/player_items_container.h"

#include "platform/core/log.h"

namespace dogear {
namespace {

/// How the log speaks of one look-up.
struct Wording {
    std::string_view operation;
    std::string_view array;
    std::string_view item;
};

template <class Item>
Item* Find(std::vector<Item>& items, std::string_view id, const Wording& words) {
    if (items.empty()) {
        Log::Error("PlayerItemsContainer, {}: {} array is null or empty", words.operation, words.array);
        return nullptr;
    }
    for (Item& item : items) {
        // For races, an id that isn't the name of a `Race` logs an error at each item: with four
        // races, four errors come before the warning below.
        if (item.CompareId(id)) return &item;
    }
    Log::Warning("PlayerItemsContainer, {}: There is no {} with id '{}'", words.operation, words.item, id);
    return nullptr;
}

}  // namespace

RaceData* PlayerItemsContainer::GetRaceData(std::string_view raceId) {
    return Find(races, raceId, {"GetRaceData", "Races", "race"});
}

HairData* PlayerItemsContainer::GetHairData(std::string_view hairStyleId) {
    return Find(hairs, hairStyleId, {"GetHairData", "Hairs", "hairs"});
}

HairData* PlayerItemsContainer::GetHairData(std::string_view hairStyleId, std::string_view hairColorId) {
    HairData* style = GetHairData(hairStyleId);
    if (!style) return nullptr;
    const HairColorData* color = Find(style->Colors(), hairColorId, {"GetHairData", "Hair colors", "hair color"});
    if (!color) return nullptr;
    // Comes after both look-ups, so an unknown colour leaves the style in the colour it had.
    style->SetColor(color->GetColor());
    return style;
}

ClothesData* PlayerItemsContainer::GetClothesData(std::string_view clothesId) {
    return Find(clothes, clothesId, {"GetClothesData", "Clothes", "clothes"});
}

}  // namespace dogear
