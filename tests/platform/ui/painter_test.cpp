/*
 * Draws small scenes and reads single pixels back, so that a rendering change shows as a wrong
 * colour at a known spot. Tests build controls under Root(), draw with Frame() and look with At().
 * Pixels() places by pixel, while sizes in a style are canvas units, ten to a pixel here.
 * Untouched background is black and reads 0.
 */
#include <random>

#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "support/drawing.h"

namespace dogear {
namespace {

constexpr Color Red = Color::Rgb(0xFF0000);

struct PainterTest : Drawing {
    [[nodiscard]] std::vector<std::uint32_t> Photograph() const {
        std::vector<std::uint32_t> pixels;
        pixels.reserve(size_t{Side} * Side);
        for (int i = 0; i < Side * Side; ++i) pixels.push_back(At(i % Side, i / Side));
        return pixels;
    }
};

TEST_F(PainterTest, AFadedBoxHasNoSeamsAndHidesItsOwnShadowWhereverItStands) {
    auto& box = Root().Add<Panel>(PanelStyle{.color = Color::White(), .radius = 120, .shadow = {Red, 80, {0, -30}}});
    box.SetOpacity(0.5f);
    // Fractional shifts put the edges between pixels, where separately drawn parts could overlap
    // or gape. Half of white over black is 0x808080, and a red shadow showing through would raise
    // the red channel.
    for (const float shift : {0.0f, 0.3f, 0.5f, 0.8f}) {
        box.Place(Pixels(20 + shift, 20 + shift, 60.4f, 60.4f));
        Frame();
        for (int i = 25; i < 76; ++i) {
            for (const auto pixel : {At(i, 26), At(26, i), At(i, 50), At(50, i)})
                ASSERT_THAT(pixel, IsAboutRgb(0x808080)) << i;
        }
    }
    EXPECT_EQ(At(21, 21) & 0xFFFFU, 0U) << "the corner is round";
    EXPECT_GT(At(50, 83), At(50, 88)) << "the shadow fades out";
    // After the last shift the box spans 20.8 to 81.2. The centres of rows 18 and 83 are both 2.3
    // pixels outside it, so only the shadow's offset can make them differ.
    EXPECT_GT(At(50, 83), At(50, 18)) << "and falls downwards";
}

TEST_F(PainterTest, AGradientToTransparentKeepsItsHueAndABorderLiesInside) {
    Root().Add<Panel>(PanelStyle{.color = Color::White()});
    // Row 0 has its centre 50.5 down a height of 101, halfway: half red over white is 0xFF8080.
    // The full red channel shows that the colour fades without darkening.
    Root().AddAt<Panel>(Pixels(0, -50, 50, 101), PanelStyle{.color = Red, .endColor = Color{}});
    Root().AddAt<Panel>(Pixels(60, 10, 40, 40), PanelStyle{.radius = 100, .borderColor = Red, .borderWidth = 20});
    Frame();
    EXPECT_THAT(At(25, 0), IsAboutRgb(0xFF8080));
    EXPECT_THAT(At(25, 50), IsAboutRgb(0xFFFFFF));
    for (int x = 59; x < 64; ++x) EXPECT_THAT(At(x, 30), IsAboutRgb(x == 60 || x == 61 ? 0xFF0000 : 0xFFFFFF)) << x;
}

TEST_F(PainterTest, ChildrenInheritTransformOpacityAndClip) {
    auto& frame = Root().AddAt(Pixels(10, 10, 80, 60));
    frame.SetClipsChildren(true);
    frame.SetOpacity(0.5f);
    auto& arm = frame.AddAt(Pixels(35, 35, 10, 10));
    arm.SetRotation(-90);
    arm.SetScale({2, 2});
    arm.SetOpacity(0.5f);
    // Measured from the arm's centre at (50, 50), this spans 0 to 20 across and -5 to 5 down.
    // Doubled and turned clockwise it covers y 50 to 90, which the frame cuts at 70. Opacity 0.5 *
    // 0.5 turns white into 0x404040.
    arm.AddAt<Panel>(Pixels(5, 0, 20, 10), PanelStyle{.color = Color::White()});
    Frame();
    EXPECT_THAT(At(50, 65), IsAboutRgb(0x404040));
    EXPECT_EQ(At(65, 50), 0U);
    EXPECT_EQ(At(50, 70), 0U);

    arm.SetActive(false);
    Frame();
    EXPECT_EQ(At(50, 65), 0U);
}

TEST_F(PainterTest, AChildShowsThoughItsParentIsFarOffTheScreen) {
    // The child lands at -1000 + 1000 = 0, so skipping the parent by its own rectangle would lose
    // it.
    Root().AddAt(Pixels(-1000, 0, 10, 10)).AddAt<Panel>(Pixels(1000, 0, 10, 10), PanelStyle{.color = Red});
    Frame();
    EXPECT_EQ(At(5, 5), 0xFF0000U);
}

TEST_F(PainterTest, APressedControlIsSmallerAndDarkerAndNothingIsDrawnAtRest) {
    auto& button = Root().AddAt<Button>(Pixels(4, 4, 100, 100), "button", PanelStyle{.color = Color::White()});
    Frame();
    Push(TouchPhase::Began, button.CanvasRect().Center());
    Run(0.5);
    EXPECT_EQ(At(4, 50), 0U);
    EXPECT_THAT(At(50, 50), testing::AllOf(testing::Gt(0xC0C0C0U), testing::Lt(0xF0F0F0U)));

    const size_t frames = GetGraphics().FramesDrawn();
    Run(1);
    EXPECT_EQ(GetGraphics().FramesDrawn(), frames);
}

TEST_F(PainterTest, TypingAddsLettersWithoutMovingThoseThatShow) {
    auto& label = Root().Add<Label>("", TextStyle{.size = 200, .alignment = Anchor::Center});
    label.Play(TypeIn(label, "<b>No</b> Wayyyyy", 1));
    Frame(0);
    EXPECT_THAT(Photograph(), testing::Each(0U));
    // Tags do not count: half of ten characters is five, including the space.
    Frame(0.5);
    EXPECT_EQ(label.ShownText(), "No Wa");
    const auto half = Photograph();
    Frame(0.6);
    EXPECT_EQ(label.ShownText(), "No Wayyyyy");
    const auto whole = Photograph();

    EXPECT_THAT(half, testing::Contains(0xFFFFFFU));
    EXPECT_NE(half, whole);
    // White on black can only gain light as letters appear. If the centred line were laid out anew
    // at each step, some lit pixels would go dark.
    EXPECT_THAT(half, testing::Pointwise(testing::Le(), whole));
}

TEST_F(PainterTest, TextLooksTheSameAfterAnyNonsenseHasBeenDrawn) {
    auto& label = Root().Add<Label>("Sane", TextStyle{.size = 200});
    Frame();
    const auto before = Photograph();

    const std::vector<std::string> pieces{
        "<b>", "</b>", "<i>", "<size=400>", "<size=1>", "</size>", "<uppercase>", "<",    "\n",
        " ",   "W",    "fi",  "\xFF",       "e\u0301",  "\u200D",  "日",          "שלום", std::string(1, 0)};
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (auto count = random() % 30; count > 0; --count) text += pieces[random() % pieces.size()];
        label.SetText(text);
        label.SetStyle(
            {.font = {static_cast<FontFamily>(random() % 2)}, .overflow = static_cast<TextOverflow>(random() % 3)});
        label.SetScale(Vec2{1, 1} * static_cast<float>(random() % 30));
        label.Place(Pixels(50, 50, static_cast<float>(random() % 9), static_cast<float>(random() % 9)));
        Frame();
    }

    // Everything the rounds changed is set back, so a difference can only come from something they
    // left behind.
    label.SetText("Sane");
    label.SetStyle({.size = 200});
    label.SetScale({1, 1});
    label.Place({});
    Frame();
    EXPECT_EQ(Photograph(), before);
}

}  // namespace
}  // namespace dogear
