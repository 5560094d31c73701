/*
 * Turns taps and swipes into events, and moves the character, the sheet and the selection buttons.
 * The view doesn't change the selection itself: whoever handles an arrow event calls
 * ChangeCharacterAnimation and passes in the work for the moment when she is out of sight. The
 * handles of the slide and of the button fade are kept, so that a new animation can first end the
 * one before it.
 */
#include "wardrobe/views/base_dressing_view.h"

#include <utility>

#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"

namespace dogear {

// Her resting position is read from the finished tree, so ui must stay declared before
// characterStartPosition in the class.
BaseDressingView::BaseDressingView(Element& parent, float pageHeight)
    : BaseGameView(parent, Motion()),
      ui(Build(*this, pageHeight)),
      characterStartPosition(ui.playerCharacter.AnchoredPosition()) {
    Listen(ui.hideUiButton.OnClick, [this] { SetUiShown(!isUiShown); });
    Listen(ui.previousButton.OnClick, [this] { OnPreviousButtonClicked.Raise(); });
    Listen(ui.nextButton.OnClick, [this] { OnNextButtonClicked.Raise(); });
    Listen(ui.crossButton.OnClick, [this] { OnCrossButtonClicked.Raise(); });
    Listen(ui.swipeArea.OnSwiped, [this](bool isToTheLeft) { Swiped(isToTheLeft); });
    // The cross stays hidden until someone asks for it.
    SetActiveCrossButton(false);
}

Task BaseDressingView::Show(CancellationToken ct) {
    SetActiveSelectionButtons(true);
    return BaseGameView::Show(std::move(ct));
}

void BaseDressingView::SetDefaultState() {
    BaseGameView::SetDefaultState();
    SetActiveSelectionButtons(true);
}

void BaseDressingView::SetActiveChangeButtons(bool isActive) {
    ui.previousButton.SetEnabled(isActive);
    ui.nextButton.SetEnabled(isActive);
}

void BaseDressingView::SetActiveSelectionButtons(bool isActive) {
    SetUiShown(true);

    Element& buttons = ui.selectionButtons;
    // The buttons take no hits while they fade, in either direction. The completion callback sets
    // their final state.
    buttons.SetBlocksHits(false);
    // Without this, an older fade could still finish and set the state that has just been
    // replaced.
    buttonsFade.Kill();
    buttonsFade = Play(FadeTo(buttons, isActive ? 1 : 0, ui.fadeTime).OnComplete([&buttons, isActive] {
        UIUtility::SetActivePanelGroup(buttons, isActive);
    }));
}

void BaseDressingView::ChangeCharacterAnimation(bool isNextChange, std::function<void()> halfAnimationComplete,
                                                std::function<void()> animationComplete) {
    Element& playerCharacterRect = ui.playerCharacter;
    // Half the view plus half her own width takes her just past the edge, counted from the middle.
    // With a view of 1000 and a width of 600 that is 800, which leaves her near side at 500, on
    // the edge.
    const float reach = (Size().x + playerCharacterRect.Size().x) / 2;
    const Vec2 exit{isNextChange ? -reach : reach, characterStartPosition.y};

    slide.Complete();
    // The order matters: she leaves, jumps across, gets her new item and only then returns, so the
    // change is never seen.
    slide = Play(MoveTo(playerCharacterRect, exit, ui.changePlayerAnimationHalfDuration)
                     .SetEase(ui.outEase)
                     .AppendCallback([&playerCharacterRect, exit] {
                         // Mirrors the exit: having left at -800, she comes back from 800.
                         playerCharacterRect.SetAnchoredPosition({-exit.x, exit.y});
                     })
                     .AppendCallback(std::move(halfAnimationComplete))
                     .Append(ReturnOfCharacter())
                     .OnComplete(std::move(animationComplete)));
}

void BaseDressingView::StopCharacterAnimation() {
    // When she is at rest there is nothing to undo, and no needless move is started.
    if (!slide.IsPlaying()) return;
    slide.Kill();
    // The return is kept as the current slide too, so that the next change can finish it before it
    // starts.
    slide = Play(ReturnOfCharacter());
}

void BaseDressingView::HideUi() {
    // Hits are turned off at once and not at the end, so the sheet can't be tapped while it sinks.
    ui.selectionContainerAnimatable.SetBlocksHits(false);
    ui.selectionContainerAnimatable.Hide();
}

void BaseDressingView::ShowUi() {
    ui.selectionContainerAnimatable.SetBlocksHits(true);
    ui.selectionContainerAnimatable.Show();
}

void BaseDressingView::SetUiShown(bool isShown) {
    // Stores the new state and compares the old one, so asking for the present state again doesn't
    // restart the animation.
    if (std::exchange(isUiShown, isShown) == isShown) return;
    if (isShown) {
        ShowUi();
    } else {
        HideUi();
    }
}

void BaseDressingView::Swiped(bool isToTheLeft) {
    // She leaves by the side that the finger goes to, as she does for the arrow on the other side.
    Button& arrow = isToTheLeft ? ui.nextButton : ui.previousButton;
    if (!arrow.AcceptsInput()) return;
    if (isToTheLeft) {
        OnNextButtonClicked.Raise();
    } else {
        OnPreviousButtonClicked.Raise();
    }
}

// Only builds the move; the caller plays it or appends it to another. Leaving and returning take
// the same time, so a whole slide lasts twice the half duration.
Tween BaseDressingView::ReturnOfCharacter() const {
    return MoveTo(ui.playerCharacter, characterStartPosition, ui.changePlayerAnimationHalfDuration).SetEase(ui.inEase);
}

}  // namespace dogear
