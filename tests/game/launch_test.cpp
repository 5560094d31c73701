/*
 * Starts, restarts and relaunches a game and checks where it ends up: in the story, in the lobby,
 * or stopped behind a message box. Several tests spoil the content, the preferences or the
 * progress on disk between two launches, and those that expect a stop then repair the damage to
 * see that the game comes up again. The helpers read the outcome from the events a launch has left
 * behind, so a test that looks at a second launch must first take the events of the one before.
 */
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include "support/game.h"

namespace dogear {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Joins a step's name and its first_start flag into one string, so that a single comparison checks
// names, order and flags: a flagged step reads "01_application_load first", an unflagged one just
// "01_application_load".
std::vector<std::string> FunnelOf(const Game& game) {
    std::vector<std::string> steps;
    for (const auto& step : game.Analytics("technical")) {
        steps.push_back(step["step_name"].get<std::string>() + (step["first_start"] ? " first" : ""));
    }
    return steps;
}

/// The text of the one message box among a launch's events. The box waits for the player, and a game that is stopped
/// meanwhile must already have logged why it can't start: `reason` is in an error before the box.
std::string TheMessageBox(const std::vector<nlohmann::json>& events, const std::string& reason) {
    // Events differ in their fields, and reading a missing key of a const json object with [] is
    // undefined. value() gives the default instead, so an event without a kind is passed over.
    const auto isBox = [](const nlohmann::json& event) { return event.value("kind", "") == "messageBox"; };
    EXPECT_EQ(std::ranges::count_if(events, isBox), 1);
    const auto box = std::ranges::find_if(events, isBox);
    // Without a box there is nothing to dereference. The count above has already failed the test,
    // so the empty text only lets it run on.
    if (box == events.end()) return {};
    EXPECT_EQ((*box)["title"], "Dogear cannot start");
    // The search ends at the box, so an error that is logged only after it opened does not count.
    EXPECT_TRUE(std::any_of(events.begin(), box,
                            [&reason](const nlohmann::json& event) {
                                return event.value("kind", "") == "log" && event.value("level", "") == "error" &&
                                       event.value("text", "").find(reason) != std::string::npos;
                            }))
        << "The log did not say '" << reason << "' before the box opened.";
    return (*box)["text"];
}

/// The same, of a game that failed to restart.
std::string TheMessageBox(Game& game, const std::string& reason) {
    std::ignore = game.TakeErrors();
    return TheMessageBox(game.TakeEvents(), reason);
}

/// The words that a shell makes of a command line typed as it is written.
std::vector<std::string> AsAShellReads(const std::string& command) {
    // The shell itself does the splitting and unquoting: "set --" turns the command into
    // positional parameters, and printf ends each with a zero byte. Spaces and line breaks inside
    // a word therefore survive. If popen fails the pointer is null, the loop doesn't run and the
    // result is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> shell(popen(("set -- " + command + "; printf '%s\\0' \"$@\"").c_str(), "r"),
                                                pclose);
    std::vector<std::string> words;
    std::string word;
    for (int c = 0; shell && (c = std::fgetc(shell.get())) != EOF;) {
        if (c != 0) {
            word += static_cast<char>(c);
        } else {
            // A zero byte ends a word. The exchange hands it over and leaves an empty string for
            // the next, so an empty argument is kept as a word of its own.
            words.push_back(std::exchange(word, {}));
        }
    }
    return words;
}

TEST(Launch, ANewPlayerGoesStraightIntoTheStartStory) {
    Game game{Story({Line("Fog")})};
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_TRUE(game.Shows("Fog"));
    EXPECT_THAT(FunnelOf(game), ElementsAre("01_application_load first", "02_integration_complete first",
                                            "03_main_screen_display first"));
    EXPECT_EQ(game.Saved().GetGeneralData().SessionNumber(), 1);
}

TEST(Launch, AStartThatMustStopSaysWhyInAMessageBox) {
    namespace fs = std::filesystem;
    Game game{Story({Line("Fog")})};
    const fs::path prefs = game.DataPath() / "prefs";
    const auto spoilings = {
        std::pair<std::function<void()>, std::string>{[&] {
                                                          // Opening a FIFO for reading normally blocks until
                                                          // something writes to it, so a launch that simply
                                                          // opened this one would hang instead of failing.
                                                          fs::create_directories(prefs);
                                                          mkfifo((prefs / "UserDataKey").c_str(), 0600);
                                                      },
                                                      "UserDataKey': It is not a regular file."},
        {[&] { std::ofstream(prefs) << "in the way"; }, "prefs': Not a directory."},
    };
    for (const auto& [spoil, reason] : spoilings) {
        // What is still waiting to be written goes out before the folder is removed, so that it
        // can't get in the way of the spoiling.
        game.FlushPreferences();
        fs::remove_all(prefs);
        spoil();
        EXPECT_THROW(game.Restart(), StorageError);
        EXPECT_FALSE(game.IsRunning());

        EXPECT_THAT(TheMessageBox(game, reason), AllOf(StartsWith("Cannot read"), HasSubstr(reason)));

        // With the preferences gone the player counts as new, which is why the relaunch shows the
        // story and not the lobby.
        fs::remove_all(prefs);
        game.Relaunch();
        EXPECT_TRUE(game.Shows("Fog"));
    }
}

TEST(Launch, StoriesWithAMistakeThatStopsTheGameSayWhereInAMessageBox) {
    Game game{Story({Line("Fog")})};
    const std::string folder = game.content.Path().string();
    const std::string catalogue = game.content.folder->Read("catalogue.yaml");
    // Makes the first `prices` free chapters cost -1. The 12 is the length of "priceKeys: 0", and
    // a replaced price no longer matches, so each search finds the next one. The catalogue must
    // hold at least that many, or replace throws.
    const auto spoil = [&catalogue](int prices) {
        std::string text = catalogue;
        for (int spoiled = 0; spoiled < prices; ++spoiled) text.replace(text.find("priceKeys: 0"), 12, "priceKeys: -1");
        return text;
    };
    // Both cases expect this same line, since spoiling starts from the top: with two mistakes the
    // box counts them but quotes only the first.
    const std::string mistake = "catalogue.yaml:10: 'priceKeys' must be a whole number, not negative";
    const std::string remedy = "\"dogear --check --content " + folder + "\" lists every mistake, by file and line.";
    const auto cases = {
        std::pair{spoil(1), "There is a mistake in " + folder + ":\n\n" + mistake + "\n\n" + remedy},
        std::pair{spoil(2), "There are 2 mistakes in " + folder + ". The first is:\n\n" + mistake + "\n\n" + remedy},
    };
    for (const auto& [spoiled, text] : cases) {
        game.content.folder->Write("catalogue.yaml", spoiled);
        EXPECT_THROW(game.Restart(), ContentError);
        EXPECT_FALSE(game.IsRunning());

        EXPECT_EQ(TheMessageBox(game, mistake), text);
    }
    game.content.folder->Write("catalogue.yaml", catalogue);
    game.Relaunch();
    EXPECT_TRUE(game.Shows("Fog"));
}

TEST(Launch, TheBoxShowsAMistakeAsItIsAndACheckThatCanBeTypedAsItIsShown) {
    namespace fs = std::filesystem;
    const TempFolder home;
    // The space and the apostrophe would each break the command in the box if the path were not
    // quoted for a shell.
    const fs::path folder = home.Path() / "Mara's stories";
    const TestContent story = Story({Line("Fog")});
    fs::copy(story.Path(), folder, fs::copy_options::recursive);
    // An override would show the rest of the mistake backwards: in a story's name, a writer's own words, it could
    // make the box say what the file does not.
    std::string settings = story.folder->Read("settings.yaml");
    settings.replace(settings.find("startStoryId: ferry"), 19, "startStoryId: \"\\u202Eyref\"");
    std::ofstream(folder / "settings.yaml") << settings;

    std::vector<nlohmann::json> events;
    // The constructor throws, so there is no pilot left to ask. The events come out through the
    // vector, which outlives it.
    EXPECT_THROW(Pilot({.game = {.assetsFolder = DOGEAR_BUILD_DIR "/assets", .contentFolder = folder}}, &events),
                 ContentError);
    const std::string text = TheMessageBox(events, "' yref' is not in the catalogue");
    EXPECT_THAT(text, AllOf(HasSubstr("' yref' is not in the catalogue"), Not(HasSubstr("\u202E"))));

    // The command stands in double quotes within the sentence. `from` is at the opening quote and
    // `to` at the closing one, so the text between them is what a player would type.
    const size_t from = text.find("\"dogear ");
    const size_t to = text.find("\" lists every mistake");
    ASSERT_LT(from, to) << text;
    EXPECT_THAT(AsAShellReads(text.substr(from + 1, to - from - 1)),
                ElementsAre("dogear", "--check", "--content", folder.string()));
}

TEST(Launch, TheBarsTakeTheirTimeOnTheWayBackIntoAStory) {
    Game game{Story({Line("Fog")})};
    // Drops the first launch's events, or the funnel below would hold six steps instead of three.
    game.TakeEvents();
    game.Restart();
    game.Wait(2.55);
    EXPECT_EQ(game.SceneName(), "LaunchScene");
    // The two waits add up to 2.6 seconds, and the extra frame carries the clock past that mark.
    // From there the bar takes 0.8 seconds to 50% and another 0.95 to 100%.
    game.Wait(0.05 + Pilot::FrameSeconds);
    EXPECT_TRUE(game.Shows("Loading 0%"));
    EXPECT_THAT(game.Pictures(), ElementsAre("ferry.png", "ferry-title.png"));
    game.Wait(0.8);
    EXPECT_TRUE(game.Shows("Loading 50%"));
    game.Wait(0.95);
    EXPECT_TRUE(game.Shows("Loading 100%"));
    game.Wait(0.1);
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_THAT(FunnelOf(game),
                ElementsAre("01_application_load", "02_integration_complete", "03_main_screen_display"));
    EXPECT_EQ(game.Saved().GetGeneralData().SessionNumber(), 2);
}

TEST(Launch, APlayerWhoLeftHerStoryComesBackToTheLobby) {
    Game game{Story({Line("Fog")})};
    game.LeaveToLobby();
    game.Relaunch();
    EXPECT_EQ(game.SceneName(), "LobbyScene");
}

TEST(Launch, OffThePhoneAnalyticsGoOnlyToTheLog) {
    const Game game{Story({Line("Fog")}), {}, {.game = {.platform = PlatformIdentity::Desktop}}};
    EXPECT_THAT(game.Analytics("technical"), IsEmpty());
    EXPECT_THAT(game.Logged("warning"), Contains(HasSubstr("eventName 'level_start', json '")));
}

TEST(Launch, AnActiveStoryThatCannotBePlayedLeadsToTheLobbyWithItsProgressUntouched) {
    // Each mishap gets a game of its own, so none can hide behind another. "next chapter
    // unwritten" works because the story's second chapter is not released: once the first is
    // marked read, there is nothing to go on to.
    const std::map<std::string, std::function<void(Game&)>> mishaps{
        {"broken", [](Game& game) { game.content.folder->Write("stories/ferry/ch1/main.yaml", "nodes: [oops"); }},
        {"chapter gone", [](Game& game) { game.Progress().SetChapterId("gone"); }},
        {"next chapter unwritten", [](Game& game) { game.Progress().SetCurrentChapterRead(true); }},
        {"no progress", [](Game& game) { game.Saved().SetActiveStoryId("stranger"); }},
        {"removed",
         [](Game& game) {
             game.content.folder->Write("settings.yaml", "startStoryId: letters");
             game.content.folder->Write("catalogue.yaml", "stories: [{id: letters, chapters: [{id: ch1}]}]");
         }},
    };
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        Game game{Chapters({{.nodes = {Line("Fog"), Line("Rain")}}, {.isReleased = false}})};
        game.Continue();
        mishap(game);
        // Taken after the mishap, since some of them change the progress themselves. What must
        // stay untouched is the state that the relaunch finds.
        const std::string place = game.Progress().ToString();

        game.Relaunch();
        EXPECT_EQ(game.SceneName(), "LobbyScene");
        EXPECT_TRUE(game.CanTap("backgroundButton"));
        EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Can't open the active story")));
        EXPECT_FALSE(game.Saved().IsActiveStoryExist());
        EXPECT_EQ(game.Progress().ToString(), place);
    }
}

}  // namespace
}  // namespace dogear
