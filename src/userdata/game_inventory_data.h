#pragma once

#include <string>
#include <vector>

#include "userdata/saved_record.h"

namespace dogear {

/// An item in a story's wardrobe.
class InventoryItem {
public:
    InventoryItem() = default;
    InventoryItem(std::string itemId, bool isBought) : itemId(std::move(itemId)), isBought(isBought) {}

    [[nodiscard]] const std::string& GetItemId() const { return itemId; }
    [[nodiscard]] bool GetIsBought() const { return isBought; }
    void SetIsBought(bool value) { isBought = value; }

    static void VisitFields(auto& self, auto& visit) {
        visit("itemId", self.itemId);
        visit("isBought", self.isBought);
    }

private:
    std::string itemId;
    bool isBought = false;
};

class HairInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;

    [[nodiscard]] const std::vector<std::string>& GetBoughtColors() const { return boughtColors; }
    [[nodiscard]] bool HasBoughtColor(const std::string& colorId) const;
    void AddBoughtColor(const std::string& colorId);

    static void VisitFields(auto& self, auto& visit) {
        InventoryItem::VisitFields(self, visit);
        visit("boughtColors", self.boughtColors);
    }

private:
    std::vector<std::string> boughtColors;
};

/// A story's wardrobe. It takes any id: `InventoryService` holds them against the story's items.
class GameInventoryData final : public SavedRecord {
public:
    [[nodiscard]] const std::vector<InventoryItem>& GetClothes() const { return clothes; }
    [[nodiscard]] const std::vector<HairInventoryItem>& GetHairs() const { return hairs; }

    /// An item that is there already only takes the flag.
    void AddClothes(const std::string& itemId, bool isBought);
    /// Likewise; a colour, unless empty, joins the style's bought ones.
    void AddHair(const std::string& itemId, bool isBought, const std::string& hairId = {});

    static void VisitFields(auto& self, auto& visit) {
        visit("clothes", self.clothes);
        visit("hairs", self.hairs);
    }

private:
    SavedField<std::vector<InventoryItem>> clothes;
    SavedField<std::vector<HairInventoryItem>> hairs;
};

}  // namespace dogear
