#pragma once

#include <optional>

#include "platform/core/utils.h"

namespace dogear {

class FreeKeyUserData;
class GalleryContentData;
class IAnalyticsService;
class ILocalNotificationService;
class RealTimeService;
class UserDataService;
class WalletData;

/// Gives one key back three hours after the wallet runs out, also across runs.
class FreeKeyService {
public:
    static constexpr int FreeKeyTimeInterval = 10'800;
    static constexpr int KeysAmount = 1;

    FreeKeyService(UserDataService& userDataService, const RealTimeService& realTimeService,
                   ILocalNotificationService& localNotificationService, IAnalyticsService& analyticsService,
                   const GalleryContentData& galleryContentData, GlobalRoutineHelper& routineHelper,
                   GlobalLifecycleHelper& lifecycleHelper);

    /// Once, after the user data is loaded. Takes up a wait of an earlier run without raising `OnStart`.
    void Prepare();

    /// Whole seconds until the key is due; 0 when none is pending.
    [[nodiscard]] int RemainingTimeInterval() const;
    /// When the key comes, in game time, while the countdown runs: what every countdown on screen counts to.
    [[nodiscard]] std::optional<double> DueTime() const {
        return activeRoutine ? activeRoutine->DueTime() : std::nullopt;
    }

    Event<int> OnStart;   ///< A countdown of that many seconds began.
    Event<> OnForceStop;  ///< Keys arrived from elsewhere.

private:
    [[nodiscard]] WalletData& Wallet() const;
    [[nodiscard]] FreeKeyUserData& Saved() const;
    void KeysDidChange(int keys);
    void ApplicationFocusDidChange(bool hasFocus);
    void Resume();
    void Start(int seconds);
    void Reset();
    void IncreaseKey();
    void LogAnalytics(int keys);

    UserDataService& userDataService;
    const RealTimeService& realTimeService;
    ILocalNotificationService& localNotificationService;
    IAnalyticsService& analyticsService;
    const GalleryContentData& galleryContentData;
    GlobalRoutineHelper& routineHelper;
    GlobalLifecycleHelper& lifecycleHelper;
    std::optional<Utils::DueTimer> activeRoutine;  ///< Kept, though stopped, while the game is in the background.
    Subscription keysSubscription;
};

}  // namespace dogear
