#include <gmock/gmock.h>

#include "support/saved_game.h"
#include "support/screen.h"
#include "wardrobe/pages/dressing_multi_content_container.h"
#include "wardrobe/pages/dressing_single_content_container.h"

namespace dogear {
namespace {

using enum DressingItemType;

/// Every element of that type under `root`, in tree order.
template <class Type>
std::vector<Type*> All(const Element& root) {
    std::vector<Type*> found;
    for (const auto& child : root.Children()) {
        if (auto* match = dynamic_cast<Type*>(child.get())) found.push_back(match);
        std::ranges::copy(All<Type>(*child), std::back_inserter(found));
    }
    return found;
}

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
    const DressingCategorySettings other({{HairStyle, {"icons/star.png"}, "Cut", ""}}, {}, {});
    auto& bar = screen.Root().Add<DressingMultiCategoriesPanel>(settings);
    const auto tabs = All<DressingMultiCategoriesItem>(bar);
    const Element& hairStyleTab = *tabs.at(1);
    ASSERT_EQ(hairStyleTab.Name(), "hairStyleItem");
    const auto marker = [&] {
        const auto panels = All<Panel>(*hairStyleTab.Parent());
        return (*std::ranges::find_if(panels, [](Panel* panel) { return !dynamic_cast<Button*>(panel); }))
            ->LocalPosition();
    };

    bar.SetCategorySettings(other);
    EXPECT_EQ(All<Image>(hairStyleTab).at(0)->GetSprite().path, "icons/star.png");
    EXPECT_FALSE(All<Image>(*tabs.at(0)).at(0)->GetSprite());

    bar.Setup({HairStyle, HairColor, Clothes});
    screen.Frame();
    bar.SelectCategory(Clothes);
    bar.SelectionToFirstItem();
    EXPECT_EQ(marker(), hairStyleTab.LocalPosition());
    screen.Run(1);
    EXPECT_EQ(marker(), hairStyleTab.LocalPosition());
}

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
