/*
 * Helpers that turn a few simple arguments into calls of an element's setters. Each panel group
 * overload ends in one SetGroup, which takes opacity, interactivity and hit-testing in that order.
 * The offset helpers change one coordinate and write the other back as they read it.
 */
#include "platform/ui/ui_utility.h"

namespace dogear::UIUtility {

void SetActivePanelGroup(Element& panelGroup, bool isActive) {
    // The float literal picks the overload with an inactive opacity. An int or a double here would
    // be ambiguous between that one and the bool one.
    SetActivePanelGroup(panelGroup, isActive, 0.0f);
}

void SetActivePanelGroup(Element& panelGroup, bool isActive, bool isBlockRaycasts) {
    SetActivePanelGroup(panelGroup, isActive, isBlockRaycasts, isActive);
}

void SetActivePanelGroup(Element& panelGroup, bool isActive, bool isBlockRaycasts, bool isInteractable) {
    panelGroup.SetGroup({isActive ? 1.0f : 0.0f, isInteractable, isBlockRaycasts});
}

void SetActivePanelGroup(Element& panelGroup, bool isActive, float inactiveAlpha) {
    panelGroup.SetGroup({isActive ? 1 : inactiveAlpha, isActive, isActive});
}

void SetInteractablePanelGroup(Element& panelGroup, bool isInteractable, float nonInteractableAlpha) {
    panelGroup.SetGroup({isInteractable ? 1 : nonInteractableAlpha, isInteractable, panelGroup.Group().blocksHits});
}

}  // namespace dogear::UIUtility

namespace dogear::RectOffsetExtensions {

void SetLeft(Element& element, float left) {
    element.SetOffsetMin({left, element.OffsetMin().y});
}

void SetRight(Element& element, float right) {
    // An inset from the right points towards negative x, so 10 is stored as -10. SetTop does the
    // same for y.
    element.SetOffsetMax({-right, element.OffsetMax().y});
}

void SetTop(Element& element, float top) {
    element.SetOffsetMax({element.OffsetMax().x, -top});
}

void SetBottom(Element& element, float bottom) {
    element.SetOffsetMin({element.OffsetMin().x, bottom});
}

void SetZeroOffset(Element& element) {
    element.SetOffsetMin({});
    element.SetOffsetMax({});
}

}  // namespace dogear::RectOffsetExtensions
