/*
 * Names the element and makes it a target for touches.
 */
#include "platform/ui/swipe_area.h"

namespace dogear {

SwipeArea::SwipeArea(Element& parent) : Element(parent, "swipeArea") {
    SetHitTarget(true);
}

}  // namespace dogear
