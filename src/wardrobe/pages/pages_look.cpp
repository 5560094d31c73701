/*
 * Builds the element trees and sets the sizes of the wardrobe's pages, apart from the code that
 * runs them. Each Build adds children to a root and returns a struct of references, through which
 * the page's other methods work. The shared page is built first, and the single and multi pages
 * then insert their own parts into it. Children are laid out in sibling order, so the order of the
 * Add calls matters, and a part added late is moved to the front by its sibling index.
 */
#include "content/words.h"
#include "wardrobe/pages/dressing_multi_content_container.h"
#include "wardrobe/pages/dressing_single_content_container.h"
#include "widgets/icons.h"
#include "widgets/styled.h"
#include "widgets/wallet_view.h"

namespace dogear {

using namespace Theme;

namespace {

constexpr float CategoryRowHeight = 4 * Step;
constexpr float ItemRowHeight = 7 * Step;
constexpr float DotsHeight = 4 * Step;
constexpr float ButtonGap = 2 * Step;
// The sum follows the page's column from top to bottom: 4 + 7 + 4 + 2 = 17 steps, plus one button.
// Both Height methods build on it, so a row added to the column has to be added here too.
constexpr float ItemBlockHeight = CategoryRowHeight + ItemRowHeight + DotsHeight + ButtonGap + ButtonHeight;
constexpr float BarGap = 2 * Step;
constexpr Vec2 TabSize{18 * Step, TouchSize};

constexpr TextStyle ItemText = Shrinking(Centered(Sized(HeadingText, 60)));

Element& AddRow(Element& column, float height, float spacing) {
    auto& row = column.Add();
    row.SetLayout(StackLayout::Row(spacing));
    row.SetLayoutHints({.height = height});
    return row;
}

Label& AddItemName(Element& row, Color color) {
    auto& label = row.Add<Label>("", Colored(ItemText, color));
    label.SetLayoutHints({.height = ItemRowHeight});
    return label;
}

}  // namespace

// The selected dot is a bar of 3 * 14 = 42 by 14, the others are 14 by 14, so it stands out by
// shape as well as by colour. The constructor calls this too, which gives a new dot its size and
// style.
void ItemDot::SetSelected(bool isSelected) {
    constexpr float Diameter = 14;
    SetStyle({.color = isSelected ? Paper : Quiet.WithAlpha(0.45f), .radius = PillRadius});
    SetLayoutHints({.width = isSelected ? 3 * Diameter : Diameter, .height = Diameter});
}

void ItemsDotsPanel::Build(Element& root) {
    root.SetLayout(StackLayout::Row(Step));
    root.SetLayoutHints({.height = DotsHeight});
}

DressingMultiCategoriesItem::Tree DressingMultiCategoriesItem::Build(Element& root) {
    root.Place(Placement::At(Anchor::Center, TabSize));
    return {.image = Styled::AddIcon(root, {}, 6 * Step)};
}

DressingMultiCategoriesPanel::Tree DressingMultiCategoriesPanel::Build(Element& root) {
    // The panel is taller than the bar by BarGap. As the bar hangs from the top, the gap falls
    // below it, above the category's name.
    root.SetLayoutHints({.height = TabSize.y + BarGap});
    auto& bar = root.AddAt<Panel>(Placement::At(Anchor::Top, {0, TabSize.y}),
                                  PanelStyle{.color = Ink.WithAlpha(0.6f), .radius = PillRadius});
    bar.SetLayout(StackLayout::Row());
    // The zero width given above is replaced by that of the bar's content.
    bar.SetContentFit({.width = true});

    // The marker is one step smaller than a tab on every side: 18 - 2 = 16 steps wide. It is a
    // child of the bar like the tabs, so a tab's local position can be used for it unchanged.
    auto& marker = bar.AddAt<Panel>(Placement::At(Anchor::Center, TabSize - Vec2{Step, Step} * 2),
                                    PanelStyle{.color = Paper, .radius = PillRadius});
    // Without this the row would give the marker a place of its own, push the tabs aside and undo
    // its moves.
    marker.SetLayoutHints({.isIgnored = true});

    const auto addTab = [&bar](const char* name) { return &bar.Add<DressingMultiCategoriesItem>(name); };
    // Initializers in braces run from left to right, so this list also sets the order of the tabs
    // in the bar.
    return {.itemsContainer = bar,
            .items = {{DressingItemType::Race, addTab("raceItem")},
                      {DressingItemType::HairStyle, addTab("hairStyleItem")},
                      {DressingItemType::HairColor, addTab("hairColorItem")},
                      {DressingItemType::Clothes, addTab("clothesItem")}},
            .selectionRect = marker,
            .animationTime = NormalTime};
}

DressingContentContainer::Tree DressingContentContainer::Build(Element& root, Element& walletSlot,
                                                               UserDataService& userDataService) {
    auto& page = root.Add();
    page.SetLayout(StackLayout::Column(0, {}, Anchor::Bottom));
    auto& categoryRow = AddRow(page, CategoryRowHeight, Step);
    auto& itemRow = AddRow(page, ItemRowHeight, 2 * Step);
    auto& dots = page.Add<ItemsDotsPanel>();
    Styled::AddSpacer(page, ButtonGap);

    // Both buttons are in the column, but SetApplyButtonPrice keeps just one of them active, which
    // is why the block's height counts a single button.
    auto& chooseButton = Styled::AddMainButton(page, "ChooseButton", Words::Choose).button;
    auto& paidButton = Styled::AddPremiumButton(page, "paidApplyButton", Words::BuyAndWear).button;
    auto& itemLabel = AddItemName(itemRow, Paper);
    // The wallet goes into the slot it was given, not into the page, so it takes no height here
    // and does not fade with the page.
    return {.page = page,
            .categoryRow = categoryRow,
            .CategoryLabel = categoryRow.Add<Label>("", Centered(OverlineText)),
            .itemRow = itemRow,
            .ItemLabel = itemLabel,
            .emptyText = Words::NothingToTryOn,
            .itemsDotsPanel = dots,
            .ChooseButton = chooseButton,
            .paidApplyButton = paidButton,
            .paidApplyButtonPriceLabel = Styled::AddPriceRow(paidButton, Icons::Diamond, ControlText, GlassPanel).label,
            .walletContainer = walletSlot.AddAt<WalletView>(Placement::At(Anchor::Right, {}), userDataService,
                                                            WalletView::Balances::Diamonds)};
}

float DressingSingleContentContainer::Height() {
    return Margin + ItemBlockHeight;
}

DressingSingleContentContainer::SingleTree DressingSingleContentContainer::Build(const Tree& content) {
    auto& icon = Styled::AddIcon(content.categoryRow, {}, 42, Gold);
    // The category's label is already in the row, so the icon has to be moved in front of it.
    icon.SetSiblingIndex(0);
    return {.categoryImage = icon};
}

float DressingMultiContentContainer::Height() {
    // Adds the bar with its gap to the shared block. With a tab as high as TouchSize, this comes
    // to 3 + 2 + 17 = 22 steps, plus TouchSize and ButtonHeight.
    return 3 * Step + TabSize.y + BarGap + ItemBlockHeight;
}

DressingMultiContentContainer::MultiTree DressingMultiContentContainer::Build(
    Element& root, const Tree& content, const DressingCategorySettings& settings) {
    // The bar is part of the content page, so it fades out with it; index 0 puts it above the
    // category row.
    auto& bar = content.page.Add<DressingMultiCategoriesPanel>(settings);
    bar.SetSiblingIndex(0);
    // It shares the item row with the plain name. SetData shows one of the two, so the row keeps
    // its height for either kind of item.
    auto& priced = AddRow(content.itemRow, ItemRowHeight, 2 * Step);

    // The confirmation is a child of the root beside the content page, not inside it, so that each
    // can fade while the other is hidden. Both columns are anchored at the bottom.
    auto& confirmation = root.Add();
    confirmation.SetLayout(StackLayout::Column(Step, {}, Anchor::Bottom));
    Styled::AddIcon(confirmation, Icons::Hanger, 8 * Step, Gold);
    Styled::AddPopupTitle(confirmation, Words::KeepThisLook);
    Styled::AddPopupText(confirmation, Words::OneLastGlance);
    Styled::AddSpacer(confirmation, 3 * Step);
    auto& answers = AddRow(confirmation, ButtonHeight, 2 * Step);

    // The order of these initializers shows on screen: the item's name is added before its price,
    // and the cancel button before the confirm button.
    return {.dressingMultiCategoriesPanel = bar,
            .priceContainer = priced,
            .paidItemLabel = AddItemName(priced, Gold),
            .paidItemPriceLabel = Styled::AddPriceRow(priced, Icons::Diamond, Colored(ControlText, Aqua)).label,
            .contentContainerPanelGroup = content.page,
            .confirmationContainerPanelGroup = confirmation,
            .cancelButton = Styled::Widen(Styled::AddSecondaryButton(answers, "cancelButton", Words::NotYet)).button,
            .confirmButton = Styled::Widen(Styled::AddMainButton(answers, "confirmButton", Words::KeepIt)).button,
            .fadeDuration = QuickTime};
}

}  // namespace dogear
