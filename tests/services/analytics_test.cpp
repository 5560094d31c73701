/*
 * Sends analytics events through a simulated run of the services and compares the name and JSON of
 * what comes out. An event's own fields are joined by common ones: story, chapter, local time,
 * timestamp and balances. Those come from the run's state at the time of sending, so each test
 * sets the clock, platform, story and chapter before it logs. Events of the launch itself are
 * collected apart from the later ones.
 */
#include <gmock/gmock.h>

#include "content/graph/prompt_nodes.h"
#include "services/analytics/level_name_helper.h"
#include "support/captured_log.h"
#include "support/services_run.h"

namespace dogear {
namespace {

using namespace testing;
using nlohmann::json;

TEST(Analytics, EveryEventHasItsNameAndExactlyItsKeys) {
    Phone phone;
    const TimeZone zone(TimeZone::Tokyo);
    ServicesRun run(phone);
    run.Choose("ferry").SetChapterId("two");
    run.userDataService.SetActiveStory("ferry");

    // Compares the whole object, so a surplus key fails as surely as a missing one. It expects
    // exactly one event and clears the list for the next call. A failed ASSERT_EQ leaves only this
    // lambda, before the clearing, so the calls that follow will fail too.
    const auto expectLast = [&run](const char* name, const char* ownKeys) {
        // The timestamp, sent as text, is 12:00 UTC on 2030-01-31; client_time is the same moment
        // in Tokyo, nine hours ahead.
        json expected = json::parse(R"({"story_name": "ferry", "chapter_name": "two", "chapter_number": 2,
            "client_time": "2030-01-31 21:00:00", "client_uxtimestamp": "1896091200",
            "key_balance": 2, "hard_balance": 65})");
        expected.update(json::parse(ownKeys));
        // Only ad events carry the connection, which is read from the simulated network and so
        // cannot stand in the literal.
        if (expected.contains("ad_type")) expected["connection"] = run.device.network.IsReachable();
        ASSERT_EQ(run.events.size(), 1) << name;
        EXPECT_EQ(run.events[0].name, name);
        EXPECT_EQ(run.events[0].data, expected);
        run.events.clear();
    };

    run.analytics.LogLevelStart({.LevelNumber = 3, .LevelName = "n"});
    expectLast("level_start", R"({"level_number": 3, "level_name": "n"})");
    // Unset fields differ: level_name becomes null, while option_name is left out altogether. The
    // next call shows that an option name which is set but empty does keep its key, and that an
    // unset result is null.
    run.analytics.LogLevelFinish({.Result = LevelFinishResult::Leave});
    expectLast("level_finish", R"({"level_number": 0, "level_name": null, "option_number": 0, "value": 0,
                                   "reward": "none", "result": "leave"})");
    run.analytics.LogLevelFinish({.LevelNumber = 4, .LevelName = "n", .OptionNumber = 2, .OptionName = "", .Value = 9});
    expectLast("level_finish", R"({"level_number": 4, "level_name": "n", "option_number": 2, "option_name": "",
                                   "value": 9, "reward": "none", "result": null})");
    run.analytics.LogKeyCurrency({.Category = CategoryName::ChapterUnlock, .ItemId = "two", .Value = -1});
    expectLast("key_currency", R"({"category": "chapter_unlock", "item_id": "two", "value": -1})");
    run.analytics.LogHardCurrency({.Category = CategoryName::Reward, .ItemId = "chapter_read", .Value = 5});
    expectLast("hard_currency", R"({"category": "reward", "item_id": "chapter_read", "value": 5})");
    run.analytics.LogAppearance({.Reason = AppearanceReason::Scenario, .ElementType = "hair", .ElementName = "bob"});
    expectLast("appearance", R"({"reason": "plot", "element_type": "hair", "element_name": "bob", "value": 0})");
    run.analytics.LogStoryRestart({.Location = StoryRestartLocation::StoryDetails, .Result = "close"});
    expectLast("restart_window", R"({"show_reason": "menu", "result": "close", "level_number": 0})");
    run.analytics.LogRateUs({.ShowReason = RateUsReason::ChapterRead, .RateResult = 4});
    expectLast("rate_us", R"({"show_reason": "chapter_read", "rate_result": 4})");
    // A value with no event name of its own is still sent, under the fallback name.
    run.analytics.LogVideoAds(VideoAdsAnalyticsEvent{7}, {.Result = AdStartResult::Start});
    expectLast("video_ads_unknown", R"({"ad_type": "rewarded", "placement": "bonus", "result": "start"})");
}

TEST(Analytics, TheLaunchFunnelKnowsNeitherStoryNorWalletAndTellsTheTimeAfter2038) {
    Phone phone;
    // Has to precede the run, whose construction already sends the launch events. The timestamp
    // 2208988800 is beyond 2147483647, the largest signed 32-bit number.
    phone.clock.SetUtcNow(*DateTime::FromIsoText("2040-01-01T00:00:00Z"));
    ServicesRun run(phone);
    ASSERT_TRUE(run.Saved().IsActiveStoryExist());  // The start story, of which the funnel says nothing.

    EXPECT_EQ(run.launchEvents.at(0).name, "technical");
    EXPECT_EQ(run.launchEvents.at(0).data, json::parse(R"({"step_name": "01_application_load", "first_start": true,
        "client_time": "2040-01-01 00:00:00", "client_uxtimestamp": "2208988800",
        "key_balance": 0, "hard_balance": 0})"));

    // The file is read only after the writer has been flushed, so that the event has reached it.
    run.standIns.writer.Flush();
    EXPECT_THAT(phone.dataFolder.Read("analytics.jsonl"), HasSubstr("01_application_load"));
}

TEST(Analytics, TheActiveStoryReplacesTheCallersAndAnUnknownChapterHasNoNumber) {
    Phone phone;
    ServicesRun run(phone);
    run.Saved().ClearActiveStory();  // As the way back to the lobby does.
    run.Choose("ferry").SetChapterId("withdrawn");
    const CurrencyInfo info{{.StoryName = "lemon", .ChapterName = "one", .ChapterNumber = 1}};

    run.analytics.LogKeyCurrency(info);
    EXPECT_EQ(run.events.at(0).data["story_name"], "lemon");
    EXPECT_EQ(run.events.at(0).data["chapter_number"], 1);

    // From here the saved progress wins over all three of the caller's story fields. Chapter
    // "withdrawn" has no number, and the caller's 1 must not stay behind, as it belongs to another
    // story's chapter.
    run.userDataService.SetActiveStory("ferry");
    run.analytics.LogKeyCurrency(info);
    EXPECT_EQ(run.events.at(1).data["story_name"], "ferry");
    EXPECT_EQ(run.events.at(1).data["chapter_name"], "withdrawn");
    EXPECT_FALSE(run.events.at(1).data.contains("chapter_number"));
}

TEST(Analytics, OnADesktopAnEventIsOneWarningAndOneThatIsNoJsonIsDropped) {
    Phone phone{.platform = PlatformIdentity::Desktop};
    ServicesRun run(phone);
    const CapturedLog log;

    // A lone 0xFF byte is not valid UTF-8, so this event cannot be written as JSON. It must
    // neither throw nor log a warning: the single warning expected below belongs to the rate_us
    // event.
    run.analytics.LogLevelStart({.LevelName = "\xFF"});
    run.analytics.LogRateUs({});
    EXPECT_THAT(log.warnings, ElementsAre(AllOf(StartsWith("eventName 'rate_us', json '{\n  \""), EndsWith("\n}'"))));
    EXPECT_THAT(run.events, IsEmpty());
}

TEST(Analytics, OnlySpecialNodesHaveALevelNameOfTheirOwn) {
    const WarningAdultContentNode warning;
    const InitialNode ordinary;
    EXPECT_EQ(LevelNameHelper::Name(&warning), "adult_content_consent");
    EXPECT_FALSE(LevelNameHelper::IsUnique(&ordinary));
    // A null node is answered like an ordinary one, so callers need not check first.
    EXPECT_FALSE(LevelNameHelper::IsUnique(nullptr));
}

}  // namespace
}  // namespace dogear
