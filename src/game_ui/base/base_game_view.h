#pragma once

#include "game_ui/base/turns.h"
#include "platform/ui/element.h"

namespace dogear {

/// How a view comes and goes, in seconds. It is hidden at the `start` values and shown at the `target` ones.
struct ViewMotion {
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    Vec2 startPosition{};
    Vec2 targetPosition{};
    float moveInDuration = 0;
    float moveOutDuration = 0;
    Vec2 startScale{1, 1};
    Vec2 targetScale{1, 1};
    float scaleInDuration = 0;
    float scaleOutDuration = 0;
};

/// A panel of the game scene that the story shows and hides. It starts hidden, and takes input only while fully shown.
///
/// A newer `Show` or `Hide` takes over from one under way: the older call's tweens stop and its remaining steps are
/// skipped, but whoever awaits it still resumes. A token cancels the wait and the closing steps, not the tweens.
class BaseGameView : public Element {
public:
    virtual Task Show(CancellationToken ct);
    virtual Task Hide(CancellationToken ct);
    void ShowNotAwaitable(CancellationToken ct);
    void HideNotAwaitable(CancellationToken ct);
    /// Hidden, at once.
    virtual void SetDefaultState();

    /// Whether the last `Show` has brought the panel in. Hiding does not change it.
    [[nodiscard]] bool IsBaseAnimationEnded() const { return isBaseAnimationEnded; }
    /// Only a view that types text has an answer of its own.
    [[nodiscard]] virtual bool IsTextAnimationEnded() const { return false; }

protected:
    BaseGameView(Element& parent, const ViewMotion& motion);

    // For a `Show` or `Hide` of several steps: take over first, and check the turn after every wait.

    Lifetime TakeOver();
    Task ShowPanel(Lifetime turn, CancellationToken ct);
    Task HidePanel(Lifetime turn, CancellationToken ct);

private:
    ViewMotion motion;
    Turns turns;
    TweenHandle transition;
    bool isBaseAnimationEnded = false;
};

}  // namespace dogear
