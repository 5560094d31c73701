/*
 * Each test lays elements out on a simulated screen and reads their canvas rectangles after one
 * frame. A screen 540 pixels wide has a canvas of 1080 units, so insets given in pixels count
 * double in the expected figures. Canvas y grows upwards, which is why a bottom inset shows up as
 * the y of a rectangle.
 */
#include "widgets/fitters.h"

#include <gmock/gmock.h>

#include "support/screen.h"

namespace dogear {
namespace {

TEST(Fitters, AHeaderClearsTheNotchOrKeepsItsLeastPadding) {
    for (const auto& [insetPixels, padding] : {std::pair{0, 48}, {30, 70}}) {
        Screen screen({540, 1080, insetPixels, 10});
        auto& safeArea = screen.Root().Add<SafeAreaFitter>();
        auto& header = screen.Root().Add<HeaderSafeAreaFitter>();
        auto& title = header.Add();
        header.Listen(safeArea.OnRectChange, [&](const Element& rect) { header.HandleSafeAreaRectUpdate(rect); });
        screen.Frame();
        // With an inset of 30 pixels the height is 2140 - 60 = 2080, so the safe area ends at 2100
        // and the title at 2160 - 70 = 2090.
        EXPECT_EQ(safeArea.CanvasRect(), (Rect{0, 20, 1080, 2140 - 2 * static_cast<float>(insetPixels)}));
        EXPECT_EQ(title.CanvasRect().Max().y, 2160 - padding);
    }
}

TEST(Fitters, WhatFollowsTheSafeAreaIsPlacedByItBeforeTheFirstDrawEvenInsideALayout) {
    Screen screen({540, 1080, 30, 10});
    auto& column = screen.Root().Add();
    column.SetLayout(StackLayout::Column());
    auto& safeArea = column.Add<SafeAreaFitter>();
    auto& bar = column.Add();
    bar.SetLayoutHints({.isIgnored = true});
    std::vector<Insets> placings;
    FollowSafeArea(bar, safeArea, [&](const Insets& safe) {
        placings.push_back(safe);
        bar.Place(Placement::Bottom(100, {.bottom = safe.bottom}));
    });
    // Following calls back at once, with empty insets as nothing has been laid out yet; the first
    // frame then adds one call with the real ones.
    EXPECT_THAT(placings, testing::ElementsAre(Insets{}));
    screen.Frame();
    EXPECT_EQ(safeArea.CanvasRect(), (Rect{0, 20, 1080, 2080}));
    EXPECT_THAT(placings, testing::ElementsAre(Insets{}, Insets{.top = 60, .bottom = 20}));
    EXPECT_EQ(bar.CanvasRect(), (Rect{0, 20, 1080, 100}));
}

TEST(Fitters, GridCellsShareTheCanvasWidth) {
    Screen screen;
    const GridLayout grid{.columns = 3, .spacing = {20, 0}, .padding = Insets::All(30)};
    auto& cell = screen.Root().Add<GridCellFitter>(grid, 0.5f).Add();
    screen.Frame();
    // The width is (1080 - 2 * 30 - 2 * 20) / 3, and the height is that divided by the ratio of
    // 0.5.
    EXPECT_NEAR(cell.Size().x, 326.667, 0.01);
    EXPECT_NEAR(cell.Size().y, 653.333, 0.01);
}

TEST(Fitters, WhatFollowsAFittedSizeIsLaidOutInTheSameFrame) {
    Screen screen;
    auto& page = screen.Root().Add();
    page.SetLayout(StackLayout::Column());
    auto& list = page.Add();
    list.SetLayoutHints({.flex = 1});
    auto& bar = screen.Root().AddAt<DelegatedSizeFitter>(Placement::Bottom(0));
    bar.SetLayout(StackLayout::Column());
    bar.Add().SetLayoutHints({.height = 160});
    // The page gives way to the bar from within the frame that sizes it, so the list must already
    // have 2160 - 160 = 2000 after one frame.
    bar.SizeChangeHandler = [&] { page.SetOffsetMin({0, bar.Size().y}); };
    screen.Frame();
    EXPECT_EQ(list.Size().y, 2000);
}

}  // namespace
}  // namespace dogear
