#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "wardrobe/pages/dressing_category_settings.h"

namespace dogear {
namespace {

TEST(CategorySettings, TheFirstEntryOfACategoryCountsAndAMissingOneIsBlank) {
    using enum DressingItemType;
    CapturedLog log;
    const DressingCategorySettings settings({{Clothes, {"a"}, "Outfit", ""}, {Clothes, {"b"}, "Dress", ""}}, {}, {});

    EXPECT_EQ(settings.GetMultiSelectName(Clothes), "Outfit");
    EXPECT_FALSE(settings.GetSprite(HairStyle));
    EXPECT_THAT(log.errors, testing::ElementsAre(
                                "DressingCategorySettings, FillMap: There are more than 1 Type with type Clothes!"));
}

}  // namespace
}  // namespace dogear
