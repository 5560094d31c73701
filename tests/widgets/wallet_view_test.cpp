#include "widgets/wallet_view.h"

#include <gmock/gmock.h>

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
        const Label* last = nullptr;
        const auto visit = [&last](const auto& self, const Element& element) -> void {
            if (const auto* label = dynamic_cast<const Label*>(&element)) last = label;
            for (const auto& child : element.Children()) self(self, *child);
        };
        visit(visit, *view);
        return *last;
    }

    Screen screen;
    MemoryPreferences preferences;
    UserDataService service{preferences, screen.clock};
    WalletView* view = nullptr;
};

TEST_F(Balance, AChangedBalanceCountsToItsNewValueInHalfASecondWithAGlow) {
    const Color calm = Diamonds().GetColor();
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
        EXPECT_TRUE(std::ranges::is_sorted(shown, [change](int a, int b) { return change < 0 ? a > b : a < b; }));
        EXPECT_TRUE(std::ranges::any_of(shown, [&](int value) { return value != from && value != to; }));
        EXPECT_EQ(shown.back(), to);
        screen.Frame();
        EXPECT_EQ(Diamonds().GetColor(), calm);
        EXPECT_TRUE(screen.IsAtRest());
    }
}

TEST_F(Balance, WhatChangesWhileItIsHiddenIsThereAtOnceWhenItShows) {
    view->SetActive(false);
    Balances().SetDiamonds(7);
    view->SetActive(true);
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

}  // namespace
}  // namespace dogear
