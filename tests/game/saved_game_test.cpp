#include <fmt/core.h>

#include "game/lobby/lobby_game.h"
#include "host/storage/files.h"
#include "userdata/user_data_json.h"

namespace dogear {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

json SavedText(Game& game) {
    game.FlushPreferences();
    return json::parse(Files::Read(game.DataPath() / "prefs" / "UserDataKey"));
}

std::vector<std::string> IdsOf(const json& saved) {
    std::vector<std::string> ids;
    for (const auto& story : saved["storiesInProgress"]) ids.push_back(story["storyId"]);
    return ids;
}

std::vector<std::string> SavedStoryIds(Game& game) {
    return IdsOf(SavedText(game));
}

std::vector<std::string> SavedStoryIdsIn(const TempFolder& data) {
    return IdsOf(json::parse(data.Read("prefs/UserDataKey")));
}

TEST(SavedGame, GrowsWithWhatThePlayerDidAndNotWithTheCatalogue) {
    constexpr int ComingSoon = 10'000;
    TestContent content = Story({Line("Fog"), Line("Rain")});
    std::string catalogue = content.folder->Read("catalogue.yaml");
    for (int story = 0; story < ComingSoon; ++story) {
        catalogue += fmt::format(
            "  - {{id: soon-{0}, title: Soon {0}, releaseType: ComingSoon, chapters: [{{id: one}}]}}\n", story);
    }
    content.folder->Write("catalogue.yaml", catalogue);

    Game game{content};
    LeaveToGallery(game);
    EXPECT_THAT(SavedStoryIds(game), ElementsAre("ferry"));

    // Left out, they are still there for the gallery, and a story that the player opens is saved from then on.
    game.Relaunch();
    EXPECT_TRUE(game.Saved().IsContainsStory(fmt::format("soon-{}", ComingSoon - 1)));
    ScrollToTheList(game);
    game.Tap("Letters");
    game.Tap("playButtonNormal");
    EXPECT_THAT(SavedStoryIds(game), ElementsAre("ferry", "letters"));
}

// She quits on the first loading screen, before the start story has opened. The save names that story as the one
// being played but, its progress being new, holds none for it: the launch gives it back from the catalogue.
TEST(SavedGame, ANewPlayerWhoQuitsOnTheFirstLoadingScreenComesBackToTheStartStoryAndItsReminder) {
    const TestContent content = Story({Line("Fog"), Line("Rain")});
    const TempFolder data;
    {
        Pilot first({.game = {.assetsFolder = DOGEAR_BUILD_DIR "/assets",
                              .contentFolder = content.Path(),
                              .dataFolder = data.Path()}});
        first.Wait(2.7);
        ASSERT_EQ(first.SceneName(), "LoadingScene");
    }
    EXPECT_THAT(SavedStoryIdsIn(data), IsEmpty());

    Game game{content, {}, {.game = {.dataFolder = data.Path()}}};
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_TRUE(game.Shows("Fog"));
    std::vector<std::string> reminders;
    for (const auto& event : game.TakeEvents()) {
        if (event["kind"] == "notification" && event["id"] == 100) reminders.push_back(event["title"]);
    }
    EXPECT_THAT(reminders, ElementsAre("Your story is waiting"));
}

/// A save from before the stories that were never opened were left out: the player has read the start story up to
/// its first choice, and the lobby has listed the other three.
constexpr const char* EveryStoryListed = DOGEAR_TESTS_DIR "/game/saves/every-story-listed.json";

TEST(SavedGame, OneThatHoldsEveryListedStoryReadsBackToTheSameGame) {
    const std::string text = Files::Read(EveryStoryListed);
    const json old = json::parse(text);
    const TempFolder data;
    data.Write("prefs/UserDataKey", text);
    PilotOptions options;
    options.game.dataFolder = data.Path();

    Game game{TestContent{}, {}, options};
    EXPECT_TRUE(game.Shows("Show him my card"));
    EXPECT_THAT(game.Saved().Bookmarks(), ElementsAre("second-night"));
    for (const auto& story : old["storiesInProgress"]) {
        const StoryProgressData* progress = game.Saved().GetStoryProgress(story["storyId"].get<std::string>());
        ASSERT_NE(progress, nullptr) << story["storyId"];
        EXPECT_EQ(json::parse(WriteStoryProgress(*progress)), story);
    }

    // Those as new are written no more; all else is written as it was.
    const json saved = SavedText(game);
    EXPECT_THAT(SavedStoryIds(game), ElementsAre("second-night"));
    EXPECT_EQ(saved["storiesInProgress"][0], old["storiesInProgress"][0]);
    json unchanged = old;
    unchanged["storiesInProgress"] = saved["storiesInProgress"];
    unchanged["generalData"]["sessionNumber"] = saved["generalData"]["sessionNumber"];
    unchanged["latestKnownTime"] = saved["latestKnownTime"];  // Which an older save lacks.
    EXPECT_EQ(saved, unchanged);

    LeaveToGallery(game);
    EXPECT_TRUE(game.Shows("Continue Playing"));
    EXPECT_THAT(SavedStoryIds(game), ElementsAre("second-night"));
}

}  // namespace
}  // namespace dogear
