/*
 * Shows a canvas of a phone's shape on a wider screen and checks that neither pixels nor taps get
 * past its edges. The fixture draws a white canvas between blue bars with a red button that runs
 * off the right side. One test reads colors and converts between pixels and canvas units, the
 * other counts clicks on that button.
 */
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "support/drawing.h"

namespace dogear {
namespace {

constexpr Color Blue = Color::Rgb(0x0000FF);

/// A tablet's screen, which shows the canvas at a phone's 9:16: 450 by 800 pixels, 75 in from either side.
struct WideScreen : testing::Test {
    static constexpr float Left = 75;
    static constexpr float Right = 525;

    WideScreen() {
        screen.runtime.SetDrawsFrames(true);
        screen.runtime.GetGraphics().KeepShape(9.0f / 16, Blue);
        screen.Root().Add<Panel>(PanelStyle{.color = Color::White()});
        // A row that reaches on past the canvas's right edge, as one that scrolls sideways does.
        auto& row = screen.Root().AddAt<Button>(Placement::At(Anchor::Left, {2000, 400}, {1000, 0}), "row");
        row.Add<EmptyImage>();
        row.Add<Panel>(PanelStyle{.color = Color::Rgb(0xFF0000)});
        row.Listen(row.OnClick, [this] { ++clicks; });
        screen.Frame();
    }

    // Press and release arrive in one frame, at a place given in screen pixels rather than canvas
    // units.
    void TapAt(Vec2 pixel) {
        screen.runtime.GetInput().PushTouch({0, TouchPhase::Began, pixel});
        screen.runtime.GetInput().PushTouch({0, TouchPhase::Ended, pixel});
        screen.Frame();
    }

    Screen screen{{600, 800}};
    int clicks = 0;
};

TEST_F(WideScreen, ShowsTheCanvasAtAPhonesShapeInItsMiddle) {
    EXPECT_EQ(screen.Root().Size(), (Vec2{Canvas::Width, 1920}));
    // Heights run upwards on the canvas and downwards in pixels, so the canvas's top left corner
    // is at pixel height 0.
    EXPECT_EQ(screen.Root().PixelAt({0, 1920}), (Vec2{Left, 0}));
    EXPECT_EQ(screen.Root().PointAt({Right, 800}), (Vec2{Canvas::Width, 0}));

    // These heights miss the row, which is about 167 pixels high around the middle, so the canvas
    // is white there.
    for (const int y : {0, 100, 799}) {
        EXPECT_THAT(screen.display.RgbAt(0, y), IsAboutRgb(0x0000FF)) << y;
        EXPECT_THAT(screen.display.RgbAt(Left - 1, y), IsAboutRgb(0x0000FF)) << y;
        EXPECT_THAT(screen.display.RgbAt(Left, y), IsAboutRgb(0xFFFFFF)) << y;
        EXPECT_THAT(screen.display.RgbAt(Right - 1, y), IsAboutRgb(0xFFFFFF)) << y;
        EXPECT_THAT(screen.display.RgbAt(Right, y), IsAboutRgb(0x0000FF)) << y;
    }
    EXPECT_THAT(screen.display.RgbAt(Right - 1, 400), IsAboutRgb(0xFF0000)) << "The row shows on the canvas";
    EXPECT_THAT(screen.display.RgbAt(Right + 30, 400), IsAboutRgb(0x0000FF)) << "and not beside it";
}

TEST_F(WideScreen, TakesNoTapBesideTheCanvas) {
    // Both taps lie within the row's own rectangle, at about 1152 and 1258 units; the edge of the
    // canvas alone keeps them out.
    TapAt({Right + 30, 400});
    TapAt({599, 400});
    EXPECT_EQ(clicks, 0);
    TapAt({Right - 30, 400});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace dogear
