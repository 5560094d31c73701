/*
 * Lays out marked-up text with the built fonts and checks line breaks, heights, alignment,
 * shrinking and the room taken. Expected widths are measured with WidthOf rather than written as
 * numbers, so the tests do not depend on the exact advance of a digit. Lines turns placed glyphs
 * back into strings, one for each baseline. The last fixture goes on to draw labels and looks for
 * ink in the pixels, for the whole range of code points and for some hard sequences.
 */
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>

#include "platform/text/typeface.h"
#include "platform/text/utf8.h"
#include "platform/ui/label.h"
#include "support/drawing.h"

namespace dogear {
namespace {

using testing::ElementsAre;

struct TextLayoutTest : testing::Test {
    // Measures the text without a box, so nothing wraps; tests build their rooms from it. The
    // style is read at the time of the call, so a test may change it first.
    float WidthOf(std::string_view text) { return TextLayout(text, style, fonts).Width(); }

    /// The letters that leave ink, line by line.
    std::vector<std::string> Lines(std::string_view text, Vec2 size) {
        TextLayout layout(text, style, fonts);
        std::vector<std::string> lines;
        // No glyph in these tests has its pen at 1, as pens lie below the top of the box, at
        // negative heights. The first glyph therefore differs from it and opens the first line;
        // without that, lines.back() would be called on an empty vector.
        float baseline = 1;
        for (const PlacedGlyph& glyph : layout.Place(size)) {
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
            // A placed glyph whose letter differs from that of its shaped glyph stands for the
            // ellipsis, which has no letter of its own in the text.
            lines.back() +=
                glyph.letter == glyph.shaped->letter ? Utf8::Encode(layout.Letters().substr(glyph.letter, 1)) : "…";
            // The advance is in the size the glyph was shaped at, so it is scaled to the size it
            // is placed at; the two differ once the text shrinks. The 0.1 allows for rounding.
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
    // The long word first moves to a line of its own and is broken there, after the four digits
    // that fit.
    EXPECT_THAT(Lines("0 000000", room), ElementsAre("0", "0000", "00"));
    // A change of style inside a word is no place to break: "00" and the bold "0" stay together.
    EXPECT_THAT(Lines("00<b>0</b> 0<i>00</i>", room), ElementsAre("000", "000"));
}

TEST_F(TextLayoutTest, EachLineIsAsHighAsItsLargestText) {
    TextLayout layout("one\n\n<size=80>two</size> three", style, fonts);
    // The empty line counts 50 like "one", and the third is 100 high because of its text of size
    // 80.
    EXPECT_FLOAT_EQ(layout.Height(layout.Width()), 50 + 50 + 100);
    // One unit less than the widest line pushes "three" onto a line of its own, which adds 50.
    EXPECT_FLOAT_EQ(layout.Height(layout.Width() - 1), 50 + 50 + 100 + 50);
    // Even a width below zero leaves one letter to a line, so three letters take 3 * 50, and the
    // layout comes to an end.
    EXPECT_FLOAT_EQ(TextLayout("abc", style, fonts).Height(-5), 150);
    EXPECT_FLOAT_EQ(TextLayout("", style, fonts).Height(100), 0);
}

TEST_F(TextLayoutTest, KernsAndAligns) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);

    style.alignment = Anchor::BottomRight;
    TextLayout layout("0 ", style, fonts);
    const Vec2 pen = layout.Place({500, 300}).front().pen;
    // The space at the end of the line does not count for the alignment: the "0" itself touches
    // the right edge.
    EXPECT_NEAR(pen.x, 500 - WidthOf("0"), 0.01);
    EXPECT_THAT(pen.y, testing::AllOf(testing::Gt(-300), testing::Lt(-275)));
}

TEST_F(TextLayoutTest, ShrinksToFitAndThenEndsInAnEllipsis) {
    const Vec2 room{WidthOf("00000000"), 50};
    style.overflow = TextOverflow::Shrink;
    EXPECT_THAT(Lines("0000 00000", room), ElementsAre("000000000"));
    // There is height for ten lines here, yet the text shrinks, as breaking its one word would be
    // the alternative.
    EXPECT_THAT(Lines("000000000", {room.x, 500}), ElementsAre("000000000"));
    // Too long even for the smallest size, so what does not fit gives way to the ellipsis.
    EXPECT_THAT(Lines("0000 0000 0000 0000", room), ElementsAre("00000000…"));
}

TEST_F(TextLayoutTest, TellsHowMuchRoomItTakesAndWhetherItIsShortenedToFit) {
    // Lines are 50 high, of which the 5 above the first and the 5 below the last are leading.
    const Vec2 room{WidthOf("00 00"), 50};
    // Builds a new layout at each call, so the changes of style.overflow further down take effect.
    const auto fit = [&](std::string_view text) { return TextLayout(text, style, fonts).FitIn(room); };
    EXPECT_EQ(fit("00 00").size, (Vec2{room.x, 40}));
    EXPECT_FALSE(fit("00 00").isShortened);
    // Two lines make 100, less the 10 of leading: 90. The size tells what the text needs, though
    // the room is only 50 high.
    EXPECT_EQ(fit("00 00 00").size, (Vec2{room.x, 90}));
    // Breaking inside a word counts as shortening, even when no letter is dropped.
    EXPECT_TRUE(fit("0 000000").isShortened);

    style.overflow = TextOverflow::Extend;
    EXPECT_EQ(fit("00 00 00").size.x, WidthOf("00 00 00"));
    style.overflow = TextOverflow::Shrink;
    EXPECT_TRUE(fit("00 00 00 00 00 00").isShortened);
    EXPECT_LE(fit("00 00 00 00 00 00").size.x, room.x);
}

TEST_F(TextLayoutTest, AFlagStaysWholeAndALetterThatNoFontHasTakesRoom) {
    const std::string flag = "\U0001F1EE\U0001F1F9";
    // The width of the mark that stands in for a letter without a glyph, taken from a private use
    // code point.
    const float mark = WidthOf("\U0010FFFD");
    EXPECT_GT(mark, style.size / 2);
    for (const char* letter : {"\uFFFF", "\uE000", "\U0001F1EE", "\u0378"}) {
        EXPECT_FLOAT_EQ(WidthOf(letter), mark) << static_cast<unsigned>(Utf8::Decode(letter).front());
    }
    // Both marks of a flag are of one cluster, which begins with its first letter.
    const std::string flagInk = "\U0001F1EE\U0001F1EE";
    // Three and a half marks would hold one flag and half of the next. One flag to a line shows
    // that a pair is not split.
    EXPECT_THAT(Lines(flag + flag + flag, {mark * 3.5f, 1000}), ElementsAre(flagInk, flagInk, flagInk));
    // Pairs are counted from the start of the run, so of five marks the last is left alone.
    EXPECT_THAT(Lines(flag + flag + "\U0001F1EE", {mark * 2.5f, 1000}), ElementsAre(flagInk, flagInk, "\U0001F1EE"));
    EXPECT_THAT(Lines("\uFFFF a b", {mark, 1000}), ElementsAre("\uFFFF", "a", "b"));
}

struct AnyTextTest : Drawing {
    /// Draws the text in a label of each overflow; whatever it holds, something of it must leave ink.
    void Draw(const std::u32string& letters) {
        for (const TextOverflow overflow : {TextOverflow::Wrap, TextOverflow::Shrink, TextOverflow::Extend}) {
            auto& label = Root().Add<Label>(Utf8::Encode(letters), TextStyle{.size = 60, .overflow = overflow});
            Frame();
            bool hasInk = false;
            for (int y = 0; y < Side && !hasInk; ++y) {
                for (int x = 0; x < Side && !hasInk; ++x) hasInk = At(x, y) != 0;
            }
            EXPECT_TRUE(hasInk) << "U+" << std::hex << static_cast<unsigned>(letters.front());
            // The next label must start from an empty picture, or the ink of this one would count
            // for it.
            label.Destroy();
        }
    }
};

TEST_F(AnyTextTest, EveryCodePointAndSequenceLaysOutAndDraws) {
    // Each code point alone, between letters and twice in a row, in texts of a thousand.
    constexpr char32_t Step = 1024;
    for (char32_t first = 0; first <= 0x10FFFF; first += Step) {
        std::u32string letters;
        // The "a" leaves ink even where the code point itself is invisible, so the check in Draw
        // holds for each text. The doubled letter and the space bring out pairs and line breaks.
        for (char32_t letter = first; letter < first + Step; ++letter) letters += {letter, U'a', letter, letter, U' '};
        Draw(letters);
    }

    const std::u32string flag = U"\U0001F1EE\U0001F1F9";
    // Flags whole, halved and in long runs, joiners with nothing to join, tag and variation
    // characters, and thousands of accents on one letter or before it. An odd run of 999 flag
    // letters leaves one without a partner.
    const std::u32string sequences[] = {
        flag,
        U"\U0001F1EE",
        flag + U"\U0001F1EE" + flag,
        std::u32string(999, U'\U0001F1E6'),
        U"\uFFFF",
        U"\uFFFF\U0001F1EE\uFFFF",
        U"\U0001F469\u200D\U0001F469\u200D\U0001F467",
        U"\u200D\u200D\U0001F1EE\u200D\U0001F1F9\u200D",
        U"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
        U"\u2764\uFE0F\u20E3\U0001F44B\U0001F3FD",
        U"a" + std::u32string(10'000, U'\u0301'),
        std::u32string(10'000, U'\u0301') + U"a",
        U"\u0E01" + std::u32string(5'000, U'\u0E49'),
        U"\uFEFF\uFFFC\uFFFE\U0010FFFF\u2028\u2029\u00AD\u034F",
    };
    for (const std::u32string& sequence : sequences) Draw(sequence);
}

}  // namespace
}  // namespace dogear
