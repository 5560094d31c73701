#include "wardrobe/pages/items_dots_panel.h"

namespace dogear {

void ItemsDotsPanel::SetDots(size_t length) {
    for (ItemDot* dot : dots) dot->Destroy();
    dots.clear();
    while (dots.size() < length) dots.push_back(&Add<ItemDot>());
}

void ItemsDotsPanel::SetSelected(size_t index) {
    for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetSelected(i == index);
}

}  // namespace dogear
