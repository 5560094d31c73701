/*
 * Keeps one shelf for each category on offer, each with its own cursor, and remembers which shelf
 * is being browsed. Set fills the shelves, the Select methods move the cursors, and the getters
 * read the item under a cursor. The hair colour being tried on is held apart from the shelves as a
 * value, so it outlasts a change of style.
 */
#include "wardrobe/selection/dressing_items_container.h"

#include <algorithm>
#include <utility>

#include "content/find_first.h"

namespace dogear {

void DressingItemsContainer::Set(DressingCategories categories) {
    // Listeners are told before anything is cleared, so the dressing that is ending still finds
    // its own items here.
    OnWillRefill.Raise();
    shelves.clear();
    hairsColor.reset();
    for (DressingCategory& category : categories) {
        // GetSelectedItem indexes a shelf and SelectNextItem divides by its size without checking,
        // so an empty one must never get in. A new shelf's cursor starts at 0.
        if (!category.items.empty()) shelves.push_back({std::move(category)});
    }
    // With no shelf at all the old type stays, but Find then gives null for it and the getters
    // answer with null, 0 or an empty list.
    if (!shelves.empty()) currentItemType = shelves.front().type;
}

void DressingItemsContainer::SelectLook(const HairData* hair, const HairColorData* hairColor,
                                        const IPlayerItemData* clothes) {
    SelectItem(DressingItemType::Clothes, clothes);
    SelectItem(DressingItemType::HairStyle, hair);

    HairData* style = GetSelectedHairStyle();
    if (style == nullptr) return;
    // The colour shelf has to list this style's colours before a colour can be found on it below.
    SelectHairStyle(*style);
    if (hairColor != nullptr) {
        SetHairsColor(hairColor->GetColor());
        // GetSelectedHair falls back on the style's first colour if it lacks the wanted one, so
        // the cursor lands on the colour that is really shown.
        SelectItem(DressingItemType::HairColor, GetSelectedHair());
    }
}

std::vector<DressingItemType> DressingItemsContainer::GetItemTypes() const {
    std::vector<DressingItemType> types;
    for (const Shelf& shelf : shelves) types.push_back(shelf.type);
    return types;
}

DressingItems DressingItemsContainer::GetCurrentItems() const {
    const Shelf* shelf = Find(currentItemType);
    return shelf ? shelf->items : DressingItems();
}

size_t DressingItemsContainer::CurrentItemIndex() const {
    const Shelf* shelf = Find(currentItemType);
    return shelf ? shelf->cursor : 0;
}

IPlayerItemData* DressingItemsContainer::GetSelectedItem(DressingItemType type) const {
    const Shelf* shelf = Find(type);
    return shelf ? shelf->items[shelf->cursor] : nullptr;
}

IPlayerItemData* DressingItemsContainer::GetFirstItem(DressingItemType type) const {
    const Shelf* shelf = Find(type);
    return shelf ? shelf->items.front() : nullptr;
}

void DressingItemsContainer::SelectNextItem() {
    // With three items, the cursor goes from 2 to 3 % 3 = 0.
    if (Shelf* shelf = Find(currentItemType)) shelf->cursor = (shelf->cursor + 1) % shelf->items.size();
}

void DressingItemsContainer::SelectPreviousItem() {
    if (Shelf* shelf = Find(currentItemType)) {
        // The index is unsigned, so 0 is replaced by the size before the subtraction: with three
        // items, 0 becomes 3 - 1 = 2.
        shelf->cursor = (shelf->cursor == 0 ? shelf->items.size() : shelf->cursor) - 1;
    }
}

void DressingItemsContainer::SelectItemType(DressingItemType type) {
    if (Find(type)) currentItemType = type;
}

HairData* DressingItemsContainer::GetSelectedHairStyle() const {
    // A dynamic_cast of null gives null, so an absent category needs no check of its own.
    return dynamic_cast<HairData*>(GetSelectedItem(DressingItemType::HairStyle));
}

const HairColorData* DressingItemsContainer::GetSelectedHair() const {
    const HairData* style = GetSelectedHairStyle();
    if (style == nullptr || style->Colors().empty()) return nullptr;
    const auto* tried = hairsColor ? FindFirst(style->Colors(), *hairsColor, &HairColorData::GetColor) : nullptr;
    return tried ? tried : &style->Colors().front();
}

void DressingItemsContainer::SelectHairStyle(HairData& hairData) {
    Shelf* colors = Find(DressingItemType::HairColor);
    // A style without colours leaves the old list in place, which keeps the shelf from becoming
    // empty and the size() - 1 below from wrapping.
    if (colors == nullptr || hairData.Colors().empty()) return;
    colors->items = ColorsOf(hairData);
    // With the cursor at 4 and three new colours, it goes to min(4, 2) = 2.
    colors->cursor = std::min(colors->cursor, colors->items.size() - 1);
}

DressingItemsContainer::Shelf* DressingItemsContainer::Find(DressingItemType type) {
    // The pointer leads into the shelves vector, so it mustn't be kept across a call of Set.
    return FindFirst(shelves, type, &Shelf::type);
}

const DressingItemsContainer::Shelf* DressingItemsContainer::Find(DressingItemType type) const {
    return FindFirst(shelves, type, &Shelf::type);
}

void DressingItemsContainer::SelectItem(DressingItemType type, const IPlayerItemData* item) {
    Shelf* shelf = Find(type);
    if (shelf == nullptr) return;
    const auto found = std::ranges::find(shelf->items, item);
    // An item that isn't listed leaves the cursor where it was.
    if (found != shelf->items.end()) shelf->cursor = static_cast<size_t>(found - shelf->items.begin());
}

// Takes the addresses of the style's own colours, so the list is of use only as long as the style
// keeps them.
DressingItems ColorsOf(HairData& hairData) {
    DressingItems colors;
    for (HairColorData& color : hairData.Colors()) colors.push_back(&color);
    return colors;
}

}  // namespace dogear
