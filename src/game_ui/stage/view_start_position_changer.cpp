/*
 * Zeroes all four edge offsets of each listed element, once, in the constructor.
 */
#include "game_ui/stage/view_start_position_changer.h"

#include "platform/ui/ui_utility.h"

namespace dogear {

ViewStartPositionChanger::ViewStartPositionChanger(std::vector<Element*> viewsToChange)
    : viewsToChange(std::move(viewsToChange)) {
    // The parameter of the same name has been moved from, so `this->` is needed to reach the
    // filled list.
    for (Element* view : this->viewsToChange) {
        if (!view) continue;
        RectOffsetExtensions::SetLeft(*view, 0);
        RectOffsetExtensions::SetRight(*view, 0);
        RectOffsetExtensions::SetTop(*view, 0);
        RectOffsetExtensions::SetBottom(*view, 0);
    }
}

}  // namespace dogear
