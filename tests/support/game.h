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
    void PutTheBarAway();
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

/// Names, beside them, the whole-game tests that play types of node by taps: pairs of the type, as a writer calls it,
/// and "Suite.Test". `NodeTypes.EachIsInTheMonkeysContentAWholeGameTestAndTheWritersGuide` asks one for each type.
class PlaysNodeTypes {
public:
    PlaysNodeTypes(std::initializer_list<std::pair<std::string_view, std::string_view>> typesAndTests);

    /// Of every type, the tests that play it.
    [[nodiscard]] static const std::multimap<std::string_view, std::string_view>& All() { return Registry(); }

private:
    static std::multimap<std::string_view, std::string_view>& Registry();
};

}  // namespace dogear
