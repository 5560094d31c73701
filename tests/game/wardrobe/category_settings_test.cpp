/*
 * Checks the table that gives each dressing category its icon, its two names and its place in the
 * colours of the wardrobe. One test builds it by hand, one reads the game's own assets, and one
 * reads folders that must be refused. Doubled or absent entries are tolerated when it is built,
 * whereas mistakes in the file stop the reading with a ContentError.
 */
#include <gmock/gmock.h>

#include "content/content.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"
#include "wardrobe/pages/dressing_category_settings.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

TEST(CategorySettings, TheFirstEntryOfACategoryCountsAndAMissingOneIsBlank) {
    using enum DressingItemType;
    CapturedLog log;
    // Clothes comes twice: "Outfit" wins over "Dress" because it is first, and the second is
    // logged. HairStyle isn't given, so its sprite is blank, and that adds no error to the log.
    const DressingCategorySettings settings({{Clothes, {"a"}, "Outfit", ""}, {Clothes, {"b"}, "Dress", ""}}, {}, {});

    EXPECT_EQ(settings.GetMultiSelectName(Clothes), "Outfit");
    EXPECT_FALSE(settings.GetSprite(HairStyle));
    EXPECT_THAT(log.errors, testing::ElementsAre(
                                "DressingCategorySettings, FillMap: There are more than 1 Type with type Clothes!"));
}

TEST(CategorySettings, TheGameOwnComeFromItsAssets) {
    using enum DressingItemType;
    const std::filesystem::path assets = DOGEAR_BUILD_DIR "/assets";
    const auto settings = DressingCategorySettings::Read(assets);

    const std::tuple<DressingItemType, const char*, const char*, const char*> expected[] = {
        {Race, "icons/face.png", "Face", "Choose a face"},
        {HairStyle, "icons/hair-style.png", "Hairstyle", "Choose a hairstyle"},
        {HairColor, "icons/hair-color.png", "Hair colour", "Choose a hair colour"},
        {Clothes, "icons/clothes.png", "Outfit", "Choose an outfit"},
    };
    for (const auto& [type, icon, multiSelectName, singleSelectName] : expected) {
        EXPECT_EQ(settings.GetSprite(type).path, icon);
        // The icon paths are relative to the assets folder, and an icon missing there fails here
        // by name.
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / icon)) << icon;
        EXPECT_EQ(settings.GetMultiSelectName(type), multiSelectName);
        EXPECT_EQ(settings.GetSingleSelectName(type), singleSelectName);
    }
    EXPECT_EQ(settings.DefaultColor(), Theme::Quiet);
    EXPECT_EQ(settings.SelectedColor(), Theme::Ink);
}

TEST(CategorySettings, AMistakeInTheAssetsStopsTheStartWithItsPlace) {
    const TempFolder assets;
    // The unknown type stands on the second line of this text, hence the ":2:" expected in the
    // message.
    assets.Write("wardrobe/categories.yaml", "infos:\n  - {type: Hat, sprite: icons/hat.png}\n");
    EXPECT_THAT([&] { (void)DressingCategorySettings::Read(assets.Path()); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("wardrobe/categories.yaml:2: ")));
    // A folder without the file is refused in the same way as one with a mistake in it.
    const TempFolder empty;
    EXPECT_THROW((void)DressingCategorySettings::Read(empty.Path()), ContentError);
}

}  // namespace
}  // namespace dogear
