#include <fmt/core.h>

#include <csignal>
#include <random>
#include <thread>

#include "monkey/patient_player.h"
#include "pilot/commands.h"
#include "support/game.h"

namespace dogear {
namespace {

using namespace testing;

// A story in which money moves at nearly every step, each time by another amount, and along one path. What the wallet
// must hold therefore follows from the saved place and wardrobe alone.
constexpr int ChapterCount = 4;
constexpr int StepsInChapter = 6;
constexpr int StepCount = ChapterCount * StepsInChapter;
constexpr Wallet Start{.keys = 10, .diamonds = 1000};

enum class Step { Answer, Outfit, Gift };

Step KindOf(int step) {
    return static_cast<Step>(step % 3);
}

int AmountOf(int step) {
    return step + 1;
}

std::string NodeFor(int step) {
    const char* fields = KindOf(step) == Step::Answer
                             ? "Interactive, interactiveChoices: [{{message: Pay, premiumCost: {1}}}]"
                         : KindOf(step) == Step::Outfit ? "Dressing, includePlayerClothes: false, clothesData: ['{0}']"
                                                        : "Reward, diamonds: {1}";
    return fmt::format("{{id: '{}', type: {}}}", step, fmt::format(fmt::runtime(fields), step, AmountOf(step)));
}

TestContent CostlyStory() {
    std::vector<TestChapter> chapters(ChapterCount, {.priceKeys = 1});
    std::string outfits;
    for (int step = 0; step < StepCount; ++step) {
        chapters[step / StepsInChapter].nodes.push_back(NodeFor(step));
        outfits += fmt::format("  - {{id: '{}', price: {}}}\n", step, AmountOf(step));
    }
    TestContent content = Chapters(chapters);
    std::string story = content.folder->Read("stories/ferry/story.yaml");
    content.folder->Write("stories/ferry/story.yaml", story.insert(story.find("backgrounds:"), outfits));
    return content;
}

int StepsDone(const StoryProgressData& progress) {
    const int first = (std::stoi(progress.GetChapterId().substr(2)) - 1) * StepsInChapter;
    if (progress.GetCurrentChapterRead()) return first + StepsInChapter;
    return progress.GetNodeId().empty() ? first : std::stoi(progress.GetNodeId());
}

void ExpectTheWalletToMatchThePlace(Game& game) {
    const int stepsDone = StepsDone(game.Progress());
    int diamonds = Start.diamonds;
    size_t outfits = 0;
    for (int step = 0; step < stepsDone; ++step) {
        diamonds += KindOf(step) == Step::Gift ? AmountOf(step) : -AmountOf(step);
        outfits += KindOf(step) == Step::Outfit;
    }
    EXPECT_EQ(game.Diamonds(), diamonds);
    EXPECT_THAT(game.Progress().GetGameProgressData().GetInventoryData().GetClothes(),
                AllOf(SizeIs(outfits), Each(Property(&InventoryItem::GetIsBought, true))));
    const int chaptersPaid = (game.Progress().GetCurrentChapterRead() ? stepsDone - 1 : stepsDone) / StepsInChapter;
    EXPECT_EQ(game.Keys(), Start.keys - chaptersPaid);
}

/// Plays on until it is killed, which is a moment after that many commands. With none, the moment is in the launch.
void PlayUntilKilled(const PilotOptions& options, unsigned commands, std::chrono::microseconds moment) {
    const auto arm = [moment] {
        std::thread([moment] {
            std::this_thread::sleep_for(moment);
            kill(getpid(), SIGKILL);
        }).detach();
    };
    if (commands == 0) arm();
    Pilot pilot(options);
    PatientPlayer player(pilot, PatientPlayer::Route::Premium);
    for (unsigned done = 1;; ++done) {
        const StoryProgressData* progress = pilot.Services().userDataService.GetUserData().GetStoryProgress("ferry");
        RunCommand(pilot, StepsDone(*progress) < StepCount ? player.ReadOn() : "wait 1");
        // The virtual clock would outrun the disk, and few of the states between two steps would ever get there.
        pilot.FlushPreferences();
        if (done == commands) arm();
    }
}

// Where a kill lands depends on the machine; what is expected holds wherever it does.
TEST(KillDeathTest, TheNextLaunchResumesWithAllThatWasPaidFor) {
    const char* wanted = std::getenv("DOGEAR_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 30;
    const TestContent content = CostlyStory();
    std::mt19937 random(1);

    for (int killed = 0; killed < kills;) {
        const TempFolder data;
        const PilotOptions options{.game = {.assetsFolder = DOGEAR_BUILD_DIR "/assets",
                                            .contentFolder = content.Path(),
                                            .dataFolder = data.Path()}};
        Game(content, Start, options).FlushPreferences();

        for (int stepsDone = 0; stepsDone < StepCount && killed < kills; ++killed) {
            const unsigned commands = random() % 8 == 0 ? 0 : 16 + random() % 12;
            const std::chrono::microseconds moment(random() % (commands == 0 ? 8000 : 1000));
            ASSERT_EXIT(PlayUntilKilled(options, commands, moment), KilledBySignal(SIGKILL), "");

            // On a copy, so that the next game to be killed finds the folder as the last one left it.
            const TempFolder copy;
            std::filesystem::copy(data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
            Game game{content, {}, {.game = {.dataFolder = copy.Path()}}};
            SCOPED_TRACE(data.Read("prefs/UserDataKey"));
            EXPECT_EQ(game.SceneName(), game.Progress().GetCurrentChapterRead() ? "LobbyScene" : "GameScene");
            EXPECT_GE(StepsDone(game.Progress()), stepsDone);
            ExpectTheWalletToMatchThePlace(game);
            if (HasFailure()) return;
            stepsDone = StepsDone(game.Progress());
        }
    }
}

}  // namespace
}  // namespace dogear
