/*
 * Gives Weekly stories the in-progress sprite and all others the finished one; a type that is
 * neither Weekly nor Released gets an empty title.
 */
#include "lobby/details/release_icon_controller.h"

#include "content/words.h"

namespace dogear {

void ReleaseIconController::ConfigureWithReleaseType(ReleaseType releaseType) {
    using enum StoryDetailsData::ReleaseType;
    ui.typeIcon.SetSprite(releaseType == Weekly ? ui.inProgress : ui.finished);
    ui.titleLabel.SetText(releaseType == Released ? Words::Released : releaseType == Weekly ? Words::Weekly : "");
}

}  // namespace dogear
