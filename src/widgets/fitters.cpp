/*
 * Fits elements to the screen once its real measures are known. SafeAreaFitter moves its own edges
 * in by the canvas's insets, then raises OnRectChange with itself; listeners read the insets back
 * from its offsets. The grid works out its cell size in its first frame too.
 */
#include "widgets/fitters.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_utility.h"

namespace dogear {

void SafeAreaFitter::ApplyVerticalSafeArea() {
    const Insets insets = GetCanvas().SafeAreaInsets();
    RectOffsetExtensions::SetTop(*this, insets.top);
    RectOffsetExtensions::SetBottom(*this, insets.bottom);
    OnRectChange.Raise(*this);
}

Insets FittedSafeArea(const Element& safeAreaRect) {
    return {.top = -safeAreaRect.OffsetMax().y, .bottom = safeAreaRect.OffsetMin().y};
}

// The listener keeps its own copy of `place`, so whatever that captures by reference must still
// live when the event is raised.
void FollowSafeArea(Element& element, SafeAreaFitter& safeArea, const std::function<void(const Insets&)>& place) {
    place({});
    element.Listen(safeArea.OnRectChange, [place](const Element& fitted) { place(FittedSafeArea(fitted)); });
}

HeaderSafeAreaFitter::HeaderSafeAreaFitter(Element& parent, const StackLayout& layout) : Element(parent) {
    SetLayout(layout);
}

void HeaderSafeAreaFitter::HandleSafeAreaRectUpdate(const Element& safeAreaRect) {
    auto stack = std::get<StackLayout>(GetLayout());
    // An inset of 90 gives 10 + 90 = 100; without one, 10 is raised to 48.
    stack.padding.top = std::trunc(std::max(SafeAreaOffset - safeAreaRect.OffsetMax().y, MinOffset));
    SetLayout(stack);
}

GridCellFitter::GridCellFitter(Element& parent, const GridLayout& grid, float aspectRatio)
    : Element(parent), aspectRatio(aspectRatio) {
    SetLayout(grid);
}

void GridCellFitter::OnFirstFrame() {
    auto grid = std::get<GridLayout>(GetLayout());
    const auto columns = static_cast<float>(grid.columns);
    // Reckons with the canvas's width, not the grid's own, so the grid must span the canvas. Three
    // columns on 1080, with gaps of 24 and sides of 48, get (1080 - 48 - 96) / 3 = 312 each.
    const float width =
        (Canvas::Width - grid.spacing.x * (columns - 1) - grid.padding.left - grid.padding.right) / columns;
    grid.cellSize = {width, width / aspectRatio};
    SetLayout(grid);
}

DelegatedSizeFitter::DelegatedSizeFitter(Element& parent, ContentFit fit) : Element(parent) {
    SetContentFit(fit);
}

void DelegatedSizeFitter::OnLaidOut() {
    // The handler is optional, and calling an empty std::function would throw.
    if (SizeChangeHandler) SizeChangeHandler();
}

}  // namespace dogear
