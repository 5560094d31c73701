/*
 * Plays the whole game through the pilot and turns what goes wrong into test failures.
 * Construction starts the game on the test's content, fills the wallet and passes the launch;
 * after that each tap settles the screen before the next step. Questions about the screen read it
 * afresh, while those about analytics and the log search the recorded events. Errors gather in a
 * list as they are logged, and what is left of it at the end fails the test.
 */
#include "support/game.h"

#include <algorithm>
#include <set>

#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace dogear {
namespace {

// Replaces both folders, whatever the caller's options held.
PilotOptions WithContent(PilotOptions options, const TestContent& content) {
    options.game.assetsFolder = DOGEAR_BUILD_DIR "/assets";
    options.game.contentFolder = content.Path();
    return options;
}

// An inactive or fully transparent element hides its whole subtree, but an image without a sprite
// or with a clear colour still has its children visited. Parents come before their children.
void CollectPictures(const Element& element, std::vector<std::string>& names) {
    if (!element.IsActive() || element.Opacity() == 0) return;
    const auto* image = dynamic_cast<const Image*>(&element);
    if (image && image->GetSprite() && image->GetColor().a > 0) {
        names.push_back(std::filesystem::path(image->GetSprite().path).filename());
    }
    for (const auto& child : element.Children()) CollectPictures(*child, names);
}

// The total counts include tests that are disabled or filtered out, so running a single test
// doesn't make the others seem missing.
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

}  // namespace

// The base is built first, so it reads the content's path before `content` takes the object over.
// `errors` then starts with those already recorded, and the listener adds the later ones.
Game::Game(TestContent testContent, Wallet wallet, PilotOptions options)
    : Pilot(WithContent(std::move(options), testContent)),
      content(std::move(testContent)),
      errorSubscription(Log::Listen([this](LogLevel level, const std::string& text) {
          if (level == LogLevel::Error) errors.push_back(text);
      })) {
    // Only an amount that differs from the default is written, so a plain `Game` keeps what the
    // launch itself gave the player.
    if (wallet.keys != Wallet().keys) Saved().GetWalledData().SetKeys(wallet.keys);
    if (wallet.diamonds != Wallet().diamonds) Saved().GetWalledData().SetDiamonds(wallet.diamonds);
    PassLaunch();
}

Game::~Game() {
    EXPECT_THAT(errors, testing::IsEmpty()) << "These errors were logged.";
}

// A missed tap is a non-fatal failure: the test goes on, and the screen settles all the same.
void Game::Tap(std::string_view target) {
    if (!TryTap(target)) ADD_FAILURE() << "Can't tap '" << target << "'. " << DescribeScreen();
    Settle();
}

void Game::Continue(int times) {
    for (int i = 0; i < times; ++i) Tap("continueButton");
}

// If the button can't be reached, the bar is taken to be put away and is opened first.
void Game::TapInTopBar(std::string_view target) {
    if (!CanTap(target)) Tap("appearingButton");
    Tap(target);
}

void Game::Relaunch(double seconds) {
    Restart(seconds);
    PassLaunch();
}

// The description is attached to a success as well, so that a failed EXPECT_FALSE also tells what
// was on the screen.
testing::AssertionResult Game::Shows(std::string_view text) {
    return testing::AssertionResult(std::ranges::count(Read().texts, text) > 0) << DescribeScreen();
}

testing::AssertionResult Game::CanTap(std::string_view target) {
    return testing::AssertionResult(Read().Find(target) != nullptr) << DescribeScreen();
}

std::vector<std::string> Game::Pictures() {
    std::vector<std::string> names;
    for (const Canvas* canvas : GetRuntime().Canvases()) CollectPictures(*canvas, names);
    return names;
}

// Throws when there is no progress, since a reference can't be empty.
StoryProgressData& Game::Progress(std::string_view storyId) {
    StoryProgressData* progress = Saved().GetStoryProgress(storyId);
    if (!progress) throw std::runtime_error("No progress for " + std::string(storyId));
    return *progress;
}

std::vector<nlohmann::json> Game::Analytics(std::string_view name) const {
    std::vector<nlohmann::json> found;
    for (const auto& event : Events()) {
        // The kind is compared first, so the other keys are read only from events of the right
        // kind.
        if (event["kind"] == "analytics" && event["name"] == name) found.push_back(event["data"]);
    }
    return found;
}

std::vector<std::string> Game::Logged(std::string_view level) const {
    std::vector<std::string> found;
    for (const auto& event : Events()) {
        if (event["kind"] == "log" && event["level"] == level) found.push_back(event["text"]);
    }
    return found;
}

void Game::PassLaunch() {
    // The launch bar rests for a moment before the scene changes.
    Wait(2.7);
    Settle();
}

std::string Game::DescribeScreen() {
    const ScreenReading screen = Read();
    std::string description = SceneName() + " shows " + testing::PrintToString(screen.texts) + ", with the controls";
    for (const ReachableControl& control : screen.controls) description += " " + control.name;
    return description;
}

void ExpectTestsOf(std::string_view name, const std::multimap<std::string_view, std::string_view>& tests,
                   std::string_view wanted) {
    // A name without tests gives an empty range: one failure is added and the loop doesn't run.
    const auto [shown, end] = tests.equal_range(name);
    if (shown == end) ADD_FAILURE() << name << " has no test: " << wanted;
    for (auto test = shown; test != end; ++test) {
        // Catches an entry whose test has since been renamed or removed.
        EXPECT_TRUE(TestsOfThisProgram().contains(std::string(test->second)))
            << name << " is shown by " << test->second << ", which is no test of this program";
    }
}

}  // namespace dogear
