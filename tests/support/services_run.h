#pragma once

#include "content/gallery_content_data.h"
#include "content/settings/settings.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/local_notification_service.h"
#include "services/notifications/notification_requester.h"
#include "services/rate_us_service.h"
#include "services/real_time_service.h"
#include "support/phone.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// A run with the services launched, and a catalogue of two stories, "ferry" and "lemon", of two chapters each.
struct ServicesRun : PhoneRun {
    explicit ServicesRun(Phone& phone) : PhoneRun(phone) {
        userDataService.LoadUserData();
        Saved().GetGeneralData().SetSessionNumber(Saved().GetGeneralData().SessionNumber() + 1);
        notifications.Prepare();
        notifications.RescheduleAllNecessaryNotifications();
    }

    UserData& Saved() { return userDataService.GetUserData(); }
    WalletData& Wallet() { return Saved().GetWalledData(); }

    /// Makes it the current story, but not the active one: as it is in the lobby.
    StoryProgressData& Choose(const std::string& storyId) {
        Saved().AddStoryProgressIfNeeded(*gallery.GetStoryDetails(storyId));
        userDataService.SetCurrentStory(storyId);
        return *Saved().GetCurrentStory();
    }

    static StoryDetailsData Story(const std::string& id) {
        return StoryDetailsData(
            {.id = id, .chapters = {StoryDetailsChapterData({.id = "one"}), StoryDetailsChapterData({.id = "two"})}});
    }

    Settings settings{
        .links = {.AppUrl = "https://example.org/app"},
        .notifications = LocalNotificationSettings({.defaultNotificationData = {.Title = "Read on"},
                                                    .notifications = {{.StoryId = "ferry", .Title = "The tide"}},
                                                    .freeKeyTitle = "A key"})};
    GalleryContentData gallery{{Story("ferry"), Story("lemon")}};

    RealTimeService realTime{device.clock, device.network, ""};
    UserDataService userDataService{device.preferences, device.clock};
    std::unique_ptr<IAnalyticsLogger> logger = MakeAnalyticsLogger(device, userDataService, gallery);
    AnalyticsService analytics{{logger.get()}};
    RateUsService rateUs{userDataService, device.clock, device.links, settings.links};
    std::unique_ptr<INotificationRequester> requester = MakeNotificationRequester(device);
    LocalNotificationService notifications{device.notifications, *requester, settings.notifications, userDataService,
                                           device.clock};
};

}  // namespace dogear
