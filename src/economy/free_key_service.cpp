/*
 * Watches the wallet and, when the keys reach zero, stamps a date, starts a countdown and
 * schedules a notification. The saved date carries the wait across runs and time in the
 * background; the countdown is rebuilt from it. The wait ends either with the free key or when
 * keys come from elsewhere, and both ways clear the date, countdown and notification together.
 */
#include "economy/free_key_service.h"

#include "economy/bonus_currency_info.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/local_notification_service.h"
#include "services/real_time_service.h"
#include "userdata/user_data_service.h"

namespace dogear {

// Reads no user data, so it can be made before that is loaded.
FreeKeyService::FreeKeyService(UserDataService& userDataService, const RealTimeService& realTimeService,
                               ILocalNotificationService& localNotificationService, IAnalyticsService& analyticsService,
                               const GalleryContentData& galleryContentData, GlobalRoutineHelper& routineHelper,
                               GlobalLifecycleHelper& lifecycleHelper)
    : userDataService(userDataService),
      realTimeService(realTimeService),
      localNotificationService(localNotificationService),
      analyticsService(analyticsService),
      galleryContentData(galleryContentData),
      routineHelper(routineHelper),
      lifecycleHelper(lifecycleHelper) {}

void FreeKeyService::Prepare() {
    keysSubscription = Wallet().OnKeysChanged.Subscribe([this](int keys) { KeysDidChange(keys); });
    lifecycleHelper.OnFocusChange = [this](bool hasFocus) { ApplicationFocusDidChange(hasFocus); };

    if (Wallet().GetKeys() > 0) {
        Reset();
        return;
    }
    // A date from an earlier run is kept, so the wait is not started over.
    if (!Saved().Date()) Saved().SetDate(realTimeService.StampNow());
    Resume();
}

int FreeKeyService::RemainingTimeInterval() const {
    const auto date = Saved().Date();
    return date ? realTimeService.SecondsLeft(*date, FreeKeyTimeInterval) : 0;
}

WalletData& FreeKeyService::Wallet() const {
    return userDataService.GetUserData().GetWalledData();
}

FreeKeyUserData& FreeKeyService::Saved() const {
    return userDataService.GetUserData().FreeKeyData();
}

void FreeKeyService::KeysDidChange(int keys) {
    if (keys == 0) {
        // Stamp and countdown come before `OnStart`, so listeners can already ask for the
        // remaining or due time.
        Saved().SetDate(realTimeService.StampNow());
        Start(FreeKeyTimeInterval);
        OnStart.Raise(FreeKeyTimeInterval);
        // Not from the stamp, which may lie ahead of the clock that the phone delivers by.
        localNotificationService.ScheduleFreeKey(realTimeService.UtcNow().AddSeconds(FreeKeyTimeInterval));
    } else if (Saved().Date()) {
        Reset();
        OnForceStop.Raise();
    }
}

void FreeKeyService::ApplicationFocusDidChange(bool hasFocus) {
    // An existing countdown, even a stopped one, is the sign that a wait is pending, which is why
    // losing focus only stops it.
    if (!activeRoutine) return;
    // The countdown runs on game time, which misses what passes in the background.
    activeRoutine->Stop();
    if (hasFocus) Resume();
}

void FreeKeyService::Resume() {
    if (const auto date = Saved().Date()) {
        if (const auto corrected = realTimeService.CorrectedWaitStart(*date)) Saved().SetDate(*corrected);
    }
    // With 7,200 seconds gone, 10,800 - 7,200 = 3,600 are left to count down. If the time has run
    // out, the key is given at once.
    if (const int remaining = RemainingTimeInterval(); remaining > 0) {
        Start(remaining);
    } else {
        IncreaseKey();
    }
}

void FreeKeyService::Start(int seconds) {
    if (activeRoutine) activeRoutine->Stop();
    activeRoutine.emplace(routineHelper, seconds, [this] { IncreaseKey(); });
}

void FreeKeyService::Reset() {
    if (activeRoutine) activeRoutine->Stop();
    activeRoutine.reset();
    Saved().SetDate(std::nullopt);
    localNotificationService.CancelFreeKeyNotification();
}

void FreeKeyService::IncreaseKey() {
    // The date must be cleared before the key is added: `KeysDidChange` would otherwise take this
    // key for one from elsewhere and raise `OnForceStop`.
    Reset();
    // Keys that arrived in the meantime end the wait without a free one.
    if (Wallet().GetKeys() > 0) return;
    Wallet().AddKeyCurrency(KeysAmount);
    LogAnalytics(KeysAmount);
}

void FreeKeyService::LogAnalytics(int keys) {
    analyticsService.LogKeyCurrency(
        BonusCurrencyInfo("free_key", keys, userDataService.GetUserData(), galleryContentData));
}

}  // namespace dogear
