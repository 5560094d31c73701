/*
 * Tests the parts of the dressing pages without playing a story: the page containers, the category
 * bar, the dots and the list of items. The fixture gives each test a bare screen with the built
 * assets' category settings and a saved game, and the test adds the widget it needs under the
 * root. Changes are made by direct calls or taps on the screen, and a frame is run where positions
 * or texts must be laid out before they are read.
 */
#include <gmock/gmock.h>

#include "support/saved_game.h"
#include "support/screen.h"
#include "wardrobe/pages/dressing_multi_content_container.h"
#include "wardrobe/pages/dressing_single_content_container.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

using enum DressingItemType;

/// Every element of that type under `root`, in tree order.
template <class Type>
std::vector<Type*> All(const Element& root) {
    std::vector<Type*> found;
    for (const auto& child : root.Children()) {
        // A match is still searched for further matches inside it, so nested elements are found
        // too, each one after the element that holds it.
        if (auto* match = dynamic_cast<Type*>(child.get())) found.push_back(match);
        std::ranges::copy(All<Type>(*child), std::back_inserter(found));
    }
    return found;
}

// The order of the members matters: `walletSlot` is made inside `screen`, and `screen` is
// destroyed before the `game` and `settings` that its pages were given.
struct DressingPages : testing::Test {
    const DressingCategorySettings settings = DressingCategorySettings::Read(DOGEAR_BUILD_DIR "/assets");
    SavedGame game;
    Screen screen;
    Element& walletSlot = screen.Root().Add();
};

TEST_F(DressingPages, ChoosingCanBeInvokedAsATapOnThePlainButton) {
    auto& page = screen.Root().Add<DressingSingleContentContainer>(walletSlot, game.service, settings);
    int chosen = 0;
    page.Listen(page.OnChooseButtonClicked, [&] { ++chosen; });
    page.InvokeOnChooseButtonClicked();
    EXPECT_EQ(chosen, 1);
}

TEST_F(DressingPages, TheDotsCanBeGoneThroughInOrder) {
    auto& dots = screen.Root().Add<ItemsDotsPanel>();
    dots.SetDots(3);
    std::vector<size_t> seen;
    dots.DoForItem([&](ItemDot& dot, size_t index) {
        EXPECT_EQ(dot.Parent(), &dots);
        seen.push_back(index);
    });
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2));
}

TEST_F(DressingPages, TheCategoryBarTakesOtherSettingsAndPutsItsMarkerOnTheFirstTab) {
    // Only the hair style has an entry here, so the other tabs must lose the icons they had from
    // the first settings.
    const DressingCategorySettings other({{HairStyle, {"icons/star.png"}, "Cut", ""}}, {}, {});
    auto& bar = screen.Root().Add<DressingMultiCategoriesPanel>(settings);
    const auto tabs = All<DressingMultiCategoriesItem>(bar);
    const Element& hairStyleTab = *tabs.at(1);
    ASSERT_EQ(hairStyleTab.Name(), "hairStyleItem");
    // The marker is found as the first panel in the tabs' parent that is not a button. It is a
    // function so that each call reads the position anew.
    const auto marker = [&] {
        const auto panels = All<Panel>(*hairStyleTab.Parent());
        return (*std::ranges::find_if(panels, [](Panel* panel) { return !dynamic_cast<Button*>(panel); }))
            ->LocalPosition();
    };

    bar.SetCategorySettings(other);
    EXPECT_EQ(All<Image>(hairStyleTab).at(0)->GetSprite().path, "icons/star.png");
    EXPECT_FALSE(All<Image>(*tabs.at(0)).at(0)->GetSprite());

    // The face is left out, so the first tab on offer is the hair style, the second of those that
    // the bar holds.
    bar.Setup({HairStyle, HairColor, Clothes});
    screen.Frame();
    bar.SelectCategory(Clothes);
    bar.SelectionToFirstItem();
    EXPECT_EQ(marker(), hairStyleTab.LocalPosition());
    screen.Run(1);
    // Checked again later, because the move to the clothes tab had only just begun and must not
    // carry the marker off.
    EXPECT_EQ(marker(), hairStyleTab.LocalPosition());
}

/// The texts that the labels under `root` show, in tree order.
std::vector<std::string> TextsIn(const Element& root) {
    std::vector<std::string> texts;
    for (const Label* label : All<Label>(root)) {
        // Hidden and empty labels are passed over, which leaves the texts that a player could
        // read.
        if (label->IsActiveInTree() && !label->ShownText().empty()) texts.push_back(label->ShownText());
    }
    return texts;
}

TEST_F(DressingPages, EachPageNamesItsCategoryInItsOwnWordsAndMarksTheItemOnShow) {
    ClothesData raincoat({.id = "raincoat", .uiName = "Raincoat"});
    ClothesData gown({.id = "gown", .uiName = "Gown"});
    ClothesData tuxedo({.id = "tuxedo", .uiName = "Tuxedo"});
    auto& single = screen.Root().Add<DressingSingleContentContainer>(walletSlot, game.service, settings);
    auto& multi = screen.Root().Add<DressingMultiContentContainer>(walletSlot, game.service, settings);
    // The same category has different words on the two pages, so neither may borrow the other's
    // text.
    const struct {
        DressingContentContainer& page;
        std::string categoryName;
    } pages[] = {{single, "Choose an outfit"}, {multi, "Outfit"}};
    for (const auto& [page, categoryName] : pages) {
        page.Setup(Clothes, {&raincoat, &gown, &tuxedo});
        page.SetData(&gown, 1);
        screen.Frame();
        EXPECT_THAT(TextsIn(page), testing::IsSupersetOf({categoryName, std::string("Gown")}));

        const auto dots = All<ItemDot>(page);
        ASSERT_EQ(dots.size(), 3);
        for (size_t index = 0; index < dots.size(); ++index) {
            // Compared both ways: dot 1 must have the paper colour, and dots 0 and 2 must not.
            EXPECT_EQ(dots[index]->Style().color == Theme::Paper, index == 1) << categoryName << ", dot " << index;
        }
    }
}

TEST_F(DressingPages, ThePricedButtonShowsThePriceThatItIsGiven) {
    ClothesData velvet({.id = "velvet", .uiName = "Velvet", .price = 25});
    auto& page = screen.Root().Add<DressingSingleContentContainer>(walletSlot, game.service, settings);
    page.Setup(Clothes, {&velvet});
    page.SetData(&velvet, 0);
    // 25 is the item's own price and 130 is not, so the second round shows that the button follows
    // the call and not the item.
    for (const int price : {25, 130}) {
        page.SetApplyButtonPrice(price);
        // The button is picked by its place in the tree, and the check of its name guards against
        // that order changing.
        const Button& priced = *All<Button>(page).at(1);
        ASSERT_EQ(priced.Name(), "paidApplyButton");
        EXPECT_THAT(TextsIn(priced), testing::Contains(std::to_string(price)));
    }
}

TEST_F(DressingPages, ATabSelectsTheCategoryThatItIsGiven) {
    auto& bar = screen.Root().Add<DressingMultiCategoriesPanel>(settings);
    std::vector<DressingItemType> selected;
    bar.Listen(bar.OnItemClicked, [&](DressingItemType type) { selected.push_back(type); });
    bar.Setup({Race, HairStyle, HairColor, Clothes});
    screen.Frame();
    const auto tabs = All<DressingMultiCategoriesItem>(bar);
    for (DressingMultiCategoriesItem* tab : tabs) screen.Tap(*tab);
    // The first tab stood for the face until now. After the change the same tab must report
    // clothes, which gives the fifth entry.
    tabs.at(0)->SetType(Clothes);
    screen.Tap(*tabs.at(0));
    EXPECT_THAT(selected, testing::ElementsAre(Race, HairStyle, HairColor, Clothes, Clothes));
}

TEST_F(DressingPages, ANewLookPutsTheMarkerOnTheFaceWhereTheFaceIsOffered) {
    auto& bar = screen.Root().Add<DressingMultiCategoriesPanel>(settings);
    bar.Setup({Race, HairStyle, HairColor, Clothes});
    screen.Frame();
    const auto tabs = All<DressingMultiCategoriesItem>(bar);
    bar.SelectCategory(Clothes);
    // Gives the marker time to reach the clothes tab, so that it really has to come back.
    screen.Run(1);
    bar.SelectionToFirstItem();
    const auto panels = All<Panel>(*tabs.at(0)->Parent());
    const Panel& marker = **std::ranges::find_if(panels, [](Panel* panel) { return !dynamic_cast<Button*>(panel); });
    EXPECT_EQ(marker.LocalPosition(), tabs.at(0)->LocalPosition());
    // Without this, the check above would also pass if the tabs all lay in one place.
    EXPECT_NE(tabs.at(0)->LocalPosition(), tabs.at(1)->LocalPosition());
}

TEST_F(DressingPages, ADotDrawnAsAToggleIsOnWhenSelected) {
    auto& dot = screen.Root().Add<Dot>();
    for (const bool isSelected : {true, false}) {
        dot.SetSelect(isSelected);
        EXPECT_EQ(dot.IsSelected(), isSelected);
    }
}

// Needs no screen, so it does without the fixture. The first item stays the raincoat after a step
// onwards, and a category that was never set gives null.
TEST(DressingItems, ACategoryStartsOnItsFirstItemWhateverIsTriedOn) {
    ClothesData raincoat({.id = "raincoat"});
    ClothesData gown({.id = "gown"});
    DressingItemsContainer container;
    container.Set({{Clothes, {&raincoat, &gown}}});
    container.SelectNextItem();

    EXPECT_EQ(container.GetFirstItem(Clothes), &raincoat);
    EXPECT_EQ(container.GetFirstItem(HairStyle), nullptr);
}

}  // namespace
}  // namespace dogear
