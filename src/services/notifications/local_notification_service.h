#pragma once

#include <string>

#include "platform/core/clock.h"
#include "platform/device/notifications.h"

namespace dogear {

class INotificationRequester;
class LocalNotificationSettings;
class NotificationData;
class UserDataService;

/// The two notifications of the game: tomorrow evening's reminder of the current story, and the free-key notice.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    /// The system permits them and the player's switch is on.
    [[nodiscard]] virtual bool IsNotificationsOn() const = 0;
    /// Once, after the user data is loaded.
    virtual void Prepare() = 0;
    virtual void RescheduleAllNecessaryNotifications() = 0;
    /// False, and nothing changes, if the player wants them on but the system does not permit them.
    virtual bool SetNotificationsOn(bool isOn) = 0;
    /// The date is kept also while notifications are off, for when they are switched on.
    virtual void ScheduleFreeKey(DateTime utcDate) = 0;
    virtual void CancelFreeKeyNotification() = 0;
};

class LocalNotificationService final : public ILocalNotificationService {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* LargeAppIconName = "icon_logo_large";
    static constexpr int CurrentBookNotificationId = 100;
    static constexpr int FreeKeyNotificationId = 200;

    LocalNotificationService(INotificationsManager& notificationsManager, INotificationRequester& notificationRequester,
                             const LocalNotificationSettings& localNotificationSettings,
                             UserDataService& userDataService, const IClock& clock);

    [[nodiscard]] bool IsNotificationsOn() const override;
    void Prepare() override;
    void RescheduleAllNecessaryNotifications() override;
    bool SetNotificationsOn(bool isOn) override;
    void ScheduleFreeKey(DateTime utcDate) override;
    void CancelFreeKeyNotification() override;

private:
    [[nodiscard]] NotificationData& Saved() const;
    [[nodiscard]] DateTime CurrentBookDateTime() const;
    void Initialize();
    void ScheduleCurrentBook();
    void SendNotification(Notification notification);
    void CancelAllNotifications();
    void CurrentStoryChanged(const std::string& storyId);
    void LocalNotificationExpired(const Notification& notification);

    INotificationsManager& notificationsManager;
    INotificationRequester& notificationRequester;
    const LocalNotificationSettings& localNotificationSettings;
    UserDataService& userDataService;
    const IClock& clock;
    std::string currentStoryId;  ///< Of the story whose reminder is scheduled.
    Subscriptions subscriptions;
};

}  // namespace dogear
