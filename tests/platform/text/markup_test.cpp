/*
 * Turns byte strings and tagged markup into letters and styles and compares them with what is
 * expected. The first two tests take UTF-8 and the tag builders by themselves. The later ones
 * parse markup with StyledText::FromMarkup and look at its letters and spans, or go through Shown
 * where the styles do not matter. The last one feeds the builders' output back to the parser.
 */
#include "platform/text/markup.h"

#include <gtest/gtest.h>

#include "platform/text/rich_text.h"
#include "platform/text/utf8.h"

namespace dogear {
namespace {

std::string Shown(std::string_view markup) {
    return Utf8::Encode(StyledText::FromMarkup(markup).letters);
}

TEST(Utf8, WhatIsInvalidBecomesAReplacementMarkAndTakesNothingElseWithIt) {
    const std::vector<std::pair<std::string, std::u32string>> cases{
        {"aé€😀", U"aé€😀"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\x80z", U"\uFFFDz"},
        {"\xE2\x82z", U"\uFFFDz"},        // Cut short.
        {"z\xF0\x9F", U"z\uFFFD"},        // Cut short by the end.
        {"\xC0\xBCz", U"\uFFFDz"},        // "<" in too many bytes.
        {"\xED\xA0\x80", U"\uFFFD"},      // A surrogate.
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // Beyond Unicode.
    };
    for (const auto& [bytes, letters] : cases) EXPECT_EQ(Utf8::Decode(bytes), letters) << bytes;
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
    // Counts UTF-16 units, not letters: the emoji lies beyond U+FFFF and takes a surrogate pair,
    // so 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(Utf8::Utf16Length("aé€😀"), 5U);
}

TEST(RichText, BuildsItsTags) {
    EXPECT_EQ(RichText::B(RichText::I("<x>")), "<b><i><x></i></b>");
    EXPECT_EQ(RichText::Color("x", "#ff0000"), "<color=#ff0000>x</color>");
    // Channels outside 0 to 1 are clamped: 2 gives FF, 0.5 gives 80, -1 gives 00, and the alpha of
    // 1 gives the last FF.
    EXPECT_EQ(RichText::Color("x", Color{2, 0.5f, -1, 1}), "<color=FF8000FF>x</color>");
    EXPECT_EQ(RichText::Size(RichText::Uppercase("x"), 40), "<size=40><uppercase>x</uppercase></size>");
}

TEST(Markup, TagsNestAndRestoreTheStyleAroundThem) {
    // The tags overlap on purpose: </b> comes while the size opened inside it still holds. Closing
    // the inner color brings red back for "c", and <i>, which is not closed, lasts to the end.
    const auto text =
        StyledText::FromMarkup("<color=#FF0000>a<b><color=00FF0080>b</color><size=50>c</b></size></color><i>d");
    const Color red = Color::Rgb(0xFF0000);
    const std::vector<SpanStyle> expected{{.color = red},
                                          {.isBold = true, .color = Color::Parse("00FF0080")},
                                          {.isBold = true, .size = 50, .color = red},
                                          {.isItalic = true}};
    EXPECT_EQ(text.letters, U"abcd");
    ASSERT_EQ(text.spans.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(text.spans[i].style, expected[i]) << i;
    EXPECT_EQ(Shown("<uppercase>zoë, да</uppercase> no"), "ZOË, ДА no");
}

TEST(Markup, AnUnknownOrBrokenTagShowsAsText) {
    for (const char* markup : {"<u>x</u>", "1 < 2 > 0", "<b", "<>", "x</b>", "<color=nope>x</color>", "<color=>",
                               "<size=0>", "<size=-4>", "<size=12px>", "<size=>", "<size=99999999999999>x</size>"}) {
        EXPECT_EQ(Shown(markup), markup);
    }
    // A "<" that starts no tag is kept as text, and the tag right after it still counts.
    EXPECT_EQ(Shown("<<b>3</b>"), "<3");
}

TEST(Markup, ALiteralComesBackLetterForLetterInTheStyleAroundIt) {
    for (const char* name : {"</b>", "<i>Zoë", "<lt>", "<<", "a<size=90"}) {
        // The ">" stands outside the literal, so "a<size=90" would complete a tag here if its "<"
        // could still open one.
        const auto text = StyledText::FromMarkup(RichText::Bold(RichText::Literal(name) + ">"));
        EXPECT_EQ(Utf8::Encode(text.letters), std::string(name) + ">");
        ASSERT_EQ(text.spans.size(), 1U);
        EXPECT_EQ(text.spans[0].style, SpanStyle{.isBold = true});
    }
}

}  // namespace
}  // namespace dogear
