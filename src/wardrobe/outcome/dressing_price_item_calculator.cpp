/*
 * Works out what the player still owes, for one item or for the whole selection, from the items'
 * current state on each call.
 */
#include "wardrobe/outcome/dressing_price_item_calculator.h"

#include "userdata/saturating_add.h"
#include "wardrobe/selection/dressing_items_container.h"

namespace dogear {

int DressingPriceItemCalculator::StillToPay(const IPlayerItemData* item) {
    return item != nullptr && PlayerItemDataExtension::IsPaid(*item) && !item->IsBought() ? item->Price() : 0;
}

int DressingPriceItemCalculator::GetTotalChosePrice() const {
    int total = 0;
    for (const DressingItemType type : dressingItemsContainer.GetItemTypes()) {
        // A category without a selection adds 0. With an unowned item at 30, an owned one at 50
        // and a null, the total is 30.
        total = SaturatingAdd(total, StillToPay(dressingItemsContainer.GetSelectedItem(type)));
    }
    return total;
}

}  // namespace dogear
