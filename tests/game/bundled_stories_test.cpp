#include <sys/wait.h>

#include <cstdlib>

#include "monkey/patient_player.h"
#include "pilot/commands.h"
#include "support/ferry_folder.h"
#include "support/game.h"

namespace dogear {
namespace {

using namespace testing;
using Route = PatientPlayer::Route;

/// The exit code of the real `dogear --check`, and what it printed.
std::pair<int, std::string> RunCheck(const std::string& arguments) {
    const TempFolder temp;
    const std::string output = temp.Path() / "output";
    const int status =
        std::system(("'" DOGEAR_BUILD_DIR "/dogear' --check " + arguments + " >'" + output + "' 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, temp.Read("output")};
}

TEST(BundledStories, PassTheCheckThatAMistakeFails) {
    // A writer sees that it read them all.
    EXPECT_THAT(RunCheck(""), Pair(0, MatchesRegex("2 stories, 5 chapters, [0-9]+ nodes: no mistakes\n")));

    const FerryFolder ferry;
    ferry.Replace(FerryFolder::QuayFile, "output: leave", "output: nowhere");
    EXPECT_THAT(RunCheck("--content '" + ferry.Path().string() + "'"), Pair(1, HasSubstr("quay.yaml:10: ")));
}

TEST(BundledStories, TheStartStoryAsksForConsentBeforeItsFirstLine) {
    Game game{TestContent{}};
    for (int taps = 0; !game.CanTap("I understand"); ++taps) {
        ASSERT_LT(taps, 20) << "No warning at " << PlaceOf(game);
        if (!game.TryTap("continueButton")) game.Wait(1);
    }
    std::vector<std::string> levels;
    for (const auto& level : game.Analytics("level_start")) levels.push_back(level["level_name"]);
    EXPECT_THAT(levels, ElementsAre("adult_content_consent"));
}

struct Reading {
    std::string storyId;
    Route route;
    std::string name;
};

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.name;
}

struct BundledStory : TestWithParam<Reading> {
    static constexpr Wallet Rich{.keys = 10, .diamonds = 1000};

    void Follow(std::string (PatientPlayer::*advice)(), const std::function<bool()>& isThere) {
        for (int commands = 0; !isThere(); ++commands) {
            ASSERT_LT(commands, 5000) << "Stuck at " << PlaceOf(game);
            RunCommand(game, (player.*advice)());
            // A picture that can't be read is logged when it is first drawn.
            const std::vector<std::string> pictures = game.Pictures();
            const size_t known = drawn.size();
            drawn.insert(pictures.begin(), pictures.end());
            if (drawn.size() > known) game.Draw();
        }
    }

    /// By its poster in the gallery.
    void OpenDetails(const StoryDetailsData& story) {
        Follow(&PatientPlayer::Leave, [this] { return IsInLobby(game); });
        game.Settle();
        game.Drag({100, 300}, {100, 100}, 0.5);
        game.Settle();
        game.Tap(story.Title());
    }

    // The free route needs no more than a new player has, and the keys that the chapters give.
    Game game{{}, GetParam().route == Route::Premium ? Rich : Wallet(), {.game = {.size = PixelSize{270, 540}}}};
    PatientPlayer player{game, GetParam().route};
    std::set<std::string> drawn;
};

TEST_P(BundledStory, IsReadToTheEndOfItsLastReleasedChapter) {
    const StoryDetailsData& story = *game.Services().galleryContentData.GetStoryDetails(GetParam().storyId);
    if (!PlaceOf(game).starts_with(story.Id())) OpenDetails(story);

    const StoryProgressData& progress = game.Progress(story.Id());
    for (const StoryDetailsChapterData& chapter : story.Chapters()) {
        if (!chapter.IsReleased()) continue;
        ASSERT_NO_FATAL_FAILURE(
            Follow(&PatientPlayer::ReadOn, [&] { return progress.GetChapterId() == chapter.Id(); }));
    }
    Follow(&PatientPlayer::ReadOn, [&] { return progress.GetCurrentChapterRead(); });
    game.Settle();

    EXPECT_EQ(game.SceneName(), "LobbyScene");
    EXPECT_THAT(game.Logged("warning"), IsEmpty());
    std::set<std::string> spentOn;
    for (const auto& event : game.Analytics("hard_currency")) {
        if (event["value"] < 0) spentOn.insert(event["category"]);
    }
    const std::set<std::string> everything{"buy_clothes", "level_option"};
    EXPECT_EQ(spentOn, GetParam().route == Route::Premium ? everything : std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(, BundledStory,
                         Values(Reading{"second-night", Route::Free, "SecondNightFree"},
                                Reading{"second-night", Route::Premium, "SecondNightPremium"},
                                Reading{"lemon-weather", Route::Free, "LemonWeatherFree"},
                                Reading{"lemon-weather", Route::Premium, "LemonWeatherPremium"}));

}  // namespace
}  // namespace dogear
