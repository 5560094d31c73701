#include <fmt/core.h>

#include <functional>
#include <limits>
#include <map>
#include <set>

#include "monkey/patient_player.h"
#include "pilot/commands.h"
#include "support/game.h"

namespace dogear {
namespace {

/// A window that the game is played in.
struct Shape {
    std::string name;
    std::string testName;
    PixelSize size;
    int topInset = 0;
    int bottomInset = 0;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

/// For what rounding does to the edges of a rectangle.
constexpr float Slack = 1;

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Max().x <= outer.Max().x + Slack &&
           inner.Max().y <= outer.Max().y + Slack;
}

std::string Describe(const Rect& rect) {
    return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", rect.x, rect.y, rect.width, rect.height);
}

/// What is wrong with the place of something that a player must see whole: a control or a text.
class Inspector {
public:
    Inspector(Game& game, const Shape& shape) : shape(shape), game(game) {}

    /// Every fault on the screen as it is now, one a line, each naming the control or the text. A scroll view may
    /// hide what it holds, under its edges or a bar, until it is scrolled in; but once it is scrolled to the end, the
    /// last of what it holds shows whole.
    std::vector<std::string> Faults(const std::set<std::string>& neededWhole, bool isScrolledToTheEnd) {
        // The screen is where the game shows: a window wider than a phone's shows it at a phone's shape in its
        // middle, and what lies beside it is only a fill.
        screen = game.GetRuntime().GetGraphics().CanvasArea().ToRect();
        safeArea = {screen.x, screen.y + static_cast<float>(shape.topInset), screen.width,
                    screen.height - static_cast<float>(shape.topInset + shape.bottomInset)};
        const ScreenReading reading = game.Read();
        Findings findings;
        for (const ReachableControl& control : reading.controls) Inspect(control, neededWhole, findings);
        for (const ShownLabel& label : reading.labels) Inspect(label, findings);
        if (isScrolledToTheEnd) {
            for (const auto& [viewport, last] : findings.lowest) {
                if (!last.isClear)
                    findings.Add(last.what + ", the last in its scroll view, can't be scrolled into sight");
            }
        }
        return findings.faults;
    }

private:
    /// What lies lowest in a scroll view, and whether it shows whole and clear.
    struct Lowest {
        std::string what;
        float bottom = -std::numeric_limits<float>::infinity();
        bool isClear = false;
    };

    struct Findings {
        void Add(std::string fault) {
            if (!fault.empty()) faults.push_back(std::move(fault));
        }

        void NoteLowest(const std::string& what, const Rect& rect, const Rect& bounds,
                        const std::optional<Rect>& viewport, bool isCovered) {
            if (!viewport) return;
            Lowest& found = lowest[Describe(*viewport)];
            if (bounds.Max().y < found.bottom - Slack) return;
            found = {.what = what, .bottom = bounds.Max().y, .isClear = Holds(rect, bounds) && !isCovered};
        }

        std::vector<std::string> faults;
        std::map<std::string, Lowest> lowest;  ///< By the rectangle of the scroll view.
    };

    void Inspect(const ReachableControl& control, const std::set<std::string>& neededWhole, Findings& findings) const {
        // Such as the button that lies under the whole story, or the dim ground of a popup.
        if (Holds(control.bounds, safeArea)) return;
        const std::string what = "control " + control.name + Quoted(control.labels);
        findings.Add(PlaceFault(what, control.rect, control.bounds, control.viewport));
        const bool isCovered = !control.coveredBy.empty();
        if (isCovered && !control.viewport)
            findings.Add(what + " lies under " + testing::PrintToString(control.coveredBy));
        if (neededWhole.contains(control.name) && (!Holds(control.rect, control.bounds) || isCovered)) {
            findings.Add(what + " shows only " + Describe(control.rect) + " of " + Describe(control.bounds));
        }
        findings.NoteLowest(what, control.rect, control.bounds, control.viewport, isCovered);
    }

    void Inspect(const ShownLabel& label, Findings& findings) const {
        const std::string what = "text \"" + label.text + "\"";
        findings.Add(PlaceFault(what, label.rect, label.bounds, label.viewport));
        if (label.isShortened) findings.Add(what + " is shortened to fit " + Describe(label.bounds));
        if (label.textSize.x > label.bounds.width + Slack || label.textSize.y > label.bounds.height + Slack) {
            findings.Add(fmt::format("{} needs {:.0f} x {:.0f} in {}", what, label.textSize.x, label.textSize.y,
                                     Describe(label.bounds)));
        }
        const bool isCovered = !label.coveredBy.empty();
        if (isCovered && !label.viewport) {
            findings.Add(what + " lies partly under " + testing::PrintToString(label.coveredBy));
        }
        findings.NoteLowest(what, label.rect, label.bounds, label.viewport, isCovered);
    }

    static std::string Quoted(const std::vector<std::string>& labels) {
        return labels.empty() ? "" : " \"" + labels.front() + "\"";
    }

    /// A scroll view may hide part of what it holds, which scrolling brings in; the screen's edges, the safe area
    /// and other parents must not.
    [[nodiscard]] std::string PlaceFault(const std::string& what, const Rect& rect, const Rect& bounds,
                                         const std::optional<Rect>& viewport) const {
        const Rect visible = viewport ? bounds.Intersection(*viewport) : bounds;
        if (visible.IsEmpty()) return {};
        if (!Holds(screen, visible)) return what + " lies off the screen at " + Describe(bounds);
        if (!Holds(safeArea, visible)) return what + " lies outside the safe area at " + Describe(bounds);
        if (!Holds(rect, visible)) return what + " is cut to " + Describe(rect) + " of " + Describe(bounds);
        return {};
    }

    Shape shape;
    Game& game;
    Rect screen;
    Rect safeArea;
};

/// One step of the walk: what the player does, and what the screen that she comes to is called.
struct Stop {
    std::string screen;
    std::function<void(Game&)> reach;
    std::set<std::string> neededWhole = {};  ///< Controls that must show whole without scrolling.
    bool isScrolledToTheEnd = false;
};

/// Drags the content up, in whatever window, as far as it goes.
void ScrollToTheEnd(Game& game) {
    const Vec2 size = game.ScreenSize();
    for (int drag = 0; drag < 3; ++drag) game.Drag({size.x / 2, size.y * 0.8f}, {size.x / 2, size.y * 0.2f}, 0.5);
    game.Settle();
}

/// Turns a story's chapters on by a page, in whatever window.
void TurnPageOn(Game& game) {
    const Vec2 size = game.ScreenSize();
    game.Drag({size.x * 0.75f, size.y * 0.83f}, {size.x * 0.35f, size.y * 0.83f}, 0.2);
    game.Settle();
}

struct EveryScreen : testing::TestWithParam<Shape> {
    /// Adds each fault that has not been seen before, with the screen and the shape.
    void Look(const std::string& screenName, const std::set<std::string>& neededWhole = {},
              bool isScrolledToTheEnd = false) {
        for (const std::string& fault : inspector.Faults(neededWhole, isScrolledToTheEnd)) {
            if (seen.insert(fault).second) ADD_FAILURE() << GetParam().name << ", " << screenName << ": " << fault;
        }
    }

    /// Reads on as a patient player does until the condition holds, looking at every screen on the way.
    void ReadUntil(const std::function<bool()>& isThere) {
        PatientPlayer player{game, PatientPlayer::Route::Free};
        for (int commands = 0; !isThere(); ++commands) {
            ASSERT_LT(commands, 3000) << "Stuck at " << PlaceOf(game);
            RunCommand(game, player.ReadOn());
            game.Settle();
            Look("reading " + PlaceOf(game));
        }
    }

    void ReadToTheLobby() {
        ReadUntil([this] { return game.SceneName() == "LobbyScene"; });
    }

    Game game{
        TestContent{},
        Wallet{.keys = 0, .diamonds = 5},
        {.game = {.size = GetParam().size, .topInset = GetParam().topInset, .bottomInset = GetParam().bottomInset}}};
    Inspector inspector{game, GetParam()};
    std::set<std::string> seen;
};

TEST_P(EveryScreen, ShowsEveryControlAndTextWholeInTheSafeAreaAndUncovered) {
    const std::vector<Stop> walk{
        {"the launch screen",
         [](Game& game) {
             game.Restart();
             game.Wait(1);
         }},
        {"the start story's first screen", [](Game& game) { game.Wait(2); }},
        {"the start of the second chapter",
         [this](Game&) {
             ReadUntil([this] { return game.Progress("second-night").GetChapterId() == "fresh-paint"; });
         }},
        {"the top bar", [](Game& game) { game.Tap("appearingButton"); }},
        {"the wardrobe", [](Game& game) { game.Tap("wardrobeButton"); }},
        {"the story's details", [](Game& game) { game.Tap("crossButton"); }},
        {"the details' next page", TurnPageOn},
        {"the restart popup", [](Game& game) { game.Tap("restartButton"); }},
        {"the details' pages again", [](Game& game) { game.Tap("closeButton"); }},
        {"the gallery", [](Game& game) { game.Tap("closeButton"); }, {"playNormalButton"}},
        {"the gallery scrolled", ScrollToTheEnd, {}, true},
        {"another story's details", [](Game& game) { game.Tap("Lemon Weather"); }},
        {"its second chapter", TurnPageOn},
        {"the gallery again", [](Game& game) { game.Tap("closeButton"); }},
        {"the bonus tab", [](Game& game) { game.Tap("bonusToggle"); }},
        {"the bonus tab scrolled", ScrollToTheEnd, {}, true},
        // The advert runs its countdown whatever the player does, so she is no patient player here.
        {"the advert",
         [](Game& game) {
             EXPECT_TRUE(game.TryTap("Watch Ad"));
             game.Wait(2);
         }},
        {"the advert's early close",
         [](Game& game) {
             EXPECT_TRUE(game.TryTap("advertCloseButton"));
             game.Wait(0.5);
         }},
        {"the advert's end",
         [](Game& game) {
             EXPECT_TRUE(game.TryTap("advertKeepWatchingButton"));
             game.Wait(6);
         }},
        {"the bonus tab after the advert", [](Game& game) { game.Tap("advertCloseButton"); }},
        {"the profile tab", [](Game& game) { game.Tap("profileToggle"); }},
        {"the profile tab scrolled", ScrollToTheEnd, {}, true},
        {"the notifications' permission",
         [](Game& game) {
             // Off, and on again where the system has refused them.
             game.SetNotificationPermission(false);
             game.Tap("notificationSwitch");
             game.Tap("notificationSwitch");
         }},
        {"the profile tab again", [](Game& game) { game.Tap("OK"); }},
        {"the loading screen",
         [](Game& game) {
             game.Tap("galleryToggle");
             game.Tap("The Second Night");
             EXPECT_TRUE(game.TryTap("playButtonNormal"));
             game.Wait(1);
         }},
        {"the story, resumed", [](Game& game) { game.Settle(); }},
        {"the lobby at the end of the second chapter", [this](Game&) { ReadToTheLobby(); }},
        {"the not-enough-keys popup",
         [](Game& game) {
             // As if she had spent what the story gave her.
             game.Saved().GetWalledData().SetKeys(0);
             game.Tap("playButtonPrice");
         }},
        {"the story's end",
         [this](Game&) {
             game.Tap("closeButton");
             game.Saved().GetWalledData().SetKeys(1);
             game.Tap("playButtonPrice");
             ReadToTheLobby();
         }},
    };
    for (const Stop& stop : walk) {
        stop.reach(game);
        Look(stop.screen, stop.neededWhole, stop.isScrolledToTheEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::Values(Shape{"9:16", "NineBySixteen", {540, 1080}},
                                         Shape{"9:21 with a notch", "NineByTwentyOneWithANotch", {540, 1170}, 90, 60},
                                         Shape{"600x800", "SixHundredByEightHundred", {600, 800}}),
                         [](const auto& info) { return info.param.testName; });

}  // namespace
}  // namespace dogear
