/*
 * Runs the category bar, whose tabs all exist from the start and are only shown, hidden and
 * tinted. A tap raises an event and moves nothing by itself; the marker follows when
 * SelectCategory is called. One tween handle is shared by all moves of the marker, so each new
 * move first ends the last.
 */
#include "wardrobe/pages/dressing_multi_categories_panel.h"

#include <algorithm>

#include "platform/ui/tweens.h"

namespace dogear {

DressingMultiCategoriesPanel::DressingMultiCategoriesPanel(Element& parent, const DressingCategorySettings& settings)
    : Element(parent), settings(&settings), ui(Build(*this)) {
    ShowIcons();
    for (const auto& [type, item] : ui.items) {
        DressingMultiCategoriesItem& tab = *item;
        tab.SetType(type);
        Listen(tab.OnClick, [this, &tab] { OnItemClicked.Raise(tab.Type()); });
    }
}

void DressingMultiCategoriesPanel::Setup(const std::vector<DressingItemType>& types) {
    for (const auto& [type, item] : ui.items) item->SetActive(std::ranges::find(types, type) != types.end());
    ui.itemsContainer.SetActive(!types.empty());
    // The minimum of an empty list is undefined, so this return has to come before it.
    if (types.empty()) return;

    // The marker's target is a tab's position, which must be up to date after tabs were shown or
    // hidden.
    ui.itemsContainer.RebuildLayout();
    // The smallest enumerator is taken as the first tab, so the order of the enum and that of the
    // bar must agree.
    SelectCategory(std::ranges::min(types));
    // Jumps to the end of the glide that SelectCategory has just started.
    selectionAnimation.Complete();
}

void DressingMultiCategoriesPanel::SelectCategory(DressingItemType dressingItemType) {
    const Element& selected = *ui.items.at(dressingItemType);
    if (!selected.IsActive()) return;

    selectionAnimation.Kill();
    selectionAnimation = Play(MoveLocalTo(ui.selectionRect, selected.LocalPosition(), ui.animationTime));
    for (const auto& [type, item] : ui.items) {
        item->SetIconColor(type == dressingItemType ? settings->SelectedColor() : settings->DefaultColor());
    }
}

void DressingMultiCategoriesPanel::SetCategorySettings(const DressingCategorySettings& value) {
    settings = &value;
    // Only the icons change here; the new tints appear with the next SelectCategory.
    ShowIcons();
}

void DressingMultiCategoriesPanel::SelectionToFirstItem() {
    const Element& race = *ui.items.at(DressingItemType::Race);
    const Element& first = race.IsActive() ? race : *ui.items.at(DressingItemType::HairStyle);
    selectionAnimation.Kill();
    // This moves the marker alone: the tabs keep their tints until a category is selected.
    ui.selectionRect.SetLocalPosition(first.LocalPosition());
}

void DressingMultiCategoriesPanel::ShowIcons() {
    for (const auto& [type, item] : ui.items) item->SetSprite(settings->GetSprite(type));
}

}  // namespace dogear
