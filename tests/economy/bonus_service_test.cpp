/*
 * Plays the bonuses through whole launches of the game: videos that pay diamonds and take up
 * slots, the daily check-in, and the chapter bonus with its stages. A Phone outlives the runs made
 * on it and carries the saved game and the clock from one to the next, so the end of a block that
 * holds a BonusRun is the end of a launch. The run gathers results and announcements in lists,
 * which the tests compare along with the wallet and the remaining waits. Tests with an OnlinePhone
 * also set the server's time against the device's.
 */
#include <gmock/gmock.h>

#include "support/economy_run.h"
#include "support/time_server.h"

namespace dogear {
namespace {

using namespace testing;

struct BonusRun : EconomyRun {
    using EconomyRun::EconomyRun;

    // Results are kept in the order in which they arrive, which for a video may be long after this
    // returns. One call can add several: a tap on the advert adds a false before the close adds
    // the final result.
    void Collect(BonusItem item) {
        bonuses.Collect(item, [this](bool isSuccess) { completions.push_back(isSuccess); });
    }

    /// Takes a second more than `seconds`, for the video to load.
    void WatchVideo(double seconds = 5) {
        Wait(1);
        Collect(BonusItem::DailyAds);
        Wait(seconds);
        // By default the video has run its 5 seconds and this closes it. After 4.9 seconds the
        // same button only brings up the question whether to give up.
        TapAdvert("advertCloseButton");
    }

    /// Each as its name and its result or item.
    std::vector<std::string> Reports() {
        std::vector<std::string> lines;
        for (const auto& [name, data] : events) {
            // An event without a result shows its item instead, so a step of a video reads
            // "video_ads_started start" and a payment "hard_currency ad_watch".
            lines.push_back(name + " " + data.value("result", data.value("item_id", "")));
        }
        return lines;
    }

    RewardedAdsBonusTracker& ads = bonuses.RewardedAdsTracker;
    ReachProgressionBonusTracker& chapters = bonuses.CompleteChapterTracker;
    std::vector<bool> completions;
    std::vector<BonusItem> ready;
    // Declared last, so that it is made after the list it fills and destroyed before it. Whatever
    // is announced while the base is being built is not in `ready`.
    Subscription subscription = bonuses.OnReadyToCollect.Subscribe([this](BonusItem item) { ready.push_back(item); });
};

TEST(VideoBonus, PaysOnceAtTheCloseHoweverOftenTheVideoWasTapped) {
    Phone phone;
    BonusRun run(phone);
    run.Wait(1);
    run.Collect(BonusItem::DailyAds);
    run.TapAdvert("advertButton");
    run.Wait(5);
    run.TapAdvert("advertButton");
    // The 5 seconds are over, but the wallet still holds the 65 diamonds it began with: the 2 for
    // the video come at the close.
    EXPECT_EQ(run.Wallet().GetDiamonds(), 65);

    run.TapAdvert("advertCloseButton");
    EXPECT_EQ(run.Wallet().GetDiamonds(), 67);
    // One false for each of the two taps, then the true of the close.
    EXPECT_THAT(run.completions, ElementsAre(false, false, true));
    EXPECT_THAT(run.Reports(),
                ElementsAre("video_ads_available success", "video_ads_started start", "video_ads_watch clicked",
                            "video_ads_watch clicked", "video_ads_watch watched", "hard_currency ad_watch"));
}

TEST(VideoBonus, ClosingEarlyEarnsNothingAndUsesTheSlot) {
    Phone phone;
    BonusRun run(phone);
    run.WatchVideo();
    run.WatchVideo(4.9);
    run.TapAdvert("advertGiveUpButton");
    run.Wait(10);
    EXPECT_THAT(run.completions, ElementsAre(true, false));
    EXPECT_EQ(run.Reports().back(), "video_ads_watch canceled");
    EXPECT_EQ(run.Wallet().GetDiamonds(), 67);
    // Of three slots, the paid video took one and the abandoned one another.
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 1);
}

TEST(VideoBonus, AnEarlyCloseAsksFirstAndTheVideoWaitsForTheAnswer) {
    Phone phone;
    BonusRun run(phone);
    run.WatchVideo(4.9);
    // The question holds the video at 4.9 seconds. Were it to run on behind the question, these 10
    // seconds would finish it.
    run.Wait(10);
    EXPECT_THAT(run.completions, IsEmpty());

    run.TapAdvert("advertKeepWatchingButton");
    // Now at 4.95 seconds, still too early, so the close button asks a second time. The 0.1 after
    // that brings it to 5.05, and the next close pays without asking.
    run.Wait(0.05);
    run.TapAdvert("advertCloseButton");
    run.TapAdvert("advertKeepWatchingButton");
    run.Wait(0.1);
    EXPECT_THAT(run.completions, IsEmpty());
    run.TapAdvert("advertCloseButton");
    EXPECT_THAT(run.completions, ElementsAre(true));
    EXPECT_EQ(run.Wallet().GetDiamonds(), 67);
}

TEST(VideoBonus, AVideoThatIsNotThereOrFailsCostsNoSlot) {
    Phone phone;
    BonusRun run(phone);
    // No time has passed since the launch, so no video is loaded yet. A second later one is, and
    // it is the showing that fails.
    run.Collect(BonusItem::DailyAds);
    run.Wait(1);
    run.standIns.mediation.SetFailsToShow(true);
    run.Collect(BonusItem::DailyAds);
    EXPECT_THAT(run.Reports(), ElementsAre("video_ads_available not_available", "video_ads_available success",
                                           "video_ads_started fail"));
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 3);

    run.standIns.mediation.SetFailsToShow(false);
    run.WatchVideo();
    EXPECT_THAT(run.completions, ElementsAre(false, false, true));
}

TEST(VideoBonus, SlotsComeFreeInPlayInTheBackgroundAndBetweenRuns) {
    Phone phone;
    {
        BonusRun run(phone);
        for (int i = 0; i < 3; ++i) run.WatchVideo(99);  // They start at 1, 101 and 201 seconds.
        EXPECT_FALSE(run.bonuses.NeedsToDisplayBadge());
        // A slot is dated by the start of its video. The first started at 1 second and comes free
        // at Hour + 1; it is now 300, which leaves Hour - 299.
        EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour - 299, 1);
        // The countdown on the bonus tab counts to the first slot to come free.
        EXPECT_NEAR(*run.ads.DueTime() - run.runtime.GetScope().Time(), Hour - 299, 1);

        // Brings the run to Hour + 50. The slots come free at Hour + 1, Hour + 101 and Hour + 201,
        // so just the first is back, and it is announced on the return.
        run.Away(Hour - 250);
        EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 1);
        EXPECT_THAT(run.ready, ElementsAre(BonusItem::DailyAds));
        // Hour + 100, one second short of the second slot; the 3 seconds after it go past.
        run.Wait(50);
        EXPECT_EQ(run.ready.size(), 1);
        run.Wait(3);
        EXPECT_EQ(run.ready.size(), 2);
        // Starts at Hour + 104, and is the one slot still taken when the next launch comes.
        run.WatchVideo();
    }
    phone.clock.Advance(Hour - 100);
    BonusRun run(phone);
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 2);
    // The launch has dropped the date that ran out while the game was closed, not merely left it
    // out of the count.
    EXPECT_EQ(run.Saved().GetBonusData().AdsData().Dates().size(), 1);
    // The next launch began about 95 seconds before the last slot comes free, so this wait takes
    // it past.
    run.Wait(100);
    EXPECT_THAT(run.ready, ElementsAre(BonusItem::DailyAds));
    EXPECT_THAT(run.Saved().GetBonusData().AdsData().Dates(), IsEmpty());
}

TEST(VideoBonus, AGameEndedAfterTheRewardBeforeTheVideoClosesLosesNeitherTheSlotNorTheReward) {
    Phone phone;
    {
        BonusRun run(phone);
        run.Wait(1);
        run.Collect(BonusItem::DailyAds);
        run.Wait(6);  // "Reward earned", and the game is killed: what it has saved is all that is left.
    }
    BonusRun run(phone);
    // Neither the slot nor the payment was saved before the close, so the two agree: the player
    // has lost the video, but can watch another in its place.
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 3);
    EXPECT_EQ(run.Wallet().GetDiamonds(), 65);
    run.WatchVideo();
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 2);
    EXPECT_EQ(run.Wallet().GetDiamonds(), 67);
    // Counted from the start of the video, 5 seconds ago, though the slot is saved later, at the
    // close.
    EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour - 5, 1);
}

TEST(VideoBonus, WithNoFreeSlotTheOldestIsTakenAndWithNoIntervalNone) {
    Phone phone;
    auto settings = EconomyRun::UsualBonuses();
    settings.rewardedAds.numberOfAds = 1;
    BonusRun run(phone, settings);
    run.WatchVideo(100);
    // Plays although the one slot is taken. The remaining time then follows this video's start, 5
    // seconds ago; by the first video's it would be Hour - 106.
    run.WatchVideo();
    EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour - 5, 1);
    run.Wait(2 * Hour);
    EXPECT_EQ(run.ready.size(), 2);

    // Changed in the middle of the run, and the tracker goes by the new value at the next video.
    // With no interval to wait for, no date is kept.
    run.bonusSettings.rewardedAds.adTimeIntervalSeconds = 0;
    run.WatchVideo();
    EXPECT_THAT(run.Saved().GetBonusData().AdsData().Dates(), IsEmpty());
}

TEST(CheckInBonus, IsReadyOneIntervalAfterTheLastCollectHoweverThatTimePassed) {
    Phone phone;
    {
        BonusRun run(phone);
        run.Wait(Hour);
        run.Away(22 * Hour);
        // One hour in play, 22 in the background and this one make 24 hours less a second. The 2
        // seconds below go past the interval, which for a new game starts at its first launch.
        run.Wait(Hour - 1);
        EXPECT_FALSE(run.bonuses.DailyCheckInTracker.IsReadyToCollect());
        run.Wait(2);
        EXPECT_THAT(run.ready, ElementsAre(BonusItem::DailyCheckIn));

        run.Collect(BonusItem::DailyCheckIn);
        // The 2 keys of a new game and 1 for the check-in.
        EXPECT_EQ(run.Wallet().GetKeys(), 3);
        EXPECT_THAT(run.Reports(), ElementsAre("key_currency daily_checkin"));
        // Exactly one interval after the collect is already enough.
        run.Away(24 * Hour);
        EXPECT_EQ(run.ready.size(), 2);
        run.Away(1);
        // A bonus left uncollected is announced once, not again for each further day.
        run.Wait(48 * Hour);
        EXPECT_EQ(run.ready.size(), 2);
        run.Collect(BonusItem::DailyCheckIn);
    }
    phone.clock.Advance(23 * Hour);
    // The second collect started the interval anew, and 23 of its 24 hours passed with the game
    // closed.
    EXPECT_EQ(BonusRun(phone).bonuses.DailyCheckInTracker.RemainingTimeInterval(), Hour);
}

/// A phone that asks a time server on loopback at each launch.
struct OnlinePhone : Phone {
    // `server` is already running here, since members are made before the body of the constructor.
    OnlinePhone() { timeServer = server.Address(); }

    /// The next launch is told this time; by default the device's, which is then the true one.
    [[nodiscard]] std::future<TimeServer::Bytes> Answers() const { return Answers(clock.UtcNow()); }
    // Call this before the run is made, for the launch is when the game asks, and keep the future
    // in a variable that outlives the run.
    [[nodiscard]] std::future<TimeServer::Bytes> Answers(DateTime truth) const { return server.Answer(truth); }
    // Takes the port of a temporary server that is gone by the end of the statement, so that none
    // of the test's servers answers there.
    void GoesOffline() { timeServer = fmt::format("127.0.0.1:{}", TimeServer().port); }
    void GoesOnline() { timeServer = server.Address(); }

    const TimeServer server;
};

TEST(Timers, ATimeOnceKnownIsNotGivenBackThoughItWasWrongAndEveryWaitStillEnds) {
    OnlinePhone phone;
    const DateTime honest = phone.clock.UtcNow();
    phone.clock.Advance(68 * 365 * 24.0 * Hour);  // As one wrong answer of a time server had it.
    {
        const auto answer = phone.Answers();
        BonusRun run(phone);
        run.WatchVideo();
        EXPECT_TRUE(run.shop.BuyForKeys(2));
    }
    // Nothing tells a server that is right now from one that is put back: the game goes on from what it knew.
    phone.clock.SetUtcNow(honest);
    {
        const auto answer = phone.Answers();
        BonusRun run(phone);
        // By the honest clock alone these waits would have some 68 years added to them. Each is
        // instead its usual length, less the few seconds already played.
        EXPECT_NEAR(run.bonuses.DailyCheckInTracker.RemainingTimeInterval(), 24 * Hour, 10);
        EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour, 10);
        EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 2);
        EXPECT_NEAR(run.freeKeys.RemainingTimeInterval(), 3 * Hour, 10);
        // Play and background count alike: two hours free the slot and leave one of the three
        // hours for the key.
        run.Wait(Hour);
        run.Away(Hour);
        EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 3);
        EXPECT_NEAR(run.freeKeys.RemainingTimeInterval(), Hour, 10);
        run.WatchVideo();  // Saves, and so the time that the run has reached.
    }
    const auto answer = phone.Answers();
    BonusRun run(phone);
    // The two hours of the last run were saved, so the wait goes on from 22 hours and does not
    // start again at 24.
    EXPECT_NEAR(run.bonuses.DailyCheckInTracker.RemainingTimeInterval(), 22 * Hour, 20);
    run.Wait(22 * Hour + 10);
    // The free key was an hour away, and the wallet stops at one although 22 hours hold several
    // waits of three.
    EXPECT_EQ(run.Wallet().GetKeys(), 1);
    EXPECT_THAT(run.ready, Contains(BonusItem::DailyCheckIn));
}

TEST(Timers, AKeyOrVideosSpentOfflineWithTheClockSetBackAreDatedNoEarlierThanTheTimeKnown) {
    OnlinePhone phone;
    const DateTime truth = phone.clock.UtcNow();
    {
        const auto answer = phone.Answers();
        BonusRun run(phone);
        // One key, so that the purchase offline empties the wallet and starts the wait for a free
        // one.
        run.Wallet().SetKeys(1);
    }
    phone.clock.SetUtcNow(truth.AddDays(-2));
    phone.GoesOffline();
    {
        BonusRun run(phone);
        EXPECT_TRUE(run.shop.BuyForKeys(1));
        EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 3 * Hour);  // Offline play goes on as it did.
        for (int video = 0; video < 3; ++video) run.WatchVideo();
        EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 0);
    }
    // Ten minutes after the first launch by true time. Had the key and the videos been dated by
    // the clock that was two days behind, all these waits would be over by now.
    phone.clock.SetUtcNow(truth.AddSeconds(std::int64_t{10} * 60));
    phone.GoesOnline();
    const auto answer = phone.Answers();
    BonusRun run(phone);
    EXPECT_EQ(run.Wallet().GetKeys(), 0);
    // The minute allowed covers the three videos, which moved the offline run on by 18 seconds.
    EXPECT_NEAR(run.freeKeys.RemainingTimeInterval(), 3 * Hour - 10 * 60, 60);
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 0);
    EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour - 10 * 60, 60);
}

TEST(Timers, AServerFromBeforeTheGameWasBuiltIsNotBelieved) {
    OnlinePhone phone;
    {
        const auto answer = phone.Answers(*DateTime::FromIsoText("1999-01-01T00:00:00Z"));
        BonusRun run(phone);
        // The answer is turned down and the launch counts as one without a known time, but buying
        // still works and is dated by the device.
        EXPECT_FALSE(run.realTime.IsTimeValid());
        EXPECT_TRUE(run.shop.BuyForKeys(2));
    }
    phone.clock.Advance(10 * 60);
    const auto answer = phone.Answers();
    BonusRun run(phone);
    EXPECT_EQ(run.Wallet().GetKeys(), 0);
    // Exact, since the device's clock was right all along. A purchase dated 1999 would have had
    // its free key at once.
    EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 3 * Hour - 10 * 60);
}

TEST(CheckInBonus, ANewPlayerWhoseClockIsBehindTheServerWaitsItsWholeInterval) {
    OnlinePhone phone;
    const DateTime truth = phone.clock.UtcNow();
    phone.clock.SetUtcNow(truth.AddDays(-2));
    const auto answer = phone.Answers(truth);
    BonusRun run(phone);
    EXPECT_FALSE(run.bonuses.DailyCheckInTracker.IsReadyToCollect());
    // Were the first launch dated by the device, two days back, the 24 hours would seem long past
    // and the bonus would be ready at once.
    EXPECT_EQ(run.bonuses.DailyCheckInTracker.RemainingTimeInterval(), 24 * Hour);
}

TEST(Timers, ALaunchOfflineWithTheClockSetBackShortensNoWait) {
    OnlinePhone phone;
    {
        const auto answer = phone.Answers();
        BonusRun(phone).Wait(1);
    }
    phone.clock.Advance(24 * Hour);
    {
        const auto answer = phone.Answers();
        BonusRun run(phone);
        ASSERT_TRUE(run.bonuses.DailyCheckInTracker.IsReadyToCollect());
        run.Collect(BonusItem::DailyCheckIn);
        for (int video = 0; video < 3; ++video) run.WatchVideo();
        // Spends the 2 keys of a new game and the one just collected, so that the wait for a free
        // key starts too.
        EXPECT_TRUE(run.shop.BuyForKeys(3));
        // 65 and three videos at 2 each.
        EXPECT_EQ(run.Wallet().GetDiamonds(), 71);
    }
    const DateTime truth = phone.clock.UtcNow();
    phone.clock.SetUtcNow(truth.AddDays(-365));
    phone.GoesOffline();
    {
        BonusRun run(phone);
        EXPECT_FALSE(run.realTime.IsTimeValid());
        // The purchase now lies a year ahead of the device's clock. The wait is neither a year
        // longer nor over, but its full three hours, and runs down with play.
        EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 3 * Hour);
        run.Wait(60);
        EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 3 * Hour - 60);
    }
    phone.clock.SetUtcNow(truth.AddSeconds(std::int64_t{15} * 60));
    phone.GoesOnline();
    const auto answer = phone.Answers();
    BonusRun run(phone);
    // True time since the collect is what counts, 15 minutes. Adding the minute played offline on
    // top would fall outside the 20 seconds allowed.
    EXPECT_NEAR(run.bonuses.DailyCheckInTracker.RemainingTimeInterval(), 24 * Hour - 15 * 60, 20);
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 0);
    EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour - 15 * 60, 20);
    EXPECT_EQ(run.Wallet().GetKeys(), 0);
    EXPECT_NEAR(run.freeKeys.RemainingTimeInterval(), 3 * Hour - 15 * 60, 20);
    run.Wait(Hour);
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 3);
    // The hour frees the video slots, while the check-in, with most of its day to go, is not
    // announced.
    EXPECT_THAT(run.ready, Each(BonusItem::DailyAds));
}

TEST(Timers, AChangeOfTheDevicesDateDuringTheRunEarnsNothing) {
    OnlinePhone phone;
    const auto answer = phone.Answers();
    BonusRun run(phone);
    run.WatchVideo();
    EXPECT_TRUE(run.shop.BuyForKeys(2));
    // The shifts add up: the date goes 1, 2, 3 and 33 days ahead, then 27 and 392 days behind.
    for (const int days : {1, 1, 1, 30, -60, -365}) {
        run.clock.SetUtcNow(run.clock.UtcNow().AddDays(days));
        // Sends the game to the background and back with no time passing, so any change in the
        // waits could come only from the new date.
        run.Away(0);
        EXPECT_NEAR(run.bonuses.DailyCheckInTracker.RemainingTimeInterval(), 24 * Hour, 20) << days;
        EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 2) << days;
        EXPECT_NEAR(run.freeKeys.RemainingTimeInterval(), 3 * Hour, 20) << days;
    }
    EXPECT_EQ(run.Wallet().GetKeys(), 0);
    EXPECT_THAT(run.ready, IsEmpty());
}

TEST(VideoBonus, ASlotTakenAtATimeFromTheFutureIsFreeAnHourOfPlayLaterThoughTheGameIsLaunchedAgain) {
    OnlinePhone phone;
    const DateTime honest = phone.clock.UtcNow();
    phone.clock.Advance(24 * Hour);
    {
        const auto answer = phone.Answers();
        BonusRun(phone).WatchVideo();
    }
    phone.clock.SetUtcNow(honest);
    {
        const auto answer = phone.Answers();
        BonusRun run(phone);
        // An hour at most, not the 25 that the saved date would give against the honest time.
        EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour, 10);
        run.Wait(Hour / 2.0);
        run.WatchVideo();  // Saves, and so the time that the run has reached.
    }
    const auto answer = phone.Answers();
    BonusRun run(phone);
    // Both videos still hold their slots. The first has half an hour left, so the new launch did
    // not start its hour again.
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 1);
    EXPECT_NEAR(run.ads.RemainingTimeInterval(), Hour / 2.0, 20);
    // Past the end of the first slot, while the second, taken half an hour later, keeps its date.
    run.Wait(Hour / 2.0 + 20);
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 2);
    EXPECT_EQ(run.Saved().GetBonusData().AdsData().Dates().size(), 1);
}

TEST(ProgressionBonus, PaysEachStageOnceAndThenIsGone) {
    Phone phone;
    auto settings = EconomyRun::UsualBonuses();
    // Leaves the videos out, so that the badge follows the chapter bonus alone.
    settings.rewardedAds.numberOfAds = 0;
    struct Stage {
        int overall, left, diamondsAfter;
    };
    // Each stage is a launch of its own on the same phone, so the progress has to come from the
    // save. The overall numbers are running totals: 3 - 1 leaves 2 for the second stage and 6 - 3
    // leaves 3 for the third. The stages pay 5, 10 and 20.
    for (const Stage stage : {Stage{1, 1, 70}, Stage{3, 2, 80}, Stage{6, 3, 100}}) {
        BonusRun run(phone, settings);
        std::vector<bool> badges;
        run.bonuses.OnDisplayBadgeChanged = [&] { badges.push_back(run.bonuses.NeedsToDisplayBadge()); };
        EXPECT_EQ(run.chapters.ItemsOverall(), stage.overall);
        EXPECT_EQ(run.chapters.ItemsLeft(), stage.left);

        run.Collect(BonusItem::CompleteChapter);
        // More steps than any stage needs. The surplus is not carried over, or the next stage
        // would begin with fewer left.
        for (int i = 0; i < 5; ++i) run.chapters.TrackProgress();
        run.Collect(BonusItem::CompleteChapter);
        run.Collect(BonusItem::CompleteChapter);
        EXPECT_THAT(run.completions, ElementsAre(false, true, false));
        // One entry for each of the three collects and one for the stage being reached, which
        // alone turns the badge on.
        EXPECT_THAT(badges, ElementsAre(false, true, false, false));
        EXPECT_EQ(run.Wallet().GetDiamonds(), stage.diamondsAfter);
    }
    EXPECT_FALSE(BonusRun(phone).chapters.IsActive());
}

TEST(Bonuses, StayCollectableWhenTheSettingsAreLoweredUnderASavedGame) {
    Phone phone;
    {
        BonusRun run(phone);
        for (int i = 0; i < 3; ++i) run.WatchVideo();
        // Written straight into the saved game, without playing the chapters.
        run.Saved().GetBonusData().CompleteChapterData().SetProgression(2, 2);
    }
    auto settings = EconomyRun::UsualBonuses();
    settings.rewardedAds.numberOfAds = 1;
    settings.completeChapter.reachProgression = {1, 2, 3};
    BonusRun run(phone, settings);

    EXPECT_EQ(run.chapters.ItemsLeft(), 0);
    EXPECT_TRUE(run.chapters.IsReadyToCollect());
    // Three dates are saved against a limit of one, and the count stops at 0 instead of going to
    // -2. Once they have run out it is 1, the new limit, not 3.
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 0);
    run.Wait(Hour);
    EXPECT_EQ(run.ads.NumberOfAdsAvailable(), 1);
}

}  // namespace
}  // namespace dogear
