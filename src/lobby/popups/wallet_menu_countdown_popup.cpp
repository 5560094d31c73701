#include "lobby/popups/wallet_menu_countdown_popup.h"

#include "economy/free_key_service.h"
#include "platform/ui/canvas.h"
#include "widgets/timer_label.h"

namespace dogear {

WalletMenuCountdownPopup::WalletMenuCountdownPopup(Element& parent, FreeKeyService& freeKeyService, Form form)
    : Panel(parent), ui(Build(*this, form)), freeKeyService(freeKeyService) {
    Listen(ui.timerLabel.OnTimerExpired, [this] { TimerDidExpire(); });
    Listen(GetCanvas().OnFocusChanged(), [this](bool hasFocus) {
        if (hasFocus && IsActiveInTree()) SetupCountdown();
    });
}

void WalletMenuCountdownPopup::Subscribe() {
    Unsubscribe();
    subscriptions += freeKeyService.OnStart.Subscribe([this](int /*seconds*/) { SetupCountdown(); });
    subscriptions += freeKeyService.OnForceStop.Subscribe([this] { Hide(); });
    SetupCountdown();
}

void WalletMenuCountdownPopup::SetupCountdown() {
    // The service's own timer, not the date: every countdown of the key then reads the same second, and ends as the
    // key comes.
    if (const auto dueTime = freeKeyService.DueTime()) {
        Show(*dueTime);
    } else {
        Hide();
    }
}

void WalletMenuCountdownPopup::Show(double dueTime) {
    SetActive(true);
    ui.timerLabel.SetupUntil(dueTime);
}

}  // namespace dogear
