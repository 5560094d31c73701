#include "game_ui/stage/camera_mover.h"

#include <algorithm>
#include <utility>

#include "platform/ui/tweens.h"

namespace dogear {
namespace {

constexpr float StageAspect = 1.5f;

}  // namespace

CameraMover::CameraMover(Element& window, UserDataService& userDataService, StoriesContainer& storiesContainer)
    : Element(window), background(Add<Background>(userDataService, storiesContainer, *this)) {
    // As high as the screen, however often a window's resize changes that; the width follows once it is laid out.
    Place({.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {StageAspect * window.Size().y, 0}});
}

void CameraMover::OnLaidOut() {
    const float width = StageAspect * Size().y;
    const float oldWidth = Size().x;
    if (width == oldWidth) return;
    // The same place on a wider or narrower stage.
    SetAnchoredPosition(AnchoredPosition() * (width / oldWidth));
    SetSizeDelta({width, 0});
}

void CameraMover::SetPosition(float normalizedPosition) {
    SetAnchoredPosition({-PositionFromOrigin(normalizedPosition), 0});
}

void CameraMover::Move(float normalizedPosition, float time, std::function<void()> onCompleted, CancellationToken ct) {
    Play(MoveXTo(*this, -PositionFromOrigin(normalizedPosition), time)
             .OnComplete([onCompleted = std::move(onCompleted), ct = std::move(ct)] {
                 if (onCompleted && !ct.IsCancelled()) onCompleted();
             }));
}

void CameraMover::CharacterShake(CameraCharacterType characterType) {
    if (std::exchange(currentCharacterType, characterType) == characterType) return;

    MoveDelta(characterType == CameraCharacterType::Player ? -characterShakeDelta : characterShakeDelta);
}

void CameraMover::MoveDelta(float delta) {
    Play(MoveXTo(*this, -(Position() + OnePercentMoveSize() * delta), shakeTime));
}

float CameraMover::PositionFromOrigin(float normalizedPosition) const {
    return FixPositionBounds((normalizedPosition - 0.5f) * Size().x);
}

float CameraMover::FixPositionBounds(float position) const {
    const float cameraHalfWidth = Parent()->Size().x / 2;
    const float reach = Size().x / 2 - cameraHalfWidth - OnePercentMoveSize() * characterShakeDelta;
    // Not std::clamp: on a screen wider than the stage the bounds cross.
    return position < -reach ? -reach : std::min(position, reach);
}

}  // namespace dogear
