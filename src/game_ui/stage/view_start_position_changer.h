#pragma once

#include <initializer_list>

#include "platform/ui/ui_utility.h"

namespace dogear::ViewStartPositionChanger {

/// Makes each panel fill the area of its anchors, whatever offsets it was built with.
inline void Apply(std::initializer_list<Element*> viewsToChange) {
    for (Element* view : viewsToChange) {
        if (view != nullptr) RectOffsetExtensions::SetZeroOffset(*view);
    }
}

}  // namespace dogear::ViewStartPositionChanger
