#include "host/display/picture_file.h"

#include <gmock/gmock.h>

#include "host/display/offscreen_display.h"
#include "support/temp_folder.h"

namespace dogear {
namespace {

constexpr PixelSize Tall{40, 160};

/// Taller than wide, in bands across of four colours, so that each row tells where it was in the file.
std::filesystem::path SaveBanded(const TempFolder& folder) {
    OffscreenDisplay easel({Tall.width, Tall.height});
    std::vector<Quad> bands;
    for (int band = 0; band < 4; ++band) {
        const PixelRect target{0, band * Tall.height / 4, Tall.width, Tall.height / 4};
        const std::uint32_t rgb[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
        bands.push_back({.target = target, .color = Color::Rgb(rgb[band]), .clip = {0, 0, Tall.width, Tall.height}});
    }
    easel.Present(bands);
    auto file = folder.Path() / "banded.png";
    easel.SavePng(file);
    return file;
}

TEST(PictureFile, OneCroppedWhenDrawnIsMadeOnlyWhereItsBoxShowsItAndAsTheWholeWouldBe) {
    struct Case {
        PixelSize box;
        float alignment;  ///< From the top.
        PixelRect kept;   ///< Of the picture's pixels.
    };
    const std::vector<Case> cases{
        {{40, 40}, 0.5f, {0, 58, 40, 44}},  // At its ideal size: as much as the box holds, and two rows to spare.
        {{40, 40}, 0, {0, 0, 40, 42}},      // Nothing to spare beyond the edge of the picture.
        {{40, 40}, 1, {0, 118, 40, 42}},
        {{80, 80}, 0.5f, {0, 58, 40, 44}},   // Smaller than the box wants: the part of the box's shape.
        {{40, 200}, 0.5f, {2, 0, 36, 160}},  // Cut across instead.
    };
    const TempFolder folder;
    const auto file = SaveBanded(folder);
    const auto at = [](const Bitmap& bitmap, int x, int y) { return bitmap.pixels[y * bitmap.size.width + x]; };
    const DecodedPicture whole = ReadPicture(file, {.box = Tall});
    ASSERT_EQ(whole.error, "");
    ASSERT_EQ(whole.bitmap.size, Tall);

    for (const Case& example : cases) {
        const PictureShape shape{.box = example.box, .fit = ImageFit::Cover, .alignment = {0.5f, example.alignment}};
        const DecodedPicture picture = ReadPicture(file, shape);
        EXPECT_EQ(picture.size, Tall);
        EXPECT_EQ(picture.ink, example.kept) << example.box.width << " " << example.alignment;
        ASSERT_EQ(picture.bitmap.size, example.kept.Size());
        for (int y = 0; y < example.kept.height; ++y) {
            for (int x = 0; x < example.kept.width; ++x) {
                ASSERT_EQ(at(picture.bitmap, x, y), at(whole.bitmap, example.kept.x + x, example.kept.y + y))
                    << "at " << x << ", " << y << " of the box " << example.box.width << " at " << example.alignment;
            }
        }
    }
}

}  // namespace
}  // namespace dogear
