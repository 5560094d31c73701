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
    subscriptions += freeKeyService.OnStart.Subscribe([this](int seconds) { Show(seconds); });
    subscriptions += freeKeyService.OnForceStop.Subscribe([this] { Hide(); });
    SetupCountdown();
}

void WalletMenuCountdownPopup::SetupCountdown() {
    if (const int seconds = freeKeyService.RemainingTimeInterval(); seconds > 0) {
        Show(seconds);
    } else {
        Hide();
    }
}

void WalletMenuCountdownPopup::Show(int seconds) {
    SetActive(true);
    ui.timerLabel.Setup(seconds);
}

}  // namespace dogear
