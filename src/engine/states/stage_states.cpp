#include "engine/states/stage_states.h"

#include <stdexcept>

#include "content/gallery_content_data.h"
#include "game_ui/game_ui_service_locator.h"

namespace dogear {

Task PresentationState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    views.GetGameView().SetActiveContinueButton(false);
    co_await ClearCurrentView(ct);

    ScreenFader& fader = views.GetScreenFader();
    fader.InstantFadeIn();
    CameraMover& cameraMover = views.GetCameraMover();
    cameraMover.GetBackground().SetSprite(Poster(), /*withFade=*/true);
    cameraMover.SetPosition(CameraCenterPosition);

    PresentationView& card = views.GetPresentationView();
    SetupView(card);
    scope.Spawn(fader.FadeOut(node.FadeInTime(), ct));
    co_await card.Show(ct);
    co_await scope.Delay(node.HideDelay(), ct);

    views.GetGameView().SetActiveContinueButton(true);
    OnReadyExitInvoke();
}

Task PresentationState::OnExit(CancellationToken ct) {
    co_await State::OnExit(ct);
    views.GetPresentationView().HideNotAwaitable(ct);
}

const StoryDetailsData& PresentationState::StoryDetails() const {
    const StoryDetailsData* story = galleryContentData.GetStoryDetails(Progress().GetStoryId());
    if (!story) throw std::runtime_error("The story is not in the catalogue");
    return *story;
}

const Sprite& PresentationState::Poster() const {
    return StoryDetails().PosterLarge();
}

void PresentationState::SetupView(PresentationView& view) const {
    const std::string& chapterId = Progress().GetChapterId();
    const StoryDetailsChapterData* chapter = StoryDetails().GetChapterData(chapterId);
    view.Setup(StoryDetails().ChapterNumber(chapterId), chapter ? chapter->Title() : "");
}

Task ChangeBackgroundState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    co_await ClearCurrentView(ct);

    ScreenFader& fader = views.GetScreenFader();
    if (node.GetAppearingType() == AppearingType::FadeIn) {
        fader.InstantFadeIn();
    } else {
        co_await fader.FadeIn(node.FadeOutTime(), ct);
    }
    SetStage();
    // A cover left on stays until a later state reveals the screen.
    if (node.Pacing().cover == Cover::TakesOff) co_await fader.FadeOut(node.FadeInTime(), ct);
    OnReadyExitInvoke();
}

void ChangeBackgroundState::SetStage() {
    const BackgroundData& backdrop = node.GetBackgroundData();
    CameraMover& cameraMover = views.GetCameraMover();
    cameraMover.GetBackground().SetSprite(backdrop.GetSprite(), /*withFade=*/false);
    cameraMover.SetPosition(node.CameraStartPosition());
    GameProgress().SetBackgroundId(backdrop.Id());
    GameProgress().SetBackgroundPosition(node.CameraStartPosition());
}

Task MoveCameraState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    co_await ClearCurrentView(ct);

    CameraMover& cameraMover = views.GetCameraMover();
    if (!node.FromCurrentPosition()) cameraMover.SetPosition(node.StartPosition());
    cameraMover.Move(node.EndPosition(), node.Time(), std::bind_front(&MoveCameraState::MoveCompleted, this), ct);
}

void MoveCameraState::MoveCompleted() {
    GameProgress().SetBackgroundPosition(node.EndPosition());
    OnReadyExitInvoke();
}

}  // namespace dogear
