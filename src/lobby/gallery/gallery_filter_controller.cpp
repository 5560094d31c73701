/*
 * Builds a toggle for each filter in a shared group, and slides a highlight to the one that is
 * turned on. Until the first frame has passed, a selection is only stored, which keeps the initial
 * choice silent. The first layout after that puts the highlight in place at once; later picks
 * animate it.
 */
#include "lobby/gallery/gallery_filter_controller.h"

#include "platform/ui/tweens.h"
#include "widgets/fitters.h"

namespace dogear {

namespace {

constexpr float SlideDuration = 0.26f;

}  // namespace

GalleryFilterToggleSwitch::GalleryFilterToggleSwitch(Element& parent, ToggleGroup& group, GalleryFilterItem item)
    : Toggle(parent, "filterButton", &group), ui(Build(*this)) {
    ui.textLabel.SetText(GalleryFilterItemExtensions::Title(item));
    Listen(OnValueChanged, [this](bool) { ToggleValueChanged(); });
    ToggleValueChanged();
}

GalleryFilterController::GalleryFilterController(Element& parent) : Element(parent), ui(Build(*this)) {
    ui.contentSizeFitter.SizeChangeHandler = [this] { LayoutContentSize(); };

    using enum GalleryFilterItem;
    for (const auto item : {All, Bookmarks, Detective, Romance, Drama}) {
        auto& button = ui.contentSizeFitter.Add<GalleryFilterToggleSwitch>(toggleGroup, item);
        buttons[item] = &button;
        Listen(button.OnValueChanged, [this, item](bool isOn) {
            // The toggle that goes off reports a change as well, which must not count as a pick.
            if (isOn) SelectFilterForItem(item);
        });
        button.SetIsOn(item == All);
    }
}

void GalleryFilterController::SelectFilterForItem(GalleryFilterItem item) {
    selectedItem = item;
    if (!startPassed) return;
    MoveHighlighter();
    if (SelectionHandler) SelectionHandler(item);
}

void GalleryFilterController::LayoutContentSize() {
    // The highlight copies a button's position and size, which need a layout first. Later layouts
    // are ignored, or they would cut short a slide in progress.
    if (!startPassed || contentSizeInitialLayoutPassed) return;
    contentSizeInitialLayoutPassed = true;
    MoveHighlighter();
    slide.Complete();
}

void GalleryFilterController::MoveHighlighter() {
    const Toggle& button = *buttons.at(selectedItem);
    slide.Kill();
    slide = Play(MoveLocalTo(ui.filterHighlighter, button.LocalPosition(), SlideDuration)
                     .Join(ResizeTo(ui.filterHighlighter, button.Size(), SlideDuration)));
}

}  // namespace dogear
