#pragma once

#include "platform/ui/panel.h"

namespace dogear {

class FreeKeyService;
class TimerLabel;

/// The time until the free key. It hides itself while none is pending.
class WalletMenuCountdownPopup final : public Panel {
public:
    enum class Form {
        Compact,   ///< A pill to stand beside the wallet.
        Sentence,  ///< A row for a popup, which says what is being waited for.
    };

    WalletMenuCountdownPopup(Element& parent, FreeKeyService& freeKeyService, Form form);

    /// Catches up with the wait, which may have begun or ended unseen, and follows it from now on.
    void Subscribe();
    void Unsubscribe() { subscriptions.Reset(); }

private:
    struct Tree {
        TimerLabel& timerLabel;
    };
    static Tree Build(Panel& root, Form form);

    void SetupCountdown();
    void Show(double dueTime);
    void Hide() { SetActive(false); }
    void TimerDidExpire() { Hide(); }

    Tree ui;
    FreeKeyService& freeKeyService;
    Subscriptions subscriptions;
};

}  // namespace dogear
