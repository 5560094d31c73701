/*
 * These tests change balances in the user data and watch how the wallet's diamond label follows,
 * frame by frame. The fixture loads the user data before it builds the view on it, and finds the
 * label by walking the view's elements. The last test draws for real and compares pixels of the
 * backing over two posters.
 */
#include "widgets/wallet_view.h"

#include <gmock/gmock.h>

#include "platform/ui/panel.h"
#include "support/screen.h"
#include "userdata/user_data_service.h"

namespace dogear {
namespace {

struct Balance : testing::Test {
    Balance() {
        service.LoadUserData();
        view = &screen.Root().Add<WalletView>(service);
    }

    [[nodiscard]] WalletData& Balances() { return service.GetUserData().GetWalledData(); }
    /// Its diamond label, which is its last.
    [[nodiscard]] const Label& Diamonds() const {
        // The walk goes depth first, parents before children, so the label kept is the last in the
        // order of the tree.
        const Label* last = nullptr;
        // A lambda can't name itself, so it is handed to itself as the first argument.
        const auto visit = [&last](const auto& self, const Element& element) -> void {
            if (const auto* label = dynamic_cast<const Label*>(&element)) last = label;
            for (const auto& child : element.Children()) self(self, *child);
        };
        visit(visit, *view);
        return *last;
    }

    Screen screen;
    MemoryPreferences preferences;
    // It is built from the preferences and the screen's clock, so both must be declared above it.
    UserDataService service{preferences, screen.clock};
    // A pointer, since the view can be made only after the constructor has loaded the user data.
    WalletView* view = nullptr;
};

TEST_F(Balance, AChangedBalanceCountsToItsNewValueInHalfASecondWithAGlow) {
    const Color calm = Diamonds().GetColor();
    // One change counts down and the other up, the second starting from where the first has ended.
    for (const int change : {-10, 40}) {
        const int from = Balances().GetDiamonds();
        const int to = from + change;
        Balances().AddHardCurrency(change);

        std::vector<int> shown;
        bool hasGlowed = false;
        for (double time = 0; time < WalletView::CountTime; time += Screen::FrameSeconds) {
            screen.Frame();
            shown.push_back(std::stoi(Diamonds().Text()));
            hasGlowed = hasGlowed || Diamonds().GetColor() != calm;
        }
        EXPECT_TRUE(hasGlowed);
        // Repeated values pass, as two frames may round to the same number, but a step in the
        // wrong direction doesn't.
        EXPECT_TRUE(std::ranges::is_sorted(shown, [change](int a, int b) { return change < 0 ? a > b : a < b; }));
        // Without this a label that jumped straight to the new balance would pass the check of the
        // order too.
        EXPECT_TRUE(std::ranges::any_of(shown, [&](int value) { return value != from && value != to; }));
        EXPECT_EQ(shown.back(), to);
        // The count may end on the loop's last frame, so the colour gets one more to return to
        // what it was.
        screen.Frame();
        EXPECT_EQ(Diamonds().GetColor(), calm);
        EXPECT_TRUE(screen.IsAtRest());
    }
}

TEST_F(Balance, WhatChangesWhileItIsHiddenIsThereAtOnceWhenItShows) {
    view->SetActive(false);
    Balances().SetDiamonds(7);
    view->SetActive(true);
    // Read before any frame has run, so showing the view must itself bring the text up to date.
    EXPECT_EQ(Diamonds().Text(), "7");
    screen.Frame();
    EXPECT_TRUE(screen.IsAtRest());

    // A count cut short by hiding ends on the balance too.
    Balances().SetDiamonds(2'147'483'647);
    screen.Frame();
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_EQ(Diamonds().Text(), "2147483647");
}

TEST(BalanceBacking, LooksTheSameOnTheDarkestAndTheLightestPoster) {
    // What the pill shows beside the key, in its padding and half way up, on a black and on a white poster.
    std::vector<Color> backings;
    // Black comes first, so that the differences below, the second backing less the first, aren't
    // negative where the poster shines through.
    for (const Color poster : {Color::Black(), Color::White()}) {
        Screen screen;
        // The pixels are read back from the display, so this screen has to draw its frames.
        screen.runtime.SetDrawsFrames(true);
        UserDataService service{screen.preferences, screen.clock};
        service.LoadUserData();
        screen.Root().Add<Panel>(PanelStyle{.color = poster});
        const auto& wallet = screen.Root().AddAt<WalletView>(Placement::At(Anchor::Center, {}), service);
        screen.Frame();
        const Rect pill = wallet.Children().front()->CanvasRect();
        // The point is 12 canvas units in from the pill's left edge, and is turned into a display
        // pixel before it is read.
        const Vec2 pixel = screen.Root().PixelAt({pill.x + 12, pill.y + pill.height / 2});
        backings.push_back(Color::Rgb(screen.display.RgbAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y))));
    }
    // A tenth of the poster at most shows through, so that the balance reads alike on every one.
    EXPECT_LE(backings[1].r - backings[0].r, 0.1f) << backings[0].ToHex() << " " << backings[1].ToHex();
    EXPECT_LE(backings[1].g - backings[0].g, 0.1f);
    EXPECT_LE(backings[1].b - backings[0].b, 0.1f);
}

}  // namespace
}  // namespace dogear
