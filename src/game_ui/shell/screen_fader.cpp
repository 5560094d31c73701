/*
 * Fades a cover over the scene, or switches it at once. Each call takes a new turn, and a fade
 * sets the final state only if its turn still stands when it ends.
 */
#include "game_ui/shell/screen_fader.h"

#include <utility>

#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"
#include "widgets/theme.h"

namespace dogear {

ScreenFader::ScreenFader(Element& parent) : Panel(parent, Theme::GroundPanel) {
    SetHitTarget(true);
    InstantFadeOut();
}

Task ScreenFader::FadeIn(float time, CancellationToken ct) {
    return Fade(/*isCovering=*/true, time, std::move(ct));
}

Task ScreenFader::FadeOut(float time, CancellationToken ct) {
    return Fade(/*isCovering=*/false, time, std::move(ct));
}

void ScreenFader::SetActiveCanvas(bool isActive) {
    // Ends the turn of a fade under way, so that its resumed awaiter cannot undo this state.
    turns.Take();
    fade.Kill();
    UIUtility::SetActivePanelGroup(*this, isActive);
}

Task ScreenFader::Fade(bool isCovering, float time, CancellationToken ct) {
    const Lifetime turn = turns.Take();
    fade.Kill();
    fade = Play(FadeTo(*this, isCovering ? 1 : 0, time));
    co_await GetScope().EndOf(fade, ct);
    if (!turn.HasEnded()) SetActiveCanvas(isCovering);
}

}  // namespace dogear
