#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

#include "pilot/pilot.h"
#include "support/test_content.h"

namespace dogear {

struct Wallet {
    int keys = 2;
    int diamonds = 65;
};

/// The whole game in the hands of a patient player, who lets the screen come to rest after all that she does.
///
/// It begins as a new player's does: through the launch and the loading screen, on the start story's first wait.
/// The pilot's own actions (`TryTap`, `Wait`, `Restart`) are there for the impatient. An error in the log fails the
/// test, unless the test takes it with `TakeErrors`.
class Game : public Pilot {
public:
    explicit Game(TestContent content, Wallet wallet = {}, PilotOptions options = {});
    ~Game();

    /// Fails the test if nothing reachable has that name or label.
    void Tap(std::string_view target);
    /// Taps the screen to go on, once she has put the top bar away if it is out.
    void Continue(int times = 1);
    /// Taps beside the top bar if it is out, as a tap meant for the story would only put it away.
    /// Opens the top bar, and taps one of its buttons.
    void TapInTopBar(std::string_view target);
    void LeaveToLobby() { TapInTopBar("backButton"); }
    /// Quits, launches again that much later, and waits for the story or the lobby.
    void Relaunch(double seconds = 0);

    /// Whether a label reads exactly so.
    [[nodiscard]] testing::AssertionResult Shows(std::string_view text);
    [[nodiscard]] testing::AssertionResult CanTap(std::string_view target);
    /// The file names of the pictures that are active and not transparent, in drawing order.
    [[nodiscard]] std::vector<std::string> Pictures();

    [[nodiscard]] UserData& Saved() { return Services().userDataService.GetUserData(); }
    [[nodiscard]] StoryProgressData& Progress(std::string_view storyId = "ferry");
    [[nodiscard]] int Keys() { return Saved().GetWalledData().GetKeys(); }
    [[nodiscard]] int Diamonds() { return Saved().GetWalledData().GetDiamonds(); }

    /// The data of the analytics events of that name, since the launch or the last `TakeEvents`.
    [[nodiscard]] std::vector<nlohmann::json> Analytics(std::string_view name) const;
    /// Likewise, the texts of the log lines of a level: "info", "warning" or "error".
    [[nodiscard]] std::vector<std::string> Logged(std::string_view level) const;
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    const TestContent content;

private:
    void PassLaunch();
    [[nodiscard]] std::string DescribeScreen();

    std::vector<std::string> errors = Logged("error");
    Subscription errorSubscription;
};

/// Names, beside them, the tests that show what each of a kind of thing does: pairs of the thing, as a writer calls
/// it, and "Suite.Test". `Of` only tells the kinds apart; a test of each kind asks one for each thing of it, with
/// `ExpectTestsOf`.
template <class Of>
class NamesTests {
public:
    NamesTests(std::initializer_list<std::pair<std::string_view, std::string_view>> namesAndTests) {
        Registry().insert(namesAndTests.begin(), namesAndTests.end());
    }

    /// Of every thing, the tests that show it.
    [[nodiscard]] static const std::multimap<std::string_view, std::string_view>& All() { return Registry(); }

private:
    static std::multimap<std::string_view, std::string_view>& Registry() {
        // Filled as the tests' files are set up, before any test runs, in whatever order they come.
        static std::multimap<std::string_view, std::string_view> registry;
        return registry;
    }
};

/// The whole-game tests that play each type of node by taps.
/// `NodeTypes.EachIsInTheMonkeysContentAWholeGameTestAndTheWritersGuide` asks one for each type.
using PlaysNodeTypes = NamesTests<struct NodeTypesPlayed>;
/// The tests that set each key of settings.yaml and see its effect. `SettingsKeys.EachIsShownByATestOfWhatItDoes`
/// asks one for each key that the game reads.
using ShowsSettings = NamesTests<struct SettingsShown>;

/// Fails, naming `name`, when `tests` gives it none, saying `wanted`; or gives one that is no test of this program.
void ExpectTestsOf(std::string_view name, const std::multimap<std::string_view, std::string_view>& tests,
                   std::string_view wanted);

}  // namespace dogear
