/*
 * Climbs from an element's parent to the nearest holder of look values; `view` itself is not
 * asked.
 */
#include "game_ui/text/reading_look.h"

namespace dogear::ReadingLook {

const Values& ValuesAbove(const Element& view) {
    static const Values standard;
    for (const Element* above = view.Parent(); above; above = above->Parent()) {
        if (const auto* holder = dynamic_cast<const ValuesHolder*>(above)) return holder->GetValues();
    }
    return standard;
}

}  // namespace dogear::ReadingLook
