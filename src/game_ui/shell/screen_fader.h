#pragma once

#include "game_ui/base/turns.h"
#include "platform/ui/panel.h"

namespace dogear {

/// A cover over the whole scene. It stops touches from the end of a fade in to the end of the next fade out.
///
/// A newer call takes over from a fade under way, whose awaiter then resumes.
class ScreenFader final : public Panel {
public:
    explicit ScreenFader(Element& parent);

    /// Covers the scene.
    Task FadeIn(float time, CancellationToken ct);
    /// Reveals the scene.
    Task FadeOut(float time, CancellationToken ct);
    void InstantFadeIn() { SetActiveCanvas(true); }
    void InstantFadeOut() { SetActiveCanvas(false); }
    void SetActiveCanvas(bool isActive);

private:
    Task Fade(bool isCovering, float time, CancellationToken ct);

    Turns turns;
    TweenHandle fade;
};

}  // namespace dogear
