/*
 * Sends the pilot text commands and checks the JSON it answers with: whether the command worked,
 * and the scene, texts, controls and events that follow from it. Events are handed over once, so
 * an answer holds those since the one before. The tests also cover refused commands and a restart
 * that fails.
 */
#include "pilot/commands.h"
#include "support/game.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// An answer that isn't valid JSON throws here and fails the test that asked.
nlohmann::json Ask(Game& game, const std::string& command) {
    return nlohmann::json::parse(AnswerCommand(game, command));
}

TEST(Pilot, AnswersWithTheScreenAndTheEventsOnceTheGameIsSaved) {
    // Declared before the game, so it outlives the game that saves into it.
    const TempFolder data;
    Game game{Story({Line("Fog"), Line("Rain")}), {}, {.game = {.dataFolder = data.Path()}}};
    // Drops the events of the start, so that the first one in the next answer comes from the
    // touch.
    game.TakeEvents();
    EXPECT_EQ(Ask(game, "touch 270 300")["events"].at(0)["name"], "level_finish");
    Ask(game, "settle");
    const nlohmann::json answer = Ask(game, "wait 1");

    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["scene"], "GameScene");
    EXPECT_THAT(answer["texts"], Contains("Rain"));
    // The top bar's handle lies over the story's button, which is under everything.
    EXPECT_EQ(answer["controls"][0], nlohmann::json::parse(R"({"name": "continueButton", "labels": [],
                                                               "rect": [0, 0, 540, 1080],
                                                               "coveredBy": ["appearingButton"]})"));
    EXPECT_THAT(
        answer["labels"],
        Contains(nlohmann::json::parse(R"({"text": "Rain", "rect": [48, 723, 444, 30], "textSize": [48, 23]})")));
    // The touch and the settling have already handed over their events, and a quiet second adds
    // none.
    EXPECT_EQ(answer["events"], nlohmann::json::array());
    EXPECT_THAT(data.Read("prefs/UserDataKey"), HasSubstr(R"("nodeId": "Rain")"));
}

TEST(Pilot, ListsOnAStorysPageOnlyThePageNotTheLobbyUnderIt) {
    Game game{TestContent{}};
    // Past the chapter's card, which goes by itself.
    game.Wait(12);
    game.Tap("I understand");
    game.LeaveToLobby();
    ASSERT_TRUE(game.CanTap("closeButton"));

    // The gallery's card under the page shows the same tags; she sees them once, under the title.
    const std::vector<std::string> texts = game.Read().texts;
    ASSERT_THAT(texts, Not(IsEmpty()));
    EXPECT_EQ(texts.front(), "The Second Night");
    EXPECT_EQ(std::ranges::count(texts, "Detective • Drama"), 1);
}

TEST(Pilot, RefusesWhatItCannotDoAndGoesOn) {
    Game game{Story({Line("Fog")})};
    // An empty command, an unknown one, and known ones whose arguments are bad, missing or match
    // nothing here. The story's line must still be in each answer.
    for (const char* command : {"", "dance", "wait soon", "wait -1", "touch 5", "tap backButton", "type Robin"}) {
        const nlohmann::json answer = Ask(game, command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_TRUE(answer.contains("error"));
        EXPECT_THAT(answer["texts"], Contains("Fog"));
    }
}

TEST(Pilot, GivesUpWhenTheGameDoesNotStartAgain) {
    const TempFolder data;
    Game game{Story({Line("Fog")}), {}, {.game = {.dataFolder = data.Path()}}};
    // A folder among the saved preferences makes the next start fail. The failure has to appear in
    // the answer, in the errors and as a single message box.
    std::filesystem::create_directories(data.Path() / "prefs/unreadable");
    const nlohmann::json answer = Ask(game, "restart 0");
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(answer["ok"], false);
    EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr("unreadable"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("unreadable")));
    EXPECT_EQ(std::ranges::count_if(answer["events"], [](const auto& event) { return event["kind"] == "messageBox"; }),
              1);
}

}  // namespace
}  // namespace dogear
