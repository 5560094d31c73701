/*
 * Drags and wheels a row of three cards with simulated input, then checks where the row comes to
 * rest and which page numbers it reports. Pager builds the row on a Screen and starts on page 1,
 * which has a neighbour on both sides. A test then swipes or sets a page, runs the screen until
 * the snap is over and compares the row's position with the reports.
 */
#include "lobby/details/scroll_rect_paging.h"

#include <gmock/gmock.h>

#include "support/screen.h"

namespace dogear {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float PageWidth = 1000;

/// Three cards, open on the middle one.
struct Pager {
    Pager() {
        for (int card = 0; card < 3; ++card) paging.Content().Add().SetLayoutHints({.width = paging.CardWidth()});
        paging.PrepareLayout();
        paging.SetPage(1);
        paging.Listen(paging.onPageChanged, [this](int page) { reported.push_back(page); });
        screen.Frame();
    }

    /// Positive towards later pages.
    void Swipe(float pages) { screen.Drag({540, 500}, {540 - pages * PageWidth, 500}, 0.2); }
    // The content slides left as the page rises, so an x of -2000 is page 2. The tests compare
    // exactly: a snap has to land on the page, not just near it.
    [[nodiscard]] float ShownPage() const { return -paging.Content().AnchoredPosition().x / PageWidth; }

    // Must stay declared before paging, whose initializer adds to this screen's root.
    Screen screen;
    ScrollRectPaging& paging = screen.Root().Add<ScrollRectPaging>(StackLayout::Row(20, Insets::Symmetric(50, 0)));
    std::vector<int> reported;
};

TEST(Paging, ASwipeTurnsThePageOnlyPastATenthOfIt) {
    // Those of more than a page are released beyond the ends.
    const std::pair<float, int> cases[] = {{0.07f, 1}, {0.17f, 2}, {-0.07f, 1}, {-0.17f, 0}, {1.3f, 2}, {-1.3f, 0}};
    for (const auto& [pages, expected] : cases) {
        SCOPED_TRACE(pages);
        Pager pager;
        pager.Swipe(pages);
        pager.screen.Run(1);
        EXPECT_EQ(pager.ShownPage(), expected);
        EXPECT_EQ(pager.paging.CurrentPage(), expected);
        EXPECT_EQ(pager.reported, expected == 1 ? std::vector<int>{} : std::vector{expected});
        EXPECT_TRUE(pager.screen.IsAtRest());
    }
}

TEST(Paging, PullingAtTheEndThatIsShownReportsNothing) {
    Pager pager;
    pager.paging.SetPage(2);
    // SetPage reports too, so its entry is cleared before the swipe.
    pager.reported.clear();
    pager.Swipe(0.4f);
    pager.screen.Run(1);
    EXPECT_EQ(pager.ShownPage(), 2);
    EXPECT_THAT(pager.reported, IsEmpty());
}

TEST(Paging, SettingThePageOverridesASnapUnderWay) {
    Pager pager;
    pager.Swipe(0.3f);
    // Comes before any further frame, while the row is still on its way to page 2.
    pager.paging.SetPage(0);
    pager.screen.Run(1);
    EXPECT_EQ(pager.ShownPage(), 0);
    // The swipe named its page as it was let go.
    EXPECT_THAT(pager.reported, ElementsAre(2, 0));
}

TEST(Paging, TheMouseWheelComesToRestOnAPage) {
    Pager pager;
    pager.screen.runtime.GetInput().PushWheel({270, 500}, {-1, 0});
    pager.screen.Run(2);
    EXPECT_EQ(pager.ShownPage(), 2);
    EXPECT_THAT(pager.reported, ElementsAre(2));
}

}  // namespace
}  // namespace dogear
