#pragma once

#include "game_ui/text/reading_look.h"
#include "platform/ui/element.h"

namespace dogear {

/// Holds all that the story shows over its stage, with the top bar and the continue button.
///
/// Play goes on while the wardrobe is open. Covering the layer as a whole leaves each view to the state that drives
/// it, so whatever waits for the player when the cover lifts is just as that state wants it.
///
/// The views' looks read the reading-look values from here.
class StoryLayer final : public Element, public ReadingLook::ValuesHolder {
public:
    StoryLayer(Element& parent, const ReadingLook::Values& look) : Element(parent), ValuesHolder(look) {}

    /// Fades out, and takes no input from now on.
    void Cover();
    /// Fades in, and only then takes input again, so that a double tap on the wardrobe's button skips no line.
    void Uncover();

private:
    TweenHandle fade;
};

}  // namespace dogear
