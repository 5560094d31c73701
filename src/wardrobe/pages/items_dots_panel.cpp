/*
 * Keeps a row of dots in step with a list of items, holding plain pointers to dots that are child
 * elements of the panel.
 */
#include "wardrobe/pages/items_dots_panel.h"

namespace dogear {

void ItemsDotsPanel::SetDots(size_t length) {
    ClearDots();
    InitDots(length);
}

void ItemsDotsPanel::InitDots(size_t length) {
    for (size_t i = 0; i < length; ++i) dots.push_back(&Add<ItemDot>());
}

void ItemsDotsPanel::ClearDots() {
    // Destroying the elements and clearing the list belong together, or later calls would use dots
    // that are gone.
    for (ItemDot* dot : dots) dot->Destroy();
    dots.clear();
}

void ItemsDotsPanel::DoForItem(const std::function<void(ItemDot&, size_t)>& action) const {
    for (size_t i = 0; i < dots.size(); ++i) action(*dots[i], i);
}

void ItemsDotsPanel::SetSelected(size_t index) {
    for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetSelected(i == index);
}

}  // namespace dogear
