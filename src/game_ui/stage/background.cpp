/*
 * Shows the stage's picture and, on the first frame, brings back the one saved with the active
 * story, together with the stage's position. Without an active story, a saved picture id or the
 * story's data, it leaves both as they are.
 */
#include "game_ui/stage/background.h"

#include <utility>

#include "content/story/stories_container.h"
#include "game_ui/stage/camera_mover.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "userdata/user_data_service.h"

namespace dogear {

Background::Background(Element& parent, UserDataService& userDataService, StoriesContainer& storiesContainer,
                       CameraMover& cameraMover)
    : Element(parent),
      ui(Build(*this)),
      userDataService(userDataService),
      storiesContainer(storiesContainer),
      cameraMover(cameraMover) {}

void Background::SetSprite(Sprite sprite, bool withFade) {
    ui.backdrop.SetSprite(std::move(sprite));
    // Set on each call, so that a poster's dark tint does not stay on the next picture.
    ui.backdrop.SetColor(withFade ? ui.fadeColor : ui.defaultColor);
    GetCanvas().GetGraphics().HoldUntilPicturesArrive();
}

void Background::InitialSetBackground() {
    StoryProgressData* progress = userDataService.GetUserData().GetActiveStoryProgress();
    if (progress == nullptr) return;
    const GameProgressData& saved = progress->GetGameProgressData();
    if (saved.GetBackgroundId().empty()) return;
    // A story that is gone is for the scene's start to report.
    const StoryData* story = storiesContainer.GetStory(progress->GetStoryId());
    if (story == nullptr) return;

    const BackgroundsContainer& backgrounds = story->GetBackgroundsContainer();
    const Sprite sprite = backgrounds.GetBackground(saved.GetBackgroundId());
    // A saved id without a picture falls back to the story's default; the saved position is
    // applied either way.
    SetSprite(sprite ? sprite : backgrounds.GetDefaultBackground(), /*withFade=*/false);
    cameraMover.SetPosition(saved.GetBackgroundPosition());
}

}  // namespace dogear
