#include "platform/text/text_layout.h"

#include <gmock/gmock.h>

#include "platform/text/typeface.h"
#include "platform/text/utf8.h"

namespace dogear {
namespace {

using testing::ElementsAre;

struct TextLayoutTest : testing::Test {
    float WidthOf(std::string_view text) { return TextLayout(text, style, fonts).Width(); }

    /// The letters that leave ink, line by line.
    std::vector<std::string> Lines(std::string_view text, Vec2 size) {
        TextLayout layout(text, style, fonts);
        std::vector<std::string> lines;
        float baseline = 1;
        for (const PlacedGlyph& glyph : layout.Place(size)) {
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
            lines.back() +=
                glyph.letter == glyph.shaped->letter ? Utf8::Encode(layout.Letters().substr(glyph.letter, 1)) : "…";
            EXPECT_LE(glyph.pen.x + glyph.shaped->advance * glyph.size / glyph.shaped->size, size.x + 0.1f);
        }
        return lines;
    }

    FontLibrary fonts{DOGEAR_BUILD_DIR "/assets/fonts"};
    TextStyle style{.size = 40};
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndBreaksOnlyAWordThatIsLongerThanTheLine) {
    const Vec2 room{WidthOf("00 00"), 1000};
    EXPECT_THAT(Lines("00 00 00", room), ElementsAre("0000", "00"));
    EXPECT_THAT(Lines("0\n0\r\n0", room), ElementsAre("0", "0", "0"));
    EXPECT_THAT(Lines("000-000", room), ElementsAre("000-", "000"));
    EXPECT_THAT(Lines("0 000000", room), ElementsAre("0", "0000", "00"));
    EXPECT_THAT(Lines("00<b>0</b> 0<i>00</i>", room), ElementsAre("000", "000"));
}

TEST_F(TextLayoutTest, EachLineIsAsHighAsItsLargestText) {
    TextLayout layout("one\n\n<size=80>two</size> three", style, fonts);
    EXPECT_FLOAT_EQ(layout.Height(layout.Width()), 50 + 50 + 100);
    EXPECT_FLOAT_EQ(layout.Height(layout.Width() - 1), 50 + 50 + 100 + 50);
    EXPECT_FLOAT_EQ(TextLayout("abc", style, fonts).Height(-5), 150);
    EXPECT_FLOAT_EQ(TextLayout("", style, fonts).Height(100), 0);
}

TEST_F(TextLayoutTest, KernsAndAligns) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);

    style.alignment = Anchor::BottomRight;
    TextLayout layout("0 ", style, fonts);
    const Vec2 pen = layout.Place({500, 300}).front().pen;
    EXPECT_NEAR(pen.x, 500 - WidthOf("0"), 0.01);
    EXPECT_THAT(pen.y, testing::AllOf(testing::Gt(-300), testing::Lt(-275)));
}

TEST_F(TextLayoutTest, ShrinksToFitAndThenEndsInAnEllipsis) {
    const Vec2 room{WidthOf("00000000"), 50};
    style.overflow = TextOverflow::Shrink;
    EXPECT_THAT(Lines("0000 00000", room), ElementsAre("000000000"));
    EXPECT_THAT(Lines("000000000", {room.x, 500}), ElementsAre("000000000"));
    EXPECT_THAT(Lines("0000 0000 0000 0000", room), ElementsAre("00000000…"));
}

}  // namespace
}  // namespace dogear
