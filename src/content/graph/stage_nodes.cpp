/*
 * Works out from the appearing type and the fade times whether a background change takes time and
 * whether it leaves the cover on.
 */
#include "content/graph/stage_nodes.h"

namespace dogear {

NodePacing ChangeBackgroundNode::Pacing() const {
    const bool leavesOn = fields.appearingType == AppearingType::FadeOut;
    const bool fadesOut = fields.appearingType != AppearingType::FadeIn && fields.fadeOutTime > 0;
    const bool fadesIn = !leavesOn && fields.fadeInTime > 0;
    return {TimeUnlessZero(fadesOut || fadesIn), leavesOn ? Cover::LeavesOn : Cover::TakesOff};
}

}  // namespace dogear
