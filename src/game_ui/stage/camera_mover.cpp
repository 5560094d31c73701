#include "game_ui/stage/camera_mover.h"

#include <algorithm>
#include <utility>

#include "platform/ui/tweens.h"

namespace dogear {
namespace {

constexpr float StageAspect = 1.5f;
constexpr float characterShakeDelta = 1.2f;  ///< In hundredths of the stage's width.
constexpr float shakeTime = 0.35f;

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
    const float reach = (Size().x - Parent()->Size().x) / 2 - OnePercentMoveSize() * characterShakeDelta;
    const float position = (normalizedPosition - 0.5f) * Size().x;
    // Not std::clamp: on a screen wider than the stage the bounds cross.
    return position < -reach ? -reach : std::min(position, reach);
}

}  // namespace dogear
