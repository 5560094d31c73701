#pragma once

#include "game_ui/text/reading_look.h"
#include "platform/ui/element.h"

namespace dogear {

/// Holds all that the story shows over its stage, with the top bar and the continue button.
///
/// The views' looks read the reading-look values from here.
class StoryLayer final : public Element, public ReadingLook::ValuesHolder {
public:
    StoryLayer(Element& parent, const ReadingLook::Values& look) : Element(parent), ValuesHolder(look) {}
};

}  // namespace dogear
