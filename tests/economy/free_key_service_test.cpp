/*
 * Checks the wait for a free key: spending the last key starts three hours, at the end of which
 * one key enters the wallet. A Phone holds the preferences and the clock, and each EconomyRun is
 * one launch on it, so a second run on the same phone reads what the first one left. Tests move
 * time through the run while the game is open, and through the phone's clock while it is closed.
 */
#include <gmock/gmock.h>

#include "support/economy_run.h"
#include "support/time_server.h"

namespace dogear {
namespace {

using namespace testing;

TEST(FreeKey, ComesThreeHoursAfterTheLastIsSpent) {
    Phone phone;
    EconomyRun run(phone);
    run.Choose("ferry").SetChapterId("two");
    MockFunction<void(int)> started;
    EXPECT_CALL(started, Call(3 * Hour));
    const auto subscription = run.freeKeys.OnStart.Subscribe(started.AsStdFunction());

    // The wallet starts with two keys, so three are refused and two empty it. The mock accepts
    // exactly one call, so the refusal must not start a wait.
    EXPECT_FALSE(run.shop.BuyForKeys(3));
    EXPECT_TRUE(run.shop.BuyForKeys(2));
    EXPECT_THAT(run.Scheduled(), Contains("200 A key at 2030-01-31T15:00:00Z"));
    // Half a second is left, and it still counts as 1 rather than 0 while the key hasn't come.
    run.Wait(3 * Hour - 0.5);
    EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 1);
    EXPECT_EQ(run.Wallet().GetKeys(), 0);

    // Ten hours have room for three more waits, but a wallet that holds a key starts none, so
    // there is one key and one event.
    run.Wait(10 * Hour);
    EXPECT_EQ(run.Wallet().GetKeys(), 1);
    // An assertion that ends the test, because the lines below index the first event.
    ASSERT_EQ(run.events.size(), 1);
    EXPECT_EQ(run.events[0].name, "key_currency");
    EXPECT_EQ(run.events[0].data, nlohmann::json::parse(R"({"category": "bonus", "item_id": "free_key", "value": 1,
        "story_name": "ferry", "chapter_name": "two", "chapter_number": 2, "key_balance": 1, "hard_balance": 65,
        "client_time": "2030-01-31 15:00:00", "client_uxtimestamp": "1896102000"})"));
}

TEST(FreeKey, CountsTimeInTheBackgroundAndBetweenRunsExactlyOnce) {
    Phone phone;
    {
        EconomyRun run(phone);
        run.shop.BuyForKeys(2);
        run.Wait(1);
        run.clock.Advance(Hour - 1);  // Asleep, with no frame before the focus goes.
        run.Away(Hour);
        // This makes 1 + 3599 + 3600 + 3590 = 10,790 of the 10,800 seconds. A stretch counted
        // twice would have brought the key by now, and one left out would show as more than 5
        // seconds in the next run.
        run.Wait(Hour - 10);
        EXPECT_EQ(run.Wallet().GetKeys(), 0);
    }
    // The first run has ended with its block, so these five seconds pass with no game alive to
    // count them.
    phone.clock.Advance(5);
    {
        EconomyRun run(phone);
        EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 5);
        run.Wait(5);
        EXPECT_TRUE(run.shop.BuyForKeys(1));
        // The key just bought with was the last, so a new wait starts here and ends wholly in the
        // background.
        run.Away(3 * Hour);
        EXPECT_TRUE(run.shop.BuyForKeys(1));
    }
    // Thirty hours would hold ten waits, yet the launch gives a single key, since the wait doesn't
    // go on once the wallet has one.
    phone.clock.Advance(30 * Hour);
    EconomyRun run(phone);
    run.Wait(1);
    EXPECT_EQ(run.Wallet().GetKeys(), 1);
    EXPECT_THAT(run.Scheduled(), ElementsAre(StartsWith("100")));
    EXPECT_THAT(run.shownNotifications, IsEmpty());
}

TEST(FreeKey, KeysFromElsewhereDropTheWaitAndAnotherZeroRestartsIt) {
    Phone phone;
    EconomyRun run(phone);
    MockFunction<void()> stopped;
    EXPECT_CALL(stopped, Call());
    const auto subscription = run.freeKeys.OnForceStop.Subscribe(stopped.AsStdFunction());

    run.shop.BuyForKeys(2);
    run.Wait(2 * Hour);
    // A purchase for nothing leaves the wallet at zero once more, which dates the wait anew: from
    // 14:00 it is due at 17:00, not 15:00.
    run.shop.BuyForKeys(0);
    run.Wait(2 * Hour);
    EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), Hour);
    EXPECT_THAT(run.Scheduled(), ElementsAre("200 A key at 2030-01-31T17:00:00Z", StartsWith("100")));

    // The first two keys end the wait. The third finds none to end, so OnForceStop is still called
    // only once.
    run.Wallet().AddKeyCurrency(2);
    run.Wallet().AddKeyCurrency(1);
    EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 0);
    EXPECT_THAT(run.Scheduled(), ElementsAre(StartsWith("100")));
    run.Away(5 * Hour);
    EXPECT_EQ(run.Wallet().GetKeys(), 3);
}

TEST(FreeKey, ABonusWorthNoKeysLeavesTheWaitAlone) {
    Phone phone;
    auto settings = EconomyRun::UsualBonuses();
    settings.dailyCheckIn.rewardValue = 0;
    EconomyRun run(phone, settings);
    run.shop.BuyForKeys(2);
    run.Wait(2 * Hour);

    // Adds zero keys to an empty wallet. Unlike the purchase for zero keys above, this neither
    // restarts the wait nor stops it, and the key is still due at 15:00.
    run.bonuses.Collect(BonusItem::DailyCheckIn, [](bool) {});
    EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), Hour);
    EXPECT_THAT(run.Scheduled(), ElementsAre("200 A key at 2030-01-31T15:00:00Z", StartsWith("100")));
    run.Wait(Hour);
    EXPECT_EQ(run.Wallet().GetKeys(), 1);
}

TEST(FreeKey, AnEmptyWalletWithoutADateWaitsFromTheLaunch) {
    Phone phone;
    {
        // Empties the wallet through the user data alone, with no EconomyRun there to date the
        // wait.
        UserDataService saved(phone.preferences, phone.clock);
        saved.LoadUserData();
        saved.GetUserData().GetWalledData().SetKeys(0);
    }
    phone.clock.Advance(Hour);
    EconomyRun run(phone);
    // The hour before the launch doesn't count, as nothing says when the last key went.
    EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 3 * Hour);
    EXPECT_THAT(run.Scheduled(), ElementsAre(StartsWith("100")));
}

TEST(FreeKey, GoesByTheNetworksTimeSoAClockSetForwardBringsItNoSooner) {
    // Noon is 1,896,091,200 in Unix seconds. The server's count is 2,208,988,800 higher, which is
    // the time from 1900 to 1970.
    constexpr std::uint32_t Noon = 4'105'080'000;  // 2030-01-31T12:00:00Z, in the server's count.
    Phone phone;
    // The run is a temporary that ends with this statement, so the wait begins at noon and the
    // game is closed at once.
    EconomyRun(phone).shop.BuyForKeys(2);  // By the phone's clock, which is right until now.

    phone.clock.Advance(3 * Hour);  // The player sets it forward.
    const TimeServer server;
    phone.timeServer = server.Address();
    // The phone claims that all three hours have passed, the server only 60 seconds, and the
    // remaining time must follow the server.
    const auto answer = server.Answer(Noon + 60, 0);
    EconomyRun run(phone);
    EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 3 * Hour - 60);
    EXPECT_EQ(run.Wallet().GetKeys(), 0);
}

TEST(FreeKey, AWaitDatedAheadByAnOlderGameGoesOnFromItsFirstLaunchOnlineAndDoesNotBeginAgain) {
    // An older game kept no latest time: with the clock set forward, it dated the last key spent three hours ahead.
    Phone phone;
    const DateTime truth = phone.clock.UtcNow();
    phone.clock.Advance(3 * Hour);
    {
        UserDataService saved(phone.preferences, phone.clock);
        saved.LoadUserData();
        saved.GetUserData().GetWalledData().SetKeys(0);
        saved.GetUserData().FreeKeyData().SetDate(phone.clock.UtcNow());
    }
    // The record is edited as text only after the service that wrote it is gone.
    auto text = nlohmann::json::parse(phone.preferences.GetString(UserDataService::UserDataKey));
    text.erase("latestKnownTime");
    phone.preferences.SetString(UserDataService::UserDataKey, text.dump());

    // Back at noon, the saved date of 15:00 lies three hours in the future.
    phone.clock.SetUtcNow(truth);
    const TimeServer server;
    phone.timeServer = server.Address();
    {
        const auto answer = server.Answer(phone.clock.UtcNow());
        EconomyRun run(phone);
        // Three hours and not six: the time by which the date is ahead isn't added to the wait.
        EXPECT_EQ(run.freeKeys.RemainingTimeInterval(), 3 * Hour);
        run.Wait(Hour);
    }
    const auto answer = server.Answer(phone.clock.UtcNow());
    EconomyRun run(phone);
    // Two hours and not three: the first launch online settled when the wait began, and this one
    // keeps to that. The tolerance of 2 seconds is made up for by the longer wait below.
    EXPECT_NEAR(run.freeKeys.RemainingTimeInterval(), 2 * Hour, 2);
    run.Wait(2 * Hour + 2);
    EXPECT_EQ(run.Wallet().GetKeys(), 1);
}

}  // namespace
}  // namespace dogear
