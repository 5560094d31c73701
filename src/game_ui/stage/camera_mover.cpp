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
    const float height = window.Size().y;
    Place(Placement::At(Anchor::Center, {StageAspect * height, height}));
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
