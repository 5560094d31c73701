/*
 * Puts elements into columns, rows and grids and checks the rectangles they get after a frame.
 * Words stands in for wrapping text, whose height depends on the width it is given, and counts how
 * often it is laid out. Box makes the outer container and Fixed a child of set size. The later
 * tests change sizes over time or inside hidden views, and check that unchanged elements are left
 * alone.
 */
#include "platform/ui/layout.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/ui/tweens.h"
#include "support/screen.h"

namespace dogear {
namespace {

/// Wraps as a text does, in lines 10 high.
class Words : public Element {
public:
    Words(Element& parent, float length) : Element(parent), length(length) {}

    [[nodiscard]] std::optional<float> ContentWidth() const override { return length; }
    [[nodiscard]] std::optional<float> ContentHeight(float width) const override {
        // A length of 250 in a width of 100 takes 2.5 lines, rounded up to 3, so 30.
        return 10 * std::ceil(length / width);
    }

    int passes = 0;

protected:
    void OnLaidOut() override { ++passes; }

private:
    float length;
};

struct Layouts : testing::Test {
    /// In the screen's lower left corner.
    Element& Box(Vec2 size, const Layout& layout, ContentFit fit = {}) {
        auto& box = screen.Root().AddAt(Placement::At(Anchor::BottomLeft, size));
        box.SetLayout(layout);
        box.SetContentFit(fit);
        return box;
    }
    static Element& Fixed(Element& parent, Vec2 size) { return parent.AddAt(Placement::At(Anchor::Center, size)); }

    Screen screen;
};

TEST_F(Layouts, AColumnFitsItsActiveChildren) {
    auto& column = Box({120, 0}, StackLayout::Column(5, Insets::All(10)), {.height = true});
    auto& text = column.Add<Words>(250);
    auto& middle = Fixed(column, {30, 40});
    auto& last = column.Add();
    last.SetLayoutHints({.width = 50, .height = 20});
    auto& backdrop = column.Add();
    backdrop.SetLayoutHints({.isIgnored = true});
    screen.Frame();
    // The padding leaves 100 for the width. Heights are 30 + 40 + 20, two gaps of 5 and padding of
    // 20: 120 in all. The ignored backdrop adds no height or gap and covers the padding too.
    EXPECT_EQ(backdrop.CanvasRect(), (Rect{0, 0, 120, 120}));
    EXPECT_EQ(text.CanvasRect(), (Rect{10, 80, 100, 30}));
    // Stretched from 30 to the full 100, while the width of 50 in the hints keeps the next one
    // narrow and centered.
    EXPECT_EQ(middle.CanvasRect(), (Rect{10, 35, 100, 40}));
    EXPECT_EQ(last.CanvasRect(), (Rect{35, 10, 50, 20}));

    middle.SetActive(false);
    screen.Frame();
    // A hidden child takes its gap with it: 30 + 20 + 5 + 20 = 75.
    EXPECT_EQ(column.Size().y, 75);
    text.Destroy();
    screen.Frame();
    EXPECT_EQ(column.Size().y, 40);
}

TEST_F(Layouts, FlexibleChildrenShareWhatIsLeft) {
    auto& row = Box({400, 50}, StackLayout::Row());
    Fixed(row, {100, 10});
    auto& one = row.Add();
    auto& two = row.Add();
    one.SetLayoutHints({.flex = 1});
    two.SetLayoutHints({.flex = 2});
    screen.Frame();
    // The fixed child leaves 300, shared 1 to 2, so this one gets 200 and starts at 100 + 100.
    // Without content its height is 0, halfway up the row.
    EXPECT_EQ(two.CanvasRect(), (Rect{200, 25, 200, 0}));

    one.SetLayoutHints({.minWidth = 250, .flex = 1});
    screen.Frame();
    // An equal share would give the first 100, but its minimum of 250 comes first and leaves 50
    // for the other.
    EXPECT_EQ(two.CanvasRect(), (Rect{350, 25, 50, 0}));
}

TEST_F(Layouts, ANarrowRowWrapsItsLongestText) {
    auto& row = Box({300, 0}, StackLayout::Row(), {.height = true});
    auto& icons = row.Add();
    icons.SetLayout(StackLayout::Row());
    Fixed(icons, {160, 10});
    auto& price = row.Add<Words>(30);
    auto& title = row.Add<Words>(400);
    screen.Frame();
    EXPECT_EQ(icons.Size().x, 160);
    EXPECT_EQ(price.Size().x, 30);
    // The icons and the price keep their widths, so the title gives up all that is missing: 300 -
    // 160 - 30 = 110. Its length of 400 then takes four lines, which makes the row 40 high.
    EXPECT_NEAR(title.Size().x, 110, 0.01);
    EXPECT_EQ(row.Size().y, 40);
}

TEST_F(Layouts, AGridFillsRowsFromTheTop) {
    auto& grid = Box({0, 0}, GridLayout{2, {100, 50}, {10, 20}, Insets::All(5)}, {true, true});
    grid.Add();
    auto& second = grid.Add();
    auto& third = grid.Add();
    screen.Frame();
    // Three children in two columns need two rows: 2 * 100 + 10 + 10 wide and 2 * 50 + 20 + 10
    // high.
    EXPECT_EQ(grid.Size(), (Vec2{220, 130}));
    EXPECT_EQ(second.CanvasRect(), (Rect{115, 75, 100, 50}));
    // The second row lies at the bottom, just above the padding, as heights run upwards.
    EXPECT_EQ(third.CanvasRect(), (Rect{5, 5, 100, 50}));
}

TEST_F(Layouts, AGrowingChildRefitsItsAncestorsInTheSameFrame) {
    auto& bubble = Box({200, 0}, StackLayout::Column(0, Insets::All(10)), {.height = true});
    auto& body = bubble.Add();
    body.SetLayout(StackLayout::Column());
    auto& message = Fixed(body, {0, 100});
    message.Play(ResizeTo(message, {0, 300}, 1).SetEase(Ease::Linear));
    screen.Run(0.5);
    // Halfway the message is 200 high, and the bubble adds its padding of 20. A bubble one frame
    // behind would miss by more than 0.01.
    EXPECT_NEAR(bubble.Size().y, 220, 0.01);
    EXPECT_EQ(message.Size().x, 180);
}

TEST_F(Layouts, ARebuildWorksBeforeAHiddenViewIsShown) {
    auto& view = Box({100, 500}, StackLayout::Column());
    view.SetActive(false);
    auto& list = view.Add();
    list.SetLayout(StackLayout::Column());
    auto& text = list.Add<Words>(250);
    // No frame runs here and the view is hidden. The width of 100 comes from the view, so
    // rebuilding the list has to reach up to its parent as well.
    list.RebuildLayout();
    EXPECT_EQ(text.Size(), (Vec2{100, 30}));
}

TEST_F(Layouts, OnlyWhatChangedIsLaidOutAgain) {
    auto& column = Box({100, 0}, StackLayout::Column(), {.height = true});
    auto& text = column.Add<Words>(50);
    auto& spacer = Fixed(column, {0, 10});
    screen.Frame();

    column.Play(MoveTo(column, {50, 50}, 0.1f).Join(FadeTo(text, 0, 0.1f)).Join(ScaleTo(text, {2, 2}, 0.1f)));
    // Makes the column higher during the tweens, but leaves the text's own size as it was.
    spacer.SetSizeDelta({0, 20});
    screen.Run(0.2);
    // Still the one pass of the first frame: moving, fading and scaling need no layout, nor does a
    // neighbor that grows.
    EXPECT_EQ(text.passes, 1);

    screen.runtime.SetDrawsFrames(true);
    screen.Frame();
    // From here on each call sets what already holds, as the tweens have ended at these values, so
    // none of them may ask for another frame.
    column.SetLayout(StackLayout::Column());
    column.SetAnchoredPosition({50, 50});
    text.SetActive(true);
    text.SetOpacity(0);
    EXPECT_TRUE(screen.IsAtRest());
}

}  // namespace
}  // namespace dogear
