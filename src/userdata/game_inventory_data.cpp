/*
 * Adds wardrobe items or updates them in place, so repeated calls leave one entry per id.
 */
#include "userdata/game_inventory_data.h"

#include <algorithm>

#include "content/find_first.h"

namespace dogear {
namespace {

// Finds the item or appends it. The reference points into the vector and holds only until that
// grows again.
template <class Item>
Item& Put(std::vector<Item>& items, const std::string& itemId, bool isBought) {
    Item* item = FindFirst(items, itemId, &Item::GetItemId);
    if (!item) return items.emplace_back(itemId, isBought);
    // Overwrites in both directions: false takes a bought mark away, while a hair style's colours
    // stay.
    item->SetIsBought(isBought);
    return *item;
}

}  // namespace

bool HairInventoryItem::HasBoughtColor(const std::string& colorId) const {
    return std::ranges::find(boughtColors, colorId) != boughtColors.end();
}

void HairInventoryItem::AddBoughtColor(const std::string& colorId) {
    if (!HasBoughtColor(colorId)) boughtColors.push_back(colorId);
}

void GameInventoryData::AddClothes(const std::string& itemId, bool isBought) {
    Change([&](const auto& write) { Put(write(clothes), itemId, isBought); });
}

void GameInventoryData::AddHair(const std::string& itemId, bool isBought, const std::string& hairId) {
    Change([&](const auto& write) {
        // Style and colour are written within one Change. Adding the same style and colour twice
        // leaves one style with one colour.
        HairInventoryItem& hair = Put(write(hairs), itemId, isBought);
        if (!hairId.empty()) hair.AddBoughtColor(hairId);
    });
}

}  // namespace dogear
