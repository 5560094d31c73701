#include "game_ui/base/base_game_view.h"

#include <algorithm>
#include <utility>

#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"

namespace dogear {

BaseGameView::BaseGameView(Element& parent, const ViewMotion& motion) : Element(parent), motion(motion) {
    BaseGameView::SetDefaultState();
}

Task BaseGameView::Show(CancellationToken ct) {
    return ShowPanel(TakeOver(), std::move(ct));
}

Task BaseGameView::Hide(CancellationToken ct) {
    return HidePanel(TakeOver(), std::move(ct));
}

void BaseGameView::ShowNotAwaitable(CancellationToken ct) {
    GetScope().Spawn(Show(std::move(ct)));
}

void BaseGameView::HideNotAwaitable(CancellationToken ct) {
    GetScope().Spawn(Hide(std::move(ct)));
}

void BaseGameView::SetDefaultState() {
    TakeOver();
    UIUtility::SetActivePanelGroup(*this, false);
    SetAnchoredPosition(motion.startPosition);
    SetScale(motion.startScale);
}

Lifetime BaseGameView::TakeOver() {
    transition.Kill();
    return turns.Take();
}

Task BaseGameView::ShowPanel(Lifetime turn, CancellationToken ct) {
    isBaseAnimationEnded = false;
    transition = Play(FadeTo(*this, 1, motion.fadeInDuration)
                          .Join(MoveTo(*this, motion.targetPosition, motion.moveInDuration))
                          .Join(ScaleTo(*this, motion.targetScale, motion.scaleInDuration)));
    const float duration = std::max({motion.fadeInDuration, motion.moveInDuration, motion.scaleInDuration});
    co_await GetScope().Delay(duration, ct);
    if (turn.HasEnded()) co_return;

    // Waits resume before tweens advance, and what follows may take over before their last step.
    transition.Complete();
    UIUtility::SetActivePanelGroup(*this, true);
    isBaseAnimationEnded = true;
}

Task BaseGameView::HidePanel(Lifetime turn, CancellationToken ct) {
    SetBlocksHits(false);
    transition = Play(FadeTo(*this, 0, motion.fadeOutDuration)
                          .Join(MoveTo(*this, motion.startPosition, motion.moveOutDuration))
                          .Join(ScaleTo(*this, motion.startScale, motion.scaleOutDuration)));
    const float duration = std::max({motion.fadeOutDuration, motion.moveOutDuration, motion.scaleOutDuration});
    co_await GetScope().Delay(duration, ct);
    if (turn.HasEnded()) co_return;

    transition.Complete();
    UIUtility::SetActivePanelGroup(*this, /*isActive=*/false, /*isBlockRaycasts=*/false, /*isInteractable=*/true);
}

}  // namespace dogear
