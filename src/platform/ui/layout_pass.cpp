/*
 * Lays out a tree from the top down, so that each parent has sized its children before they are
 * visited. A stale element fits its content and places its children; branches with nothing stale
 * are skipped. The handlers run once the walk is over.
 */
#include "platform/ui/layout_pass.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/arrangement.h"

namespace dogear {

void LayoutPass::Run(Element& root) {
    ArrangeAncestors(root);
    std::vector<Element*> laidOut;
    Visit(root, laidOut);
    // Only after the walk, so that the handlers are free to change the tree.
    for (Element* element : laidOut) {
        if (!element->HasEnded()) RunLoggingFailure("layout", [element] { element->OnLaidOut(); });
    }
}

bool LayoutPass::IsDue(const Element& root) {
    return root.hasDirtyDescendant || IsStale(root);
}

bool LayoutPass::IsStale(const Element& element) {
    // The size comparison catches an element that was resized from above without being marked
    // itself.
    return element.isLayoutDirty || element.Size() != element.laidOutSize;
}

void LayoutPass::ArrangeAncestors(const Element& element) {
    // A subtree's size may come from above. The ancestors stay marked, for the sake of their other children.
    if (element.parent == nullptr) return;
    ArrangeAncestors(*element.parent);
    if (IsStale(*element.parent)) Arrange(*element.parent);
}

void LayoutPass::Arrange(Element& element) {
    // The parent's layout has already set the size of an element that it places, and fitting would
    // overwrite it.
    if (!element.IsPlacedByParent()) FitContent(element);
    for (const auto& [child, position, size] : Arrangement::Cells(element)) {
        const Vec2 pivot = child->placement.pivot;
        // Cells count down from the top left, placements up. A cell at (10, 20) of size (100, 40)
        // with a central pivot gets (60, -40).
        const Vec2 pivotPosition{position.x + size.x * pivot.x, -position.y - size.y * (1 - pivot.y)};
        child->placement = {Anchor::TopLeft, Anchor::TopLeft, pivot, pivotPosition, size};
    }
}

void LayoutPass::FitContent(Element& element) {
    Vec2& sizeDelta = element.placement.sizeDelta;
    const Vec2 anchorsArea = element.AnchorsArea();
    if (const auto width = element.contentFit.width ? element.ContentWidth() : std::nullopt) {
        // sizeDelta is what the size adds to the anchors' area: content of 120 with a minimum of
        // 150 over an area of 100 gives 50.
        sizeDelta.x = std::max(*width, element.layoutHints.minWidth) - anchorsArea.x;
    }
    // Comes after the width, on which the height of wrapped text depends.
    if (const auto height = element.contentFit.height ? element.ContentHeight(element.Size().x) : std::nullopt) {
        sizeDelta.y = std::max(*height, element.layoutHints.minHeight) - anchorsArea.y;
    }
}

void LayoutPass::Visit(Element& element, std::vector<Element*>& laidOut) {
    const bool isStale = IsStale(element);
    if (!isStale && !element.hasDirtyDescendant) return;
    if (isStale) Arrange(element);
    // Read after Arrange, which may have changed the size; an older value would leave the element
    // stale.
    element.laidOutSize = element.Size();
    element.isLayoutDirty = false;
    element.hasDirtyDescendant = false;
    for (const auto& child : element.children) {
        if (child->isActive) Visit(*child, laidOut);
    }
    if (isStale) laidOut.push_back(&element);
}

}  // namespace dogear
