/*
 * Keeps the wardrobe lists, the owned flags on the catalogue's items and the saved inventory in
 * step. `Prepare` goes from the save to the items: each `Restore` looks up a saved id, sets the
 * flags and lists the item. `AddItem` goes the other way, from an item to the list and the save.
 * The lists hold plain pointers and own nothing.
 */
#include "userdata/inventory_service.h"

#include <algorithm>

#include "platform/core/log.h"

namespace dogear {
namespace {

template <class Item>
void AddOnce(std::vector<Item*>& items, Item* item) {
    // Compares addresses, not ids, so an item that is added again keeps its first place.
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
}

}  // namespace

void InventoryService::Prepare() {
    const GameInventoryData& inventory = GetGameInventoryData();
    for (const auto& saved : inventory.GetClothes()) Restore(saved);
    for (const auto& saved : inventory.GetHairs()) Restore(saved);
}

void InventoryService::AddItem(IPlayerItemData* playerItemData) {
    // A null pointer fails both casts and is ignored.
    if (auto* hair = dynamic_cast<HairData*>(playerItemData)) {
        AddOnce(hairs, hair);
        GetGameInventoryData().AddHair(hair->GetId(), hair->IsBought());
    } else if (auto* outfit = dynamic_cast<ClothesData*>(playerItemData)) {
        AddOnce(clothes, outfit);
        GetGameInventoryData().AddClothes(outfit->GetId(), outfit->IsBought());
    }
}

GameInventoryData& InventoryService::GetGameInventoryData() const {
    return userDataService.ActiveProgress().GetGameProgressData().GetInventoryData();
}

PlayerItemsContainer& InventoryService::GetItemsContainer() const {
    return storiesContainer.RequireStory(userDataService.ActiveProgress().GetStoryId()).GetPlayerItemsContainer();
}

void InventoryService::Restore(const InventoryItem& saved) {
    ClothesData* outfit = GetItemsContainer().GetClothesData(saved.GetItemId());
    // The saved entry stays as it is; the item is just not listed.
    if (!outfit) return Log::Error("InventoryService: There is no clothes data with id '{}'", saved.GetItemId());
    outfit->SetIsBought(saved.GetIsBought());
    AddOnce(clothes, outfit);
}

void InventoryService::Restore(const HairInventoryItem& saved) {
    HairData* hair = GetItemsContainer().GetHairData(saved.GetItemId());
    if (!hair) return Log::Error("InventoryService: There is no hair data with id '{}'", saved.GetItemId());
    // Writes false as well as true, so no colour keeps a flag from before.
    for (auto& color : hair->Colors()) color.SetIsBought(saved.HasBoughtColor(color.GetId()));
    hair->SetIsBought(saved.GetIsBought());
    AddOnce(hairs, hair);
}

}  // namespace dogear
