#include "lobby/details/release_icon_controller.h"

#include "content/words.h"
#include "widgets/icons.h"

namespace dogear {

void ReleaseIconController::ConfigureWithReleaseType(ReleaseType releaseType) {
    using enum StoryDetailsData::ReleaseType;
    ui.typeIcon.SetSprite(releaseType == Weekly ? Icons::Weekly : Icons::Released);
    ui.titleLabel.SetText(releaseType == Released ? Words::Released : releaseType == Weekly ? Words::Weekly : "");
}

}  // namespace dogear
