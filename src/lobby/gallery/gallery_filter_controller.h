#pragma once

#include <functional>
#include <map>

#include "lobby/gallery/gallery_filter_item.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

class DelegatedSizeFitter;

/// One filter's word, lit while it is on.
class GalleryFilterToggleSwitch final : public Toggle {
public:
    GalleryFilterToggleSwitch(Element& parent, ToggleGroup& group, GalleryFilterItem item);

private:
    struct Tree {
        Label& textLabel;
        Color normalColor;
        Color selectedColor;
    };
    static Tree Build(Element& root);

    void ToggleValueChanged() { ui.textLabel.SetColor(IsOn() ? ui.selectedColor : ui.normalColor); }

    Tree ui;
};

/// Told of each filter that the player picks.
using GalleryFilterControllerDidSelectFilterItem = std::function<void(GalleryFilterItem item)>;

/// The bar of filters, with a highlight that slides behind the selected one. It starts on `All`, unreported.
class GalleryFilterController final : public Element {
public:
    explicit GalleryFilterController(Element& parent);

    [[nodiscard]] GalleryFilterItem SelectedItem() const { return selectedItem; }

    GalleryFilterControllerDidSelectFilterItem SelectionHandler;

private:
    struct Tree {
        DelegatedSizeFitter& contentSizeFitter;
        Element& filterHighlighter;
    };
    static Tree Build(Element& root);

    void OnFirstFrame() override { startPassed = true; }

    void SelectFilterForItem(GalleryFilterItem item);
    void LayoutContentSize();
    void MoveHighlighter();

    Tree ui;
    ToggleGroup toggleGroup;
    std::map<GalleryFilterItem, const Toggle*> buttons;
    GalleryFilterItem selectedItem = GalleryFilterItem::All;
    TweenHandle slide;
    bool startPassed = false;
    bool contentSizeInitialLayoutPassed = false;
};

}  // namespace dogear
