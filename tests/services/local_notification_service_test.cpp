/*
 * Checks which notifications are scheduled as simulated time, story, permission and platform
 * change. Scheduled() gives each as its number, text and UTC moment; 100 is the daily reminder and
 * 200 the free key. A ServicesRun is one launch, and what must outlast it is kept in the Phone, so
 * a second run on the same phone is a restart.
 */
#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/services_run.h"

namespace dogear {
namespace {

using namespace testing;

TEST(Notifications, TheReminderComesAtSevenOnTheNextLocalDay) {
    const std::pair<const char*, std::string> cases[] = {
        {"2030-01-31T22:30:00Z", "2030-02-01T18:00:00Z"},  // 23:30
        {"2030-01-31T23:10:00Z", "2030-02-02T18:00:00Z"},  // 00:10
        {"2030-03-30T22:30:00Z", "2030-03-31T17:00:00Z"},  // 23:30, and summer time begins that night
    };
    // Seven in the evening in Berlin is 18:00 UTC in winter and 17:00 in summer. The offset must
    // therefore be that of the day the reminder is due, not of the day it is set.
    for (const auto& [now, due] : cases) {
        Phone phone;
        const TimeZone zone(TimeZone::Berlin);
        phone.clock.SetUtcNow(*DateTime::FromIsoText(now));
        ServicesRun run(phone);
        run.Choose("ferry");
        EXPECT_THAT(run.Scheduled(), ElementsAre("100 The tide at " + due));
    }
}

TEST(Notifications, TheReminderFollowsTheCurrentStoryAndMovesOnOnceMissed) {
    Phone phone;
    ServicesRun run(phone);
    EXPECT_THAT(run.Scheduled(), ElementsAre("100 The tide at 2030-02-01T19:00:00Z"));  // The start story's.

    run.Choose("ferry");
    run.Away(86'400);
    // Choosing the same story again at noon on 1 February keeps that evening's reminder. Choosing
    // another story counts afresh from now, giving 2 February. Two more days away miss that one,
    // so on 3 February it moves to the 4th.
    run.Choose("ferry");
    EXPECT_THAT(run.Scheduled(), ElementsAre("100 The tide at 2030-02-01T19:00:00Z"));
    run.Choose("lemon");
    EXPECT_THAT(run.Scheduled(), ElementsAre("100 Read on at 2030-02-02T19:00:00Z"));
    run.Away(2 * 86'400);
    EXPECT_THAT(run.Scheduled(), ElementsAre("100 Read on at 2030-02-04T19:00:00Z"));
}

TEST(Notifications, EachLaunchMovesTheReminderOnToTheNextEveningAlsoFromTheLobby) {
    Phone phone;
    {
        ServicesRun run(phone);
        run.Saved().ClearActiveStory();  // Back in the lobby, as the next launch will be.
        EXPECT_THAT(run.Scheduled(), ElementsAre("100 The tide at 2030-02-01T19:00:00Z"));
    }
    phone.clock.Advance(86'400);
    // A launch differs from choosing the same story: it passes over this evening even though that
    // reminder is still to come.
    const ServicesRun run(phone);
    EXPECT_THAT(run.Scheduled(), ElementsAre("100 The tide at 2030-02-02T19:00:00Z"));
}

TEST(Notifications, TheFreeKeyNoticeKeepsItsMomentThroughTheSwitchAndARestart) {
    Phone phone;
    const TimeZone zone(TimeZone::NewYork);
    // New York is five hours behind UTC, so 19:00 on 1 February is midnight UTC of the 2nd. The
    // key is due at 12:00 plus three hours.
    const auto both = ElementsAre("200 A key at 2030-01-31T15:00:00Z", "100 The tide at 2030-02-02T00:00:00Z");
    {
        ServicesRun run(phone);
        run.Choose("ferry");
        EXPECT_TRUE(run.notifications.SetNotificationsOn(false));
        run.Wallet().SetKeys(0);  // Its free key is due in three hours.
        EXPECT_THAT(run.Scheduled(), IsEmpty());
        EXPECT_TRUE(run.notifications.SetNotificationsOn(true));
        EXPECT_THAT(run.Scheduled(), both);
    }
    ServicesRun run(phone);
    EXPECT_THAT(run.Scheduled(), both);

    run.notifications.CancelFreeKeyNotification();
    // Rescheduling restores whatever is still remembered, so cancelling must also forget the key's
    // moment.
    run.notifications.RescheduleAllNecessaryNotifications();
    EXPECT_THAT(run.Scheduled(), ElementsAre(StartsWith("100")));
}

TEST(Notifications, AWithdrawnPermissionRefusesTheSwitchAndEndsTheReminders) {
    Phone phone;
    ServicesRun run(phone);
    run.Choose("ferry");
    run.standIns.permission.SetGranted(false);
    run.Away(2 * 86'400);
    EXPECT_THAT(run.Scheduled(), IsEmpty());

    EXPECT_TRUE(run.notifications.SetNotificationsOn(false));
    // The refused switch returns false and leaves the saved setting off.
    EXPECT_FALSE(run.notifications.SetNotificationsOn(true));
    EXPECT_FALSE(run.Saved().GetNotificationData().IsNotificationsOn());
}

TEST(Notifications, OnlyAndroidPostsThem) {
    const CapturedLog log;
    for (const auto platform : {PlatformIdentity::IPhone, PlatformIdentity::Desktop}) {
        Phone phone{.platform = platform};
        ServicesRun run(phone);
        run.Choose("ferry");
        EXPECT_FALSE(run.notifications.IsNotificationsOn());
        EXPECT_THAT(run.Scheduled(), IsEmpty());
    }
    EXPECT_THAT(log.errors, ElementsAre("IOSNotificationRequester Prepare Not implemented"));
}

}  // namespace
}  // namespace dogear
