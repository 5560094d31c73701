#pragma once

#include <functional>

#include "game_ui/base/animatable.h"
#include "game_ui/base/base_game_view.h"
#include "game_ui/dialog/player_character.h"
#include "platform/ui/controls.h"
#include "platform/ui/swipe_area.h"

namespace dogear {

/// The player character between two arrows, above a sheet for a subclass's page. It covers the whole screen. A
/// sideways swipe across her does what the arrow on the side that she leaves by does, when that arrow could be pressed.
class BaseDressingView : public BaseGameView {
public:
    /// Always opens with its controls in sight.
    Task Show(CancellationToken ct) override;
    void SetDefaultState() override;

    [[nodiscard]] PlayerCharacter& GetPlayerCharacter() const { return ui.playerCharacter; }

    void SetActiveCrossButton(bool isActive) { ui.crossButton.SetActive(isActive); }
    /// Disabled arrows ignore taps and swipes. The selection services disable them for the length of a slide.
    void SetActiveChangeButtons(bool isActive);
    /// Fades the arrows and the hide button in or out. Brings the sheet back too: without that button nothing could.
    void SetActiveSelectionButtons(bool isActive);

    /// She leaves to the left for a next change, else to the right, and returns from the other side. The first
    /// callback runs while she is out of sight. A slide that is still under way is finished first, callbacks and all,
    /// so that two never run side by side.
    void ChangeCharacterAnimation(bool isNextChange, std::function<void()> halfAnimationComplete,
                                  std::function<void()> animationComplete);
    /// She returns from wherever a slide has taken her, and its remaining callbacks are dropped.
    void StopCharacterAnimation();

    /// The sheet goes away, and she with the stage that stands on it, or the reverse. The hide button does one or the
    /// other in turn; the arrows stay.
    void HideUi();
    void ShowUi();

    Event<> OnPreviousButtonClicked;
    Event<> OnNextButtonClicked;
    Event<> OnCrossButtonClicked;

protected:
    BaseDressingView(Element& parent, float pageHeight);

    [[nodiscard]] Element& PageSlot() const { return ui.pageSlot; }
    /// For the page's wallet, in the row of buttons at the top.
    [[nodiscard]] Element& WalletSlot() const { return ui.walletSlot; }

private:
    struct Tree {
        Button& crossButton;
        Button& previousButton;
        Button& nextButton;
        SwipeArea& swipeArea;
        Button& hideUiButton;
        Element& selectionButtons;  ///< The arrows and the hide button: a look that awaits confirmation can't change.
        float fadeTime;
        Animatable& selectionContainerAnimatable;
        Element& pageSlot;
        Element& walletSlot;
        PlayerCharacter& playerCharacter;
        float changePlayerAnimationHalfDuration;
        Ease outEase;
        Ease inEase;
    };
    static ViewMotion Motion();
    static Tree Build(Element& root, float pageHeight);

    void SetUiShown(bool isShown);
    void Swiped(bool isToTheLeft);
    [[nodiscard]] Tween ReturnOfCharacter() const;

    Tree ui;
    Vec2 characterStartPosition;
    bool isUiShown = true;
    TweenHandle slide;
    TweenHandle buttonsFade;
};

}  // namespace dogear
