/*
 * Draws images on an offscreen display and reads single pixels back. The fixture paints its own
 * PNG files, so each test knows which colours to expect. DrawStill gives a finished picture at
 * once, while Frame and FrameAfterDecoding show what is on screen before and after the decoder
 * delivers. Tests on loading, fading and memory depend on that difference and on the order of
 * these calls.
 */
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/tweens.h"
#include "support/captured_log.h"
#include "support/drawing.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"

namespace dogear {
namespace {

constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Blue = 0x0000FF;

struct PictureTest : Drawing {
    /// Twice as wide as it is high, in upright stripes of two colours.
    Sprite Striped(std::uint32_t first, std::uint32_t second, int stripeWidth = 200) {
        const PixelRect whole{0, 0, 400, 200};
        std::vector<Quad> stripes;
        for (int x = 0; x < whole.width; x += stripeWidth) {
            // The number of stripes so far picks the colour. By default there are two, so the left
            // half has the first colour and the right half the second.
            const Color color = Color::Rgb(stripes.size() % 2 == 0 ? first : second);
            stripes.push_back({.target = {x, 0, stripeWidth, whole.height}, .color = color, .clip = whole});
        }
        return Saved(whole.Size(), stripes);
    }
    Sprite Plain(std::uint32_t rgb) { return Striped(rgb, rgb); }
    Sprite Plain(std::uint32_t rgb, PixelSize size) {
        return Saved(size, {{.target = {0, 0, size.width, size.height},
                             .color = Color::Rgb(rgb),
                             .clip = {0, 0, size.width, size.height}}});
    }
    // Paints the quads on a display of exactly the picture's size and saves that. Each call writes
    // a file of its own, so a second Plain(Red) is a different sprite that has to be decoded anew.
    Sprite Saved(PixelSize size, const std::vector<Quad>& quads) {
        OffscreenDisplay easel({size.width, size.height});
        easel.Present(quads);
        const auto file = folder.Path() / (UidHelper::Create() + ".png");
        easel.SavePng(file);
        return {file};
    }

    // The frame lays out and updates; the second call then draws with the pictures in place,
    // without a wait for the decoder or a fade.
    void DrawStill() {
        Frame();
        GetGraphics().DrawStill(runtime.Canvases());
    }
    void FrameAfterDecoding() {
        // Makes the result certain to be there for the next frame, however fast the decoder is.
        display.Decoder().Wait();
        Frame();
    }

    TempFolder folder;
    CapturedLog log;
};

TEST_F(PictureTest, FillsItsRectangleAsItsStyleSays) {
    struct Case {
        ImageStyle style;
        float scaleX;
        std::array<std::uint32_t, 3> corners;  ///< Top left, bottom left, bottom right.
    };
    // The sprite is twice as wide as it is high and the target is square. Fit therefore leaves the
    // top half empty, and Cover shows only one half of the sprite. Aligned to the right, that half
    // is blue even when mirrored, because the crop is chosen first. Tinting multiplies: red
    // becomes 0x800000 and blue turns black.
    const std::vector<Case> cases{
        {{.fit = ImageFit::Stretch}, 1, {Red, Red, Blue}},
        {{.fit = ImageFit::Stretch}, -1, {Blue, Blue, Red}},
        {{.fit = ImageFit::Stretch, .tint = Color::Rgb(0x800000)}, 1, {0x800000, 0x800000, 0}},
        {{.fit = ImageFit::Fit, .alignment = Anchor::Bottom}, 1, {0, Red, Blue}},
        {{.fit = ImageFit::Cover, .alignment = Anchor::Right}, 1, {Blue, Blue, Blue}},
        {{.fit = ImageFit::Cover, .alignment = Anchor::Right}, -1, {Blue, Blue, Blue}},
        {{.fit = ImageFit::Cover, .alignment = Anchor::Left, .radius = 30}, -1, {Red, Red, Red}},
        {{.fit = ImageFit::Cover, .radius = 200}, 1, {0, 0, 0}},
    };
    const Sprite sprite = Striped(Red, Blue);
    for (size_t i = 0; i < cases.size(); ++i) {
        auto& image = Root().AddAt<Image>(Pixels(0, 0, 100, 100), sprite, cases[i].style);
        image.SetScale({cases[i].scaleX, 1});
        DrawStill();
        // The probes lie just inside the corners, so the small radius still covers them and the
        // large one cuts them off.
        EXPECT_EQ((std::array{At(2, 2), At(2, 97), At(97, 97)}), cases[i].corners) << "case " << i;
        // Otherwise it would still show wherever the next case leaves a gap.
        image.Destroy();
    }
}

TEST_F(PictureTest, DetailFinerThanAPixelIsAveragedAndTransparencyLeavesNoDarkFringe) {
    Root().Add<Panel>(PanelStyle{.color = Color::White()});
    // 400 stripes on 20 pixels put 20 under each one, half red and half blue. Picking single
    // texels would give one pure colour.
    Root().AddAt<Image>(Pixels(0, 0, 20, 10), Striped(Red, Blue, 1));
    auto& icon = Root().AddAt<Image>(Pixels(40, 40, 31, 31), Sprite{"icons/star-filled.png"});
    DrawStill();
    EXPECT_THAT(At(10, 5), IsAboutRgb(0x800080));

    icon.SetScale({1.3f, 1.3f});
    // A plain frame enlarges the picture already in memory. The row checked runs past both sides
    // of the icon, where dark colour hidden in transparent texels would show as grey against the
    // white.
    Frame();
    for (int x = 30; x < 80; ++x) EXPECT_THAT(At(x, 55), IsAboutRgb(0xFFFFFF)) << x;
}

TEST_F(PictureTest, IsInMemoryOnlyWhileActiveAndNearTheScreen) {
    const Sprite sprite = Plain(Red);
    auto& image = Root().AddAt<Image>(Pixels(0, 150, 50, 50), sprite);
    // Fully transparent, yet it still counts as a user: the picture stays when the twin that
    // shares it goes, and leaves only when this one is inactive.
    image.SetOpacity(0);
    auto& twin = Root().AddAt<Image>(Pixels(0, 0, 50, 50), sprite);
    // Too far down to be loaded at all.
    Root().AddAt<Image>(Pixels(0, 1000, 50, 50), Plain(Blue));
    const auto resident = [this] {
        DrawStill();
        return GetGraphics().ResidentPictures();
    };
    EXPECT_EQ(resident(), 1U);
    twin.Destroy();
    EXPECT_EQ(resident(), 1U);
    image.SetActive(false);
    EXPECT_EQ(resident(), 0U);
}

TEST_F(PictureTest, OneThatArrivesLateEasesInAndThenTheLoopRests) {
    Root().Add<Image>(Plain(Red));
    Frame();
    FrameAfterDecoding();
    Frame();
    // Only red is present, so comparing the whole number compares its brightness: visible, but
    // less than half.
    EXPECT_THAT(At(54, 54), testing::AllOf(testing::Gt(0U), testing::Lt(0x800000U)));
    Run(0.3);
    EXPECT_EQ(At(54, 54), Red);
    EXPECT_TRUE(IsAtRest());
}

TEST_F(PictureTest, AHeldFrameStaysUntilTheNextIsWhole) {
    auto& old = Root().Add<Panel>(PanelStyle{.color = Color::Rgb(Blue)});
    Frame();
    old.Destroy();
    Root().Add<Image>(Plain(Red));
    // Can't ever arrive, so a failed picture must count as settled or the hold would never end.
    Root().Add<Image>(Sprite{"missing.png"});
    GetGraphics().HoldUntilPicturesArrive();
    Frame();
    EXPECT_EQ(At(54, 54), Blue);
    FrameAfterDecoding();
    // Full red at once: after a hold the new picture doesn't fade in.
    EXPECT_EQ(At(54, 54), Red);
}

TEST_F(PictureTest, ANewSpriteLeavesNoGapInViewButAnOldOneNeverFadesBackIn) {
    auto& image = Root().Add<Image>(Plain(Red));
    DrawStill();
    image.SetSprite(Plain(Blue));
    Frame();
    // The old sprite stays until the new one is decoded, which then replaces it without a fade.
    EXPECT_EQ(At(54, 54), Red);
    FrameAfterDecoding();
    EXPECT_EQ(At(54, 54), Blue);

    image.SetOpacity(0);
    // This frame draws the image as invisible, so there is no gap left to fill. When the opacity
    // returns, the blue picture must not reappear while the new red one is still decoding.
    Frame();
    image.SetSprite(Plain(Red));
    image.SetOpacity(0.5f);
    Frame();
    EXPECT_EQ(At(54, 54), 0U);
}

TEST_F(PictureTest, AChangingSizeIsDecodedOnlyOnceItHasSettled) {
    auto& image = Root().AddAt<Image>(Pixels(10, 10, 60, 60), Plain(Red), ImageStyle{.fit = ImageFit::Cover});
    DrawStill();
    image.Play(ScaleTo(image, {1.5f, 1.5f}, 0.5f).SetEase(Ease::Linear));
    int decodings = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Waiting before the count makes it exact, since the frame that follows takes the results.
        // The decoding done by DrawStill came earlier and isn't counted.
        display.Decoder().Wait();
        decodings += display.Decoder().HasResults() ? 1 : 0;
        Frame();
        // Holds in every frame because the picture of the old size is stretched until the new one
        // is ready.
        ASSERT_THAT(At(40, 40), IsAboutRgb(Red));
    }
    EXPECT_EQ(decodings, 1);
    EXPECT_EQ(GetGraphics().ResidentPictures(), 1U);
    EXPECT_TRUE(IsAtRest());
}

TEST_F(PictureTest, AnUnreadableOneIsLoggedOnceAndDrawsAsNothing) {
    folder.Write("broken.png", "\x89PNG\r\n\x1A\n and no more");
    auto& image = Root().Add<Image>(Sprite{folder.Path() / "broken.png"});
    DrawStill();
    // A new size would normally call for another decoding, and so for a second error.
    image.SetScale({0.5f, 0.5f});
    DrawStill();
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("broken.png")));
    EXPECT_EQ(At(54, 54), 0U);
    EXPECT_TRUE(IsAtRest());
}

TEST_F(PictureTest, OneLargerThanAPhoneHoldsIsRefusedBeforeItIsDecodedAndDrawsAsNothing) {
    // Its pixels would need more bytes than the decoder can count.
    folder.Write("vast.png", PictureFiles::Png(46341, 46341));
    const std::pair<Sprite, std::string> refused[] = {
        {Sprite{folder.Path() / "vast.png"}, "vast.png: it is 46341 by 46341 pixels, larger than 4096 on a side"},
        {Plain(Red, {4097, 4}), ".png: it is 4097 by 4 pixels, larger than 4096 on a side"},
        {Plain(Red, {2, 4097}), ".png: it is 2 by 4097 pixels, larger than 4096 on a side"},
    };
    // The text after "it" is the problem that MeasurePicture reports. Only the end is compared, as
    // the painted files have generated names. Clearing the log lets each round expect exactly one
    // error.
    for (const auto& [sprite, error] : refused) {
        auto& image = Root().Add<Image>(sprite);
        DrawStill();
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::AllOf(testing::StartsWith("Can't read the picture "),
                                                                    testing::EndsWith(error))));
        EXPECT_EQ(At(54, 54), 0U) << error;
        log.errors.clear();
        image.Destroy();
    }
    // Exactly 4096 on a side is still allowed.
    Root().Add<Image>(Plain(Red, {4096, 4}), ImageStyle{.fit = ImageFit::Stretch});
    DrawStill();
    EXPECT_THAT(At(54, 54), IsAboutRgb(Red));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PictureTest, TheFirstSceneIsWholeBeforeItsFirstFrameCanBlock) {
    Runtime fresh(clock, display, keyboard, preferences, folder.Path());
    fresh.Scenes().Register("Launch", [&] {
        auto scene = std::make_unique<Scene>(fresh);
        scene->GetCanvas().Add<Image>(Plain(Red));
        return scene;
    });
    // No frame is run and no decoder awaited here, so Start itself has to put the finished scene
    // on the display.
    fresh.Start("Launch");
    EXPECT_THAT(At(Side / 2, Side / 2), IsAboutRgb(Red));
}

}  // namespace
}  // namespace dogear
