/*
 * Plays the lobby's Bonuses and Profile tabs through taps and checks what they pay, show and
 * remember. A typical test leaves a story for the lobby, opens a tab and lets time pass, either on
 * screen with Wait or outside the game with Away, because a bonus must come due both ways. Results
 * are read from the screen and from the wallet or the services behind it. In the plain one-line
 * story used by most tests, the player starts with 65 diamonds and 2 keys.
 */
#include "game/lobby/lobby_game.h"
#include "lobby/bonus/bonus_table_cell.h"
#include "lobby/profile/switch_control.h"
#include "pilot/commands.h"
#include "support/start_time.h"
#include "support/time_server.h"
#include "widgets/icons.h"

namespace dogear {
namespace {

using testing::ElementsAre;

/// The tests of these settings.
const ShowsSettings shown{
    {"bonuses", "BonusTab.VideosPayUntilTheSlotsAreUsedUpAndOneComesFree"},
    {"bonuses", "BonusTab.TheCheckInComesDueOnScreenOrWhileAway"},
    {"bonuses", "BonusTab.ProgressionsAreCollectedStageByStageUntilNoneIsLeft"},
    {"links", "Profile.OpensTheThreeLinks"},
};

// Watches to the end: 5.5 seconds outlast the countdown, after which the close button no longer
// asks whether to give up the reward. The last wait lets the lobby come back before the caller
// looks at it.
void WatchAd(Game& game) {
    game.Tap("Watch Ad");
    game.Wait(5.5);
    game.Tap("advertCloseButton");
    game.Wait(2);
}

bool ShowsBadge(Game& game) {
    return FindActive<Element>(
               game, [](const Element& element) { return element.Name() == "bonusNotificationBadge"; }) != nullptr;
}

// Accepts whichever active switch is on, so it speaks for the notification switch as long as the
// page shows no other.
bool IsSwitchOn(Game& game) {
    return FindActive<SwitchControl>(game, std::mem_fn(&SwitchControl::IsOn)) != nullptr;
}

TEST(BonusTab, VideosPayUntilTheSlotsAreUsedUpAndOneComesFree) {
    Game game{Story({Line("Fog")})};
    LeaveToGallery(game);
    game.Tap("Bonuses");
    EXPECT_TRUE(game.Shows("Daily ad\n3/3"));
    EXPECT_FALSE(game.Shows("Unable to verify time"));
    EXPECT_TRUE(ShowsBadge(game));
    for (int video = 0; video < 3; ++video) WatchAd(game);
    // Each video pays 2 diamonds: 65 + 3 * 2 = 71.
    EXPECT_TRUE(game.Shows("71"));
    EXPECT_TRUE(game.Shows("Daily ad\n0/3"));
    EXPECT_FALSE(game.CanTap("Watch Ad"));
    EXPECT_FALSE(ShowsBadge(game));

    // Comes back three seconds before the slot is free. The four seconds on screen then cross that
    // moment with the tab open, so the cell must refresh by itself.
    game.Away(game.Services().GetBonusService().RewardedAdsTracker.RemainingTimeInterval() - 3);
    EXPECT_FALSE(game.CanTap("Watch Ad"));
    game.Wait(4);
    EXPECT_TRUE(game.Shows("Daily ad\n1/3"));
    EXPECT_TRUE(game.CanTap("Watch Ad"));
    EXPECT_TRUE(ShowsBadge(game));
}

TEST(BonusTab, TheBundledDailyVideosComeBackADayAfterTheyAreWatched) {
    Game game{TestContent{}};
    LeaveToGallery(game);
    game.Tap("Bonuses");
    WatchAd(game);
    EXPECT_TRUE(game.Shows("Daily ad\n2/3"));
    const auto& videos = game.Services().GetBonusService().RewardedAdsTracker;
    EXPECT_EQ(videos.NumberOfAdsAvailable(), 2);
    // One hour short of a day the slot is still taken, and the next hour completes the 24. The
    // second on screen after that gives the label time to follow the tracker.
    game.Away(23 * 3600);
    EXPECT_EQ(videos.NumberOfAdsAvailable(), 2);
    game.Away(3600);
    game.Wait(1);
    EXPECT_EQ(videos.NumberOfAdsAvailable(), 3);
    EXPECT_TRUE(game.Shows("Daily ad\n3/3"));
}

TEST(BonusTab, AVideoClosedEarlySaysThatItUsesUpItsSlotAllTheSame) {
    Game game{Story({Line("Fog")})};
    LeaveToGallery(game);
    game.Tap("Bonuses");
    // The advert runs its countdown whatever the player does, so she is no patient player here.
    ASSERT_TRUE(game.TryTap("Watch Ad"));
    // Two seconds fall within the countdown, so the close button brings up the question instead of
    // the reward.
    game.Wait(2);
    ASSERT_TRUE(game.TryTap("advertCloseButton"));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("You will lose your reward, and the video still counts as one of today’s."));
    game.Tap("advertGiveUpButton");
    // Nothing was paid, yet the slot is gone: 65 diamonds as at the start, and 2 of 3 videos left.
    EXPECT_EQ(game.Diamonds(), 65);
    EXPECT_TRUE(game.Shows("Daily ad\n2/3"));
}

TEST(BonusTab, TheCheckInComesDueOnScreenOrWhileAway) {
    Game game{Story({Line("Fog")})};
    LeaveToGallery(game);
    game.Tap("Bonuses");
    // Returns 30 seconds before the day is over, and the 31 seconds on screen pass the mark. The
    // second check-in below comes due entirely while away.
    game.Away(86'400 - 30);
    EXPECT_FALSE(game.CanTap("Collect"));
    game.Wait(31);
    game.Tap("Collect");
    EXPECT_EQ(game.Keys(), 3);
    EXPECT_FALSE(game.CanTap("Collect"));

    game.Away(86'400);
    game.Tap("Collect");
    EXPECT_EQ(game.Keys(), 4);
}

TEST(BonusTab, SettingTheDevicesDateDuringTheRunBringsTheCheckInNoSooner) {
    const TimeServer server;
    const auto answer = server.Answer(StartTime());
    Game game{Story({Line("Fog")}), {}, {.timeServer = server.Address()}};
    LeaveToGallery(game);
    game.Tap("Bonuses");
    // Days, handed to the command as seconds: 1 becomes 86400 and -365 becomes -31536000. The last
    // one sets the date far back, which must not help either.
    for (const int days : {1, 1, 1, 1, -365}) {
        RunCommand(game, fmt::format("clock {}", days * 86'400));
        // Leaves and returns with no time passing, which gives the game a chance to look at the
        // changed date.
        game.Away(0);
        EXPECT_FALSE(game.CanTap("Collect")) << days;
    }
    EXPECT_EQ(game.Keys(), 2);
    // A day that really passes still counts, so the jumps have neither brought the check-in
    // forward nor put it off.
    game.Away(86'400);
    game.Tap("Collect");
    EXPECT_EQ(game.Keys(), 3);
}

TEST(BonusTab, ProgressionsAreCollectedStageByStageUntilNoneIsLeft) {
    Game game{PricedFerry(1, 1)};
    game.Continue();
    game.Tap("closeButton");
    game.Tap("Bonuses");
    EXPECT_TRUE(game.Shows("Complete\n1 chapter"));
    game.Tap("Collect");
    EXPECT_EQ(game.Diamonds(), 70);
    // The chapter already read counts towards the next stage too, so 3 chapters need only 2 more.
    EXPECT_TRUE(game.Shows("Complete\n3 chapters"));
    EXPECT_TRUE(game.Shows("2 more"));

    for (const char* title : {"Purchase\n1 outfit", "Purchase\n3 outfits"}) {
        // Fetched again in each round, so that no reference is kept across the Relaunch below.
        // Progress is fed to the tracker directly, without buying outfits in a story.
        auto& outfits = game.Services().GetBonusService().PurchaseOutfitTracker;
        while (outfits.ItemsLeft() > 0) outfits.TrackProgress();
        game.Relaunch();
        game.Tap("Bonuses");
        EXPECT_TRUE(game.Shows(title));
        game.Tap("Collect");
        EXPECT_FALSE(game.Shows(title));
    }
    // Both stages have paid, so no outfit bonus is left and its picture must be gone from the list
    // as well.
    EXPECT_EQ(game.Keys(), 5);
    EXPECT_THAT(game.Pictures(), testing::Not(testing::Contains("bonus-outfits.png")));
}

TEST(BonusTab, AnOutfitThatWasBoughtInAStoryCanBeCollected) {
    // Here the purchase is made in the story itself, which checks that the dressing screen reports
    // it to the tracker.
    Game game{Story({"{id: dress, type: Dressing, clothesData: [gown]}", Line("Fog")})};
    game.Tap("paidApplyButton");
    LeaveToGallery(game);
    game.Tap("Bonuses");
    EXPECT_TRUE(game.Shows("Purchase\n1 outfit"));

    game.Tap("Collect");
    EXPECT_EQ(game.Keys(), 3);
    EXPECT_TRUE(game.Shows("Purchase\n3 outfits"));
    EXPECT_TRUE(game.Shows("2 more"));
}

TEST(BonusTab, EachBonusShowsTheCurrencyThatItPays) {
    Game game{Story({Line("Fog")})};
    LeaveToGallery(game);
    game.Tap("Bonuses");
    // Finds the bonus's cell and, within it, the first active image that is a key or a diamond. A
    // missing cell or icon gives "none", so the comparison fails with a readable word instead of a
    // null pointer.
    const auto currencyOf = [&game](BonusItem item) {
        const auto* cell = FindActive<BonusTableCell>(
            game, [item](const BonusTableCell& found) { return found.GetBonusItem() == item; });
        const auto* icon =
            cell ? FindActive<Image>(*cell,
                                     [](const Image& image) {
                                         return image.GetSprite() == Icons::Key || image.GetSprite() == Icons::Diamond;
                                     })
                 : nullptr;
        return icon ? icon->GetSprite().path : "none";
    };
    EXPECT_EQ(currencyOf(BonusItem::DailyAds), Icons::Diamond.path);
    EXPECT_EQ(currencyOf(BonusItem::DailyCheckIn), Icons::Key.path);
    EXPECT_EQ(currencyOf(BonusItem::CompleteChapter), Icons::Diamond.path);
    EXPECT_EQ(currencyOf(BonusItem::PurchaseOutfit), Icons::Key.path);
}

TEST(Profile, TheNotificationSwitchNeedsTheDevicesPermission) {
    Game game{Story({Line("Fog")})};
    LeaveToGallery(game);
    game.Tap("Profile");
    // The switch starts on, so the first tap turns it off and the second on again. The service
    // must agree with the screen each time.
    for (const bool expected : {false, true}) {
        game.Tap("notificationSwitch");
        EXPECT_EQ(IsSwitchOn(game), expected);
        EXPECT_EQ(game.Services().localNotificationService.IsNotificationsOn(), expected);
    }

    // The permission changes outside the game, which takes notice when the player comes back. A
    // tap without permission leads to the message and leaves the switch off.
    game.SetNotificationPermission(false);
    game.Away(10);
    game.Tap("notificationSwitch");
    EXPECT_TRUE(game.Shows("Please enable Notifications via the Settings of your device."));
    game.Tap("OK");
    EXPECT_FALSE(IsSwitchOn(game));

    // Once the permission is back, the switch is on again without another tap.
    game.SetNotificationPermission(true);
    game.Away(10);
    EXPECT_TRUE(IsSwitchOn(game));
}

TEST(Profile, OpensTheThreeLinks) {
    Game game{Story({Line("Fog")})};
    LeaveToGallery(game);
    for (const char* target : {"Profile", "Contact support", "Terms of use", "Privacy policy"}) game.Tap(target);
    std::vector<std::string> links;
    for (const auto& event : game.TakeEvents()) {
        // An opened link is recorded as an event, so the list keeps the order of the taps.
        if (event["kind"] == "link") links.push_back(event["url"]);
    }
    EXPECT_THAT(links,
                ElementsAre("mailto:help@example.org", "https://example.org/terms", "https://example.org/privacy"));
}

}  // namespace
}  // namespace dogear
