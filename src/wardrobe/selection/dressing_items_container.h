#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "content/items/player_items.h"
#include "platform/core/event.h"

namespace dogear {

/// Items of the story's catalogue, all of one type.
using DressingItems = std::vector<IPlayerItemData*>;

struct DressingCategory {
    DressingItemType type;
    DressingItems items;
};

/// In the order in which they are offered.
using DressingCategories = std::vector<DressingCategory>;

/// What a dressing offers, with a cursor in each category. Every dressing refills the game scene's one container.
///
/// Browsing changes nothing outside it: the hair styles are shared with the player character, so the colour that is
/// being tried on is kept here, not in them.
class DressingItemsContainer {
public:
    /// Leaves out the empty categories, and starts on the first item of the first that remains.
    void Set(DressingCategories categories);
    /// Moves the cursors to this hair style, hair colour and outfit, each if it is listed and given.
    void SelectLook(const HairData* hair, const HairColorData* hairColor, const IPlayerItemData* clothes);

    [[nodiscard]] std::vector<DressingItemType> GetItemTypes() const;
    [[nodiscard]] DressingItemType CurrentItemType() const { return currentItemType; }
    [[nodiscard]] DressingItems GetCurrentItems() const;
    [[nodiscard]] size_t CurrentItemIndex() const;
    /// Null if nothing is offered at all.
    [[nodiscard]] IPlayerItemData* GetCurrentItem() const { return GetSelectedItem(currentItemType); }
    /// Null if the category is absent.
    [[nodiscard]] IPlayerItemData* GetSelectedItem(DressingItemType type) const;
    /// Null if the category is absent. Where a category starts, whatever is being tried on.
    [[nodiscard]] IPlayerItemData* GetFirstItem(DressingItemType type) const;

    // Both wrap round.
    void SelectNextItem();
    void SelectPreviousItem();
    /// An absent category is ignored.
    void SelectItemType(DressingItemType type);

    [[nodiscard]] HairData* GetSelectedHairStyle() const;
    /// The selected style in the colour being tried on or, if it lacks that, in its first. Null without a style.
    [[nodiscard]] const HairColorData* GetSelectedHair() const;
    /// Lists this style's colours. Their cursor stays where it is, as far as the new list reaches.
    void SelectHairStyle(HairData& hairData);
    /// Every listed style is shown and saved in this colour from now on.
    void SetHairsColor(HairColor color) { hairsColor = color; }

    Event<> OnWillRefill;  ///< Another dressing is taking over; one that is still under way must end.

private:
    struct Shelf : DressingCategory {
        size_t cursor = 0;
    };

    [[nodiscard]] Shelf* Find(DressingItemType type);
    [[nodiscard]] const Shelf* Find(DressingItemType type) const;
    void SelectItem(DressingItemType type, const IPlayerItemData* item);

    std::vector<Shelf> shelves;  ///< None is empty.
    DressingItemType currentItemType = DressingItemType::Race;
    std::optional<HairColor> hairsColor;
};

/// The colours that a style comes in, as a category lists them.
[[nodiscard]] DressingItems ColorsOf(HairData& hairData);

}  // namespace dogear
