#pragma once

#include <map>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "wardrobe/pages/dressing_category_settings.h"

namespace dogear {

/// One tab of the category bar.
class DressingMultiCategoriesItem final : public Button {
public:
    DressingMultiCategoriesItem(Element& parent, std::string name)
        : Button(parent, std::move(name)), ui(Build(*this)) {}

    /// The category that a tap on it selects.
    void SetType(DressingItemType type) { dressingItemType = type; }
    [[nodiscard]] DressingItemType Type() const { return dressingItemType; }
    void SetSprite(Sprite sprite) { ui.image.SetSprite(std::move(sprite)); }
    /// `SetColor` is the button's own.
    void SetIconColor(Color color) { ui.image.SetColor(color); }

private:
    struct Tree {
        Image& image;
    };
    static Tree Build(Element& root);

    Tree ui;
    DressingItemType dressingItemType = DressingItemType::Race;
};

/// The category bar: a tab for each category on offer, and a marker that glides to the selected one.
class DressingMultiCategoriesPanel final : public Element {
public:
    /// The settings must outlive it.
    DressingMultiCategoriesPanel(Element& parent, const DressingCategorySettings& settings);

    /// Shows just these tabs, in the bar's own order, with the marker on the first.
    void Setup(const std::vector<DressingItemType>& types);
    /// A category without a tab changes nothing.
    void SelectCategory(DressingItemType dressingItemType);
    /// Icons and tints from now on come from these, which must outlive it: for a page that offers other categories.
    void SetCategorySettings(const DressingCategorySettings& value);
    /// Puts the marker at once on the face's tab if it is shown, else on the hairstyle's: where a new look begins.
    void SelectionToFirstItem();

    Event<DressingItemType> OnItemClicked;

private:
    struct Tree {
        Element& itemsContainer;
        std::map<DressingItemType, DressingMultiCategoriesItem*> items;
        Element& selectionRect;  ///< Their sibling.
        float animationTime;
    };
    static Tree Build(Element& root);

    void ShowIcons();

    const DressingCategorySettings* settings;
    Tree ui;
    TweenHandle selectionAnimation;
};

}  // namespace dogear
