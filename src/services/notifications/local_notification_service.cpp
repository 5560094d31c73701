/*
 * Keeps up to two reminders scheduled, one for the current book and one for the free key, as long
 * as the permission and the saved switch both allow it. Prepare subscribes to story changes and
 * expired notifications, and those handlers renew the book reminder. The user data holds the
 * switch and the free key's date, so the reminders can be rebuilt from it. currentStoryId notes
 * which story the book reminder was last scheduled for.
 */
#include "services/notifications/local_notification_service.h"

#include <utility>

#include "content/settings/local_notification_settings.h"
#include "content/words.h"
#include "services/notifications/notification_requester.h"
#include "userdata/user_data_service.h"

namespace dogear {
namespace {

// In local time on a 24-hour clock, so seven in the evening.
constexpr int ReminderHour = 19;

}  // namespace

LocalNotificationService::LocalNotificationService(INotificationsManager& notificationsManager,
                                                   INotificationRequester& notificationRequester,
                                                   const LocalNotificationSettings& localNotificationSettings,
                                                   UserDataService& userDataService, const IClock& clock)
    : notificationsManager(notificationsManager),
      notificationRequester(notificationRequester),
      localNotificationSettings(localNotificationSettings),
      userDataService(userDataService),
      clock(clock) {}

// Needs both the system's permission and the player's own switch. The switch keeps its saved value
// while the permission is missing.
bool LocalNotificationService::IsNotificationsOn() const {
    return notificationRequester.IsPermissionGranted() && Saved().IsNotificationsOn();
}

// The handlers are in place before the requester and the manager are set up, so an event raised
// during that work would reach them.
void LocalNotificationService::Prepare() {
    subscriptions += userDataService.GetUserData().OnCurrentStoryChanged.Subscribe(
        [this](const std::string& storyId) { CurrentStoryChanged(storyId); });
    subscriptions += notificationsManager.OnExpired.Subscribe(
        [this](const Notification& notification) { LocalNotificationExpired(notification); });
    notificationRequester.Prepare();
    Initialize();
}

// Starts from nothing, so a repeated call does not pile up reminders. Cancelling leaves the saved
// free key date alone, which is what allows that reminder to be restored here.
void LocalNotificationService::RescheduleAllNecessaryNotifications() {
    CancelAllNotifications();
    if (!IsNotificationsOn()) return;
    ScheduleCurrentBook();
    if (const auto date = Saved().FreeKeyDate()) ScheduleFreeKey(*date);
}

// Returns false only when asked to switch on without permission, and then saves nothing. Switching
// off is saved even without permission.
bool LocalNotificationService::SetNotificationsOn(bool isOn) {
    const bool isPermitted = notificationRequester.IsPermissionGranted();
    if (isOn && !isPermitted) return false;
    Saved().SetIsNotificationsOn(isOn);
    // With the switch off, that leaves none.
    if (isPermitted) RescheduleAllNecessaryNotifications();
    return true;
}

void LocalNotificationService::ScheduleFreeKey(DateTime utcDate) {
    const DateTime localDate = utcDate.ToLocalTime();
    // Saved before the check, so a date that arrives while notifications are off is scheduled once
    // they are switched on.
    Saved().SetFreeKeyDate(localDate);
    if (!IsNotificationsOn()) return;
    SendNotification({.id = FreeKeyNotificationId,
                      .title = localNotificationSettings.FreeKeyTitle(),
                      .body = localNotificationSettings.FreeKeyBody(),
                      .deliveryTime = localDate});
}

void LocalNotificationService::CancelFreeKeyNotification() {
    // The date must go as well, or the next full rescheduling would bring the reminder back.
    Saved().SetFreeKeyDate(std::nullopt);
    notificationsManager.Cancel(FreeKeyNotificationId);
}

NotificationData& LocalNotificationService::Saved() const {
    return userDataService.GetUserData().GetNotificationData();
}

// Counts by calendar day, not by 24 hours. At 23:30 the reminder is 19 and a half hours away; at
// 00:10, forty minutes later, it is 42 hours and 50 minutes away.
DateTime LocalNotificationService::CurrentBookDateTime() const {
    // AddDays carries over the end of a month or a year, which adding 1 to the day field would
    // not.
    const CivilTime tomorrow = clock.LocalNow().AddDays(1).Civil();
    const CivilTime evening{tomorrow.year, tomorrow.month, tomorrow.day, ReminderHour};
    return DateTime::FromCivil(evening, DateTimeKind::Local).value();
}

void LocalNotificationService::Initialize() {
    notificationsManager.Initialize(
        {{.id = ChannelId, .name = Words::NotificationChannel, .description = Words::NotificationChannelDescription}});
}

void LocalNotificationService::ScheduleCurrentBook() {
    const StoryProgressData* progress = userDataService.GetUserData().GetCurrentStory();
    // With no current story there is nothing to remind of, and currentStoryId is left as it was.
    if (!progress) return;

    currentStoryId = progress->GetStoryId();
    const auto& texts = localNotificationSettings.GetNotificationData(currentStoryId);
    SendNotification({.id = CurrentBookNotificationId,
                      .title = texts.Title,
                      .body = texts.Body,
                      .deliveryTime = CurrentBookDateTime(),
                      .reschedule = true});
}

void LocalNotificationService::SendNotification(Notification notification) {
    // The same id that Initialize registers as the channel, so the two must stay equal.
    notification.group = ChannelId;
    notification.largeIcon = LargeAppIconName;
    notificationsManager.Schedule(std::move(notification));
}

void LocalNotificationService::CancelAllNotifications() {
    // Cleared along with the reminders, or a later change to the same story would be taken for one
    // already scheduled.
    currentStoryId.clear();
    notificationsManager.CancelAll();
}

void LocalNotificationService::CurrentStoryChanged(const std::string& storyId) {
    // A repeat of the same story keeps the standing reminder. While notifications are off the
    // change can be ignored, since rescheduling reads the current story afresh.
    if (!IsNotificationsOn() || storyId == currentStoryId) return;
    // Forgotten with its reminder, or a return to that story by way of none would go without one.
    currentStoryId.clear();
    notificationsManager.Cancel(CurrentBookNotificationId);
    ScheduleCurrentBook();
}

// Renews the book reminder for the following evening. An expired free key reminder is not renewed
// here.
void LocalNotificationService::LocalNotificationExpired(const Notification& notification) {
    // The permission may have been withdrawn while the game was away.
    if (notification.id == CurrentBookNotificationId && IsNotificationsOn()) ScheduleCurrentBook();
}

}  // namespace dogear
