#include <fmt/format.h>

#include "support/game.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

/// A phone's 9:16, and a tablet's window of the same height, which shows it with this much beside it on either side.
constexpr PixelSize Phone{450, 800};
constexpr PixelSize Tablet{600, 800};
constexpr float Beside = 75;

PilotOptions AtSize(PixelSize size) {
    return {.game = {.size = size}};
}

/// Each control that a player can reach, with its labels and its place on the game's own part of the screen.
std::vector<std::string> Controls(Game& game, float left) {
    std::vector<std::string> controls;
    for (const ReachableControl& control : game.Read().controls) {
        const Rect& rect = control.rect;
        controls.push_back(fmt::format("{} {} at {:.1f}, {:.1f}, {:.1f} by {:.1f}", control.name,
                                       fmt::join(control.labels, " | "), rect.x - left, rect.y, rect.width,
                                       rect.height));
    }
    return controls;
}

TEST(WideScreens, ShowEveryScreenAsAPhoneOfTheirHeightDoes) {
    Game phone{TestContent{}, {}, AtSize(Phone)};
    Game tablet{TestContent{}, {}, AtSize(Tablet)};
    const auto bothTap = [&](std::string_view target) {
        phone.Tap(target);
        tablet.Tap(target);
    };
    const auto expectAlike = [&](std::string_view screen) {
        EXPECT_EQ(Controls(tablet, Beside), Controls(phone, 0)) << screen;
        EXPECT_EQ(tablet.Read().texts, phone.Read().texts) << screen;
    };

    // Both read on, line by line, and look at each screen on the way.
    const auto readUntil = [&](std::string_view target) {
        for (int taps = 0; !phone.CanTap(target); ++taps) {
            ASSERT_LT(taps, 30) << target;
            expectAlike(phone.Read().texts.empty() ? "" : phone.Read().texts.front());
            for (Game* game : {&phone, &tablet}) {
                if (!game->TryTap("continueButton")) game->Wait(1);
                game->Settle();
            }
        }
    };

    readUntil("I understand");
    expectAlike("the warning before the story");
    bothTap("I understand");
    readUntil("crossButton");
    expectAlike("character creation");
    bothTap("crossButton");
    expectAlike("the story's details");
    bothTap("closeButton");
    expectAlike("the lobby");

    const ScreenReading lobby = tablet.Read();
    const ReachableControl* play = lobby.Find("Continue Playing");
    const ReachableControl* tabs = lobby.Find("galleryToggle");
    ASSERT_TRUE(play && tabs);
    // Wholly: what the tab bar covers is not counted in its rectangle.
    EXPECT_NEAR(play->rect.height, Theme::ButtonHeight * static_cast<float>(Phone.width) / Canvas::Width, 1);
    EXPECT_LE(play->rect.Max().y, tabs->rect.y) << "The main button lies above the tab bar";
    EXPECT_GE(play->rect.x, Beside);
    EXPECT_LE(play->rect.Max().x, static_cast<float>(Tablet.width) - Beside);

    bothTap("Bonuses");
    expectAlike("the bonus tab");
    bothTap("Watch Ad");
    expectAlike("the advert");
}

TEST(WideScreens, ATapBesideTheGameReachesNothing) {
    Game game{Story({Line("Fog"), Line("Rain")}), {}, AtSize(Tablet)};
    ASSERT_TRUE(game.Shows("Fog"));
    const float middle = static_cast<float>(Tablet.height) / 2;
    for (const float x : {1.0f, Beside - 1, static_cast<float>(Tablet.width) - Beside, Tablet.width - 1.0f}) {
        game.TouchAt({x, middle});
        game.Settle();
        EXPECT_TRUE(game.Shows("Fog")) << "after a tap at " << x;
    }
    game.TouchAt({Beside, middle});
    game.Settle();
    EXPECT_TRUE(game.Shows("Rain")) << "The game's own edge goes on";
}

}  // namespace
}  // namespace dogear
