#pragma once

#include <functional>

#include "platform/ui/element.h"

namespace dogear {

enum class CameraCharacterType { Context, Player, Companion };

/// Pans the screen across the stage, which is this element: 3:2, as high as the screen, and centred at first.
///
/// A normalised position is a fraction of the stage's width: 0 is its left edge, 1 its right. Positions are clamped
/// so that the screen stays on the stage, with room for one shake.
class CameraMover final : public Element {
public:
    explicit CameraMover(Element& parent);

    void SetPosition(float normalizedPosition);
    /// Returns at once. `onCompleted` may be empty, and is not called once `ct` is cancelled.
    void Move(float normalizedPosition, float time, std::function<void()> onCompleted, CancellationToken ct = {});
    /// Leans towards the speaker, unless the last shake was for the same type.
    void CharacterShake(CameraCharacterType characterType);

    /// Of the screen's centre, in canvas units from the stage's centre.
    [[nodiscard]] float Position() const { return -AnchoredPosition().x; }

private:
    /// By that many hundredths of the stage's width, unclamped.
    void MoveDelta(float delta);
    [[nodiscard]] float PositionFromOrigin(float normalizedPosition) const;
    [[nodiscard]] float OnePercentMoveSize() const { return Size().x / 100; }

    CameraCharacterType currentCharacterType = CameraCharacterType::Context;
};

}  // namespace dogear
