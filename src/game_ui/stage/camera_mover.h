#pragma once

#include <functional>

#include "game_ui/stage/background.h"

namespace dogear {

class StoriesContainer;
class UserDataService;

enum class CameraCharacterType { Context, Player, Companion };

/// What the story plays on: the backdrop, 3:2 and as high as the screen, which pans behind the screen and is centred
/// at first.
///
/// A normalised position is a fraction of the stage's width: 0 is its left edge, 1 its right. Positions are clamped
/// so that the screen stays on the stage, with room for one shake.
class CameraMover final : public Element {
public:
    CameraMover(Element& window, UserDataService& userDataService, StoriesContainer& storiesContainer);

    [[nodiscard]] Background& GetBackground() const { return background; }

    void SetPosition(float normalizedPosition);
    /// Returns at once. `onCompleted` may be empty, and is not called once `ct` is cancelled.
    void Move(float normalizedPosition, float time, std::function<void()> onCompleted, CancellationToken ct = {});
    /// Shifts a little towards the speaker, unless the last shift was for the same type.
    void CharacterShake(CameraCharacterType characterType);

    /// Of the screen's centre, in canvas units from the stage's centre.
    [[nodiscard]] float Position() const { return -AnchoredPosition().x; }

protected:
    void OnLaidOut() override;

private:
    static constexpr float characterShakeDelta = 1.2f;  ///< In hundredths of the stage's width.
    static constexpr float shakeTime = 0.35f;

    /// By that many hundredths of the stage's width, unclamped.
    void MoveDelta(float delta);
    [[nodiscard]] float PositionFromOrigin(float normalizedPosition) const;
    /// `position`, of the screen's centre, brought within reach: the screen stays on the stage, with room for one
    /// shake.
    [[nodiscard]] float FixPositionBounds(float position) const;
    [[nodiscard]] float OnePercentMoveSize() const { return Size().x / 100; }

    Background& background;
    CameraCharacterType currentCharacterType = CameraCharacterType::Context;
};

}  // namespace dogear
