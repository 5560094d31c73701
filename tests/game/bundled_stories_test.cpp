#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "content/content.h"
#include "content/graph/flow_nodes.h"
#include "content/graph/stage_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"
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

/// The nodes that play one after another from `first`, up to the next place where the reader chooses or the scene
/// ends.
std::vector<const BaseNode*> RunFrom(const BaseNode* first) {
    std::vector<const BaseNode*> run;
    for (const BaseNode* node = first; node && node->PossibleNextNodes().size() == 1; node = node->GetNextNode()) {
        run.push_back(node);
        if (dynamic_cast<const NextSceneNode*>(node)) break;
    }
    return run;
}

/// A choice where one way costs diamonds.
struct PaidChoice {
    std::vector<const BaseNode*> ways;         ///< The paid one first, then the free ones.
    bool buysAnOutfit = false;                 ///< Which is then the paid way's moment of its own.
    const BackgroundData* backdrop = nullptr;  ///< The one that the choice is made on.
};

/// What a reader gets on one way of a choice, before it meets another way.
struct Branch {
    int lines = 0;
    bool hasMomentOfItsOwn = false;  ///< A picture, another backdrop or an outfit.
};

Branch BranchUntil(const std::vector<const BaseNode*>& run, const std::set<const BaseNode*>& others,
                   const BackgroundData* backdrop) {
    Branch branch;
    for (const BaseNode* node : run) {
        if (others.contains(node)) break;
        if (dynamic_cast<const DialogNode*>(node) || dynamic_cast<const ContextNode*>(node)) ++branch.lines;
        const auto* change = dynamic_cast<const ChangeBackgroundNode*>(node);
        if (dynamic_cast<const ShowFullScreenImageNode*>(node) || dynamic_cast<const SetForceLookNode*>(node) ||
            (change && &change->GetBackgroundData() != backdrop &&
             change->GetAppearingType() != AppearingType::FadeOut)) {
            branch.hasMomentOfItsOwn = true;
        }
    }
    return branch;
}

using PaidChoices = std::map<std::string, PaidChoice>;

/// Adds the paid ways that `node` offers, if any, under its place.
void AddPaidWays(const std::string& place, const BaseNode& node, const std::vector<const BaseNode*>& ways,
                 const BackgroundData* backdrop, PaidChoices& choices) {
    if (const auto* dressing = dynamic_cast<const DressingNode*>(&node)) {
        if (std::ranges::any_of(dressing->GetClothesData(),
                                [](const ClothesData* clothes) { return clothes->Price() > 0; })) {
            // Its node lists the paid way first.
            choices[place] = {.ways = ways, .buysAnOutfit = true, .backdrop = backdrop};
        }
    }
    const auto* choice = dynamic_cast<const InteractiveNode*>(&node);
    if (!choice) return;
    const std::vector<InteractiveData>& answers = choice->InteractiveChoices();
    std::vector<const BaseNode*> freeWays;
    for (size_t answer = 0; answer < ways.size(); ++answer) {
        if (answers[answer].PremiumCost() == 0) freeWays.push_back(ways[answer]);
    }
    for (size_t answer = 0; answer < ways.size(); ++answer) {
        if (answers[answer].PremiumCost() == 0) continue;
        PaidChoice& paid = choices[place + " \"" + answers[answer].Message() + "\""];
        paid.ways = freeWays;
        paid.ways.insert(paid.ways.begin(), ways[answer]);
        paid.backdrop = backdrop;
    }
}

/// Walks one chapter's scenes from its first, each node with the backdrop that the way to it shows.
void AddPaidWaysOfChapter(const std::string& chapterPlace, const ChapterData& chapter, PaidChoices& choices) {
    std::set<const BaseNode*> seen;
    std::vector<std::tuple<const SceneGraph*, const BaseNode*, const BackgroundData*>> toVisit{
        {chapter.GetFirstScene(), chapter.GetFirstScene()->GetRootNode(), nullptr}};
    while (!toVisit.empty()) {
        auto [scene, node, backdrop] = toVisit.back();
        toVisit.pop_back();
        if (!node || !seen.insert(node).second) continue;
        if (const auto* change = dynamic_cast<const ChangeBackgroundNode*>(node)) {
            backdrop = &change->GetBackgroundData();
        }
        const std::vector<const BaseNode*> ways = node->PossibleNextNodes();
        AddPaidWays(chapterPlace + "/" + scene->Id() + "/" + node->Id(), *node, ways, backdrop, choices);
        if (const auto* jump = dynamic_cast<const NextSceneNode*>(node)) {
            toVisit.emplace_back(&jump->NextSceneGraph(), jump->NextSceneGraph().GetRootNode(), backdrop);
        }
        for (const BaseNode* way : ways) toVisit.emplace_back(scene, way, backdrop);
    }
}

/// Those of the bundled stories, by "story/chapter/scene/node", and an answer's by its text after that.
PaidChoices PaidChoicesOf(Content& content) {
    PaidChoices choices;
    for (const StoryDetailsData& details : content.gallery.StoryDetailsList()) {
        StoryData* story = content.stories.GetStory(details.Id());
        if (!story) continue;
        for (const StoryDetailsChapterData& chapterData : details.Chapters()) {
            const ChapterData* chapter = story->GetChapter(chapterData.Id());
            if (chapter && chapter->GetFirstScene()) {
                AddPaidWaysOfChapter(details.Id() + "/" + chapterData.Id(), *chapter, choices);
            }
        }
    }
    return choices;
}

// A reader who pays 12 to 20 diamonds for an answer expects more than a few lines on the same backdrop.
TEST(BundledStories, GiveEachPaidWayAMomentOfItsOwnAndNoFewerLinesThanTheFreeOnes) {
    Content content = LoadContent(DOGEAR_BUILD_DIR "/content");
    const auto choices = PaidChoicesOf(content);
    EXPECT_GE(choices.size(), 8U);
    for (const auto& [place, choice] : choices) {
        const std::vector<const BaseNode*>& ways = choice.ways;
        const std::vector<const BaseNode*> paidRun = RunFrom(ways.front());
        std::set<const BaseNode*> free;
        for (size_t way = 1; way < ways.size(); ++way) {
            for (const BaseNode* node : RunFrom(ways[way])) free.insert(node);
        }
        const Branch paid = BranchUntil(paidRun, free, choice.backdrop);
        EXPECT_TRUE(paid.hasMomentOfItsOwn || choice.buysAnOutfit) << place << " gives only lines for its diamonds";
        for (size_t way = 1; way < ways.size(); ++way) {
            const Branch other = BranchUntil(RunFrom(ways[way]), {paidRun.begin(), paidRun.end()}, choice.backdrop);
            EXPECT_GE(paid.lines, other.lines) << place << " gives fewer lines than a free way";
        }
    }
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
