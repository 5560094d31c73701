#pragma once

#include <vector>

#include "platform/ui/element.h"

namespace dogear {

/// Stretches the listed panels to their anchors as the screen is made, whatever offsets they were built with, so
/// that each fills the area that its anchors give it. Missing entries are passed over.
class ViewStartPositionChanger {
public:
    explicit ViewStartPositionChanger(std::vector<Element*> viewsToChange);

private:
    std::vector<Element*> viewsToChange;
};

}  // namespace dogear
