/*
 * Runs the game's device services on a simulated phone and checks what they leave behind: journal
 * lines, opened links, shown or expired notifications, and an advert that blocks touches. A phone
 * outlives the runs made on it, so its data folder and clock carry over from one run to the next.
 * Tests that look at files flush the writer or end the run first, and those that look at warnings
 * start capturing the log before the run begins.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/ui/controls.h"
#include "support/captured_log.h"
#include "support/phone.h"

namespace dogear {
namespace {

using namespace testing;

TEST(AnalyticsStandIn, WritesOneLineForEachEventOnFlushAndAtExit) {
    Phone phone;
    // In the raw string \n is a backslash and a letter, as JSON writes a line break, so the event
    // stays on one line although its data was passed in spread over several.
    const std::string first = R"({"name": "first", "data": {"text": "two  spaces\n  and a break"}})"
                              "\n";
    {
        PhoneRun run(phone);
        run.device.analytics.ReportEvent("first", nlohmann::json{{"text", "two  spaces\n  and a break"}}.dump(2));
        run.device.analytics.SendEventsBuffer();
        // Reported after the buffer was sent, so it is missing from the file at the flush and is
        // written as the run ends.
        run.device.analytics.ReportEvent("second", "{}");
        run.standIns.writer.Flush();
        EXPECT_EQ(phone.dataFolder.Read("analytics.jsonl"), first);
    }
    EXPECT_EQ(phone.dataFolder.Read("analytics.jsonl"), first + R"({"name": "second", "data": {}})"
                                                                "\n");
}

TEST(AnalyticsStandIn, KeepsNoFileWhereSomethingElseIsInItsPlace) {
    Phone phone;
    const auto journal = phone.dataFolder.Path() / "analytics.jsonl";
    for (const bool isPipe : {true, false}) {
        std::filesystem::remove_all(journal);
        if (isPipe) {
            // Nobody reads from this pipe, so a plain blocking open for writing would hang the
            // test here.
            mkfifo(journal.c_str(), 0600);
        } else {
            std::filesystem::create_directory(journal);
        }
        const CapturedLog log;
        {
            // The run ends within these braces, so the log also covers the write at exit, and
            // there must still be just one warning.
            PhoneRun run(phone);
            run.device.analytics.ReportEvent("first", "{}");
            run.device.analytics.SendEventsBuffer();
            run.standIns.writer.Flush();
        }
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("is not a regular file"))) << isPipe;
        EXPECT_THAT(log.errors, IsEmpty());
        EXPECT_EQ(std::filesystem::is_fifo(journal), isPipe);
    }
}

TEST(SystemLinks, OpensOnlyWhatBeginsWithAScheme) {
    Phone phone;
    PhoneRun run(phone);
    const CapturedLog log;
    // Four are refused, with an error each: the empty text, the option although it holds a colon,
    // the path, and the colon with no scheme before it.
    for (const char* url : {"", "--open=a:b", "/etc/passwd", ":", "https://example.org", "mailto:a@example.org"}) {
        run.device.links.OpenUrl(url);
    }
    EXPECT_THAT(run.openedLinks, ElementsAre("https://example.org", "mailto:a@example.org"));
    EXPECT_EQ(log.errors.size(), 4);
}

struct NotifyingRun : PhoneRun {
    explicit NotifyingRun(Phone& phone) : PhoneRun(phone) {
        // Listens before Initialize, so that notifications which expired while the game was closed
        // are caught when they are reported at the start.
        runtime.GetScope().Listen(device.notifications.OnExpired,
                                  [this](const Notification& notification) { expired.push_back(notification.title); });
        device.notificationPermission.Request();
        device.notifications.Initialize({{.id = "channel"}});
    }

    void ScheduleIn(int seconds, int id, const std::string& title) {
        const DateTime due = clock.UtcNow().AddSeconds(seconds).ToLocalTime();
        device.notifications.Schedule({.id = id, .title = title, .group = "channel", .deliveryTime = due});
    }

    std::vector<std::string> expired;
};

TEST(NotificationsStandIn, DeliversWhileTheGameRunsAndExpiresWhileItIsAwayOrClosed) {
    Phone phone;
    // Tokyo is nine hours ahead of UTC, so local and universal time can't be mixed up unnoticed.
    const TimeZone zone(TimeZone::Tokyo);
    {
        NotifyingRun run(phone);
        run.ScheduleIn(10, 1, "replaced");
        run.ScheduleIn(400, 4, "closed");
        run.ScheduleIn(900, 5, "next run");
        // Takes the place of the first notification, which has the same id, so nothing is due at
        // 10 seconds.
        run.ScheduleIn(100, 1, "running");
        run.ScheduleIn(200, 2, "away");
        run.ScheduleIn(300, 3, "after return");

        run.Wait(99);
        EXPECT_THAT(run.shownNotifications, IsEmpty());
        // At 99 seconds the next frame is wanted only when the notification at 100 is due.
        EXPECT_THAT(run.runtime.SecondsUntilNextFrame(), Optional(DoubleNear(1, 0.01)));
        run.Wait(1);
        // Away from 100 to 250 seconds, which passes the one due at 200. The wait after it ends at
        // 300, just when the next is due.
        run.Away(150);
        run.Wait(50);
        EXPECT_THAT(run.shownNotifications, ElementsAre("running", "after return"));
        EXPECT_THAT(run.expired, ElementsAre("away"));
    }
    // Moves the clock from 300 to 500 with no run alive, past the one due at 400. The wait of 400
    // below then reaches 900.
    phone.clock.Advance(200);
    NotifyingRun run(phone);
    EXPECT_THAT(run.expired, ElementsAre("closed"));
    run.Wait(400);
    EXPECT_THAT(run.shownNotifications, ElementsAre("next run"));
    EXPECT_TRUE(run.IsAtRest());
}

TEST(NotificationsStandIn, StartsOnABrokenScheduleAndShowsNothingWithoutPermission) {
    Phone phone;
    phone.dataFolder.Write("notifications.json", R"([{"id": 1, "title": "", "body": "", "at": "soon"}])");
    NotifyingRun run(phone);
    run.ScheduleIn(1, 2, "denied");
    // Permission was asked for when the run was made, so it is withdrawn after scheduling. The
    // notification is then dropped when due, not kept for later.
    run.standIns.permission.SetGranted(false);
    run.Wait(2);
    EXPECT_THAT(run.shownNotifications, IsEmpty());
    EXPECT_THAT(run.Scheduled(), IsEmpty());
}

TEST(NotificationsStandIn, SaysWhatIsWrongWithASchedule) {
    // Each schedule is paired with the end of its warning. 4294967296 is 2^32, one more than 32
    // bits can hold.
    const std::pair<const char*, const char*> schedules[] = {
        {R"([{"id": 1, "title": "", "body": "", "at": "soon"}])", R"('at' is not a date and time: "soon")"},
        {R"([{"id": 1, "title": "", "body": ""}])", R"(an entry has no 'at': {"id":1,"title":"","body":""})"},
        {R"([{"id": 4294967296, "title": "", "body": "", "at": "2030-01-31T12:00:00Z"}])",
         "'id' is not a whole number: 4294967296"},
        {R"([{"id": 1, "title": 7, "body": "", "at": "2030-01-31T12:00:00Z"}])", "'title' is not a text: 7"},
        {R"([7])", "an entry has no 'id': 7"},
    };
    for (const auto& [schedule, wrong] : schedules) {
        Phone phone;
        phone.dataFolder.Write("notifications.json", schedule);
        const CapturedLog log;
        const NotifyingRun run(phone);
        EXPECT_THAT(log.warnings, ElementsAre(EndsWith(std::string("The schedule is unreadable: ") + wrong)));
        EXPECT_THAT(run.Scheduled(), IsEmpty());
    }
}

TEST(MediationStandIn, TheAdvertTakesAllTouchesUntilItIsClosedAndThenLetsTheLoopRest) {
    Phone phone;
    PhoneRun run(phone);
    auto& below = run.Root().Add<Button>("below");
    run.device.mediation.LoadRewardedAd("");
    run.Wait(1);
    run.device.mediation.ShowRewardedAd("");
    // The advert on show is used up, so another would have to be loaded.
    EXPECT_FALSE(run.device.mediation.IsRewardedAdReady(""));
    // The button below holds this point, as the end of the test shows, but while the advert is up
    // no control is found there.
    EXPECT_EQ(run.runtime.GetInput().ControlAt({5, 540}), nullptr);

    // Before its end it asks first, and stands still while it asks.
    run.TapAdvert("advertCloseButton");
    run.Wait(0.5);
    EXPECT_TRUE(run.IsAtRest());
    EXPECT_EQ(run.runtime.GetInput().ControlAt({5, 540}), nullptr);
    run.TapAdvert("advertGiveUpButton");
    run.Wait(0.5);
    EXPECT_EQ(run.runtime.GetInput().ControlAt({5, 540}), &below);
    EXPECT_TRUE(run.IsAtRest());
}

}  // namespace
}  // namespace dogear
