#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "content/loading/node_reader.h"
#include "host/storage/files.h"

// A type of node is registered once, in `AllNodeTypes`, of which the node reader's table is made; this holds the rest
// of the game to that table.
namespace dogear {
namespace {

/// The whole-game test that plays each type of node by taps.
const std::map<std::string_view, std::string> PlayedBy = {
    {"Initial", "StateMachine.ANodeWithoutAStateIsLoggedAndTheNextTapGoesOnAfterIt"},
    {"Context", "Reading.ATapFirstCompletesTheTypingAndOnlyThenGoesOn"},
    {"Dialog", "Reading.SpeakersTakeTurnsAndKeepTheirEmotions"},
    {"PlayerDialog", "Reading.SpeakersTakeTurnsAndKeepTheirEmotions"},
    {"Interactive", "Choices.OneChoiceMayFollowAnotherDirectly"},
    {"EnterName", "Prompts.TheNameIsKeptAsTypedAndNeverReadAsMarkup"},
    {"ShowFullScreenImage", "Stage.AFullScreenPictureCannotBeSkippedUnseen"},
    {"ChangeBackground", "Stage.AFadeOutCoversTheScreenUntilTheNextBackdropFadesIn"},
    {"MoveCamera", "Reading.ARestartResumesOnTheSameLineBeforeTheSameBackdrop"},
    {"Presentation", "Stage.ATitleCardStandsOverThePosterAndGoesByItself"},
    {"Delay", "Choices.TheTapHintNeverLiesOverTheAnswers"},
    {"NextScene", "Reading.ARestartResumesOnTheSameLineBeforeTheSameBackdrop"},
    {"ShowTopPanel", "Stage.TheStoryOpensAndLocksTheTopBar"},
    {"ResetEmotion", "Reading.SpeakersTakeTurnsAndKeepTheirEmotions"},
    {"Dressing", "OutfitChoice.ABoughtOutfitTakesThePaidBranchAndIsPaidForOnce"},
    {"CharacterCreation", "CharacterCreation.SheSpeaksHerNextLineAsSheWasMadeAndStaysSo"},
    {"AddToInventory", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"SetForceLook", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"ResetForceLook", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"ResetTempLook", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"SetActiveWardrobeButton", "LookNodes.TheWardrobeButtonStaysAsTheStoryLeftIt"},
    {"Reward", "Prompts.ARewardIsPaidOnceEvenIfTheGameEndsAsItsPopupCloses"},
    {"RateUs", "Prompts.AClosedRatingPromptStaysAwayForTheSession"},
    {"WarningAdultContent", "Reading.LevelsAreNumberedAroundThePromptsAndAcrossChapters"},
};

/// The types that the monkey's scenes use.
std::set<std::string> TypesOfTheMonkeysNodes() {
    const std::regex type(R"(\btype: (\w+))");
    std::set<std::string> types;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(DOGEAR_TESTS_DIR "/../tools/monkey/content")) {
        if (file.path().extension() != ".yaml") continue;
        const std::string text = Files::Read(file.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), type); match != std::sregex_iterator();
             ++match) {
            types.insert((*match)[1]);
        }
    }
    return types;
}

std::set<std::string> TestsOfThisProgram() {
    std::set<std::string> tests;
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < program.total_test_suite_count(); ++suite) {
        const testing::TestSuite& cases = *program.GetTestSuite(suite);
        for (int test = 0; test < cases.total_test_count(); ++test) {
            tests.insert(std::string(cases.name()) + "." + cases.GetTestInfo(test)->name());
        }
    }
    return tests;
}

TEST(NodeTypes, EachIsInTheMonkeysContentAWholeGameTestAndTheWritersGuide) {
    const std::set<std::string> monkeys = TypesOfTheMonkeysNodes();
    const std::set<std::string> tests = TestsOfThisProgram();
    const std::string guide = Files::Read(DOGEAR_TESTS_DIR "/../docs/writing-stories.md");

    for (const NodeType& type : NodeTypes()) {
        const std::string name(type.name);
        EXPECT_TRUE(monkeys.contains(name)) << name << " is in no scene of tools/monkey/content";
        const auto played = PlayedBy.find(type.name);
        if (played == PlayedBy.end()) {
            ADD_FAILURE() << name << " has no whole-game test in PlayedBy";
        } else {
            EXPECT_TRUE(tests.contains(played->second))
                << name << " is played by " << played->second << ", which is no test of this program";
        }
        EXPECT_NE(guide.find("| `" + name + "` |"), std::string::npos)
            << name << " has no row in docs/writing-stories.md";
    }
}

// A type that derives from another, and declares no `Read` of its own, would be read as the other.
TEST(NodeTypes, EachIsReadByAReaderOfItsOwn) {
    std::map<NodeDraft (*)(YamlMap&, const NodeNames&), std::string_view> readers;
    for (const NodeType& type : NodeTypes()) {
        const auto [reader, added] = readers.emplace(type.read, type.name);
        EXPECT_TRUE(added) << type.name << " is read by the reader of " << reader->second;
    }
}

}  // namespace
}  // namespace dogear
