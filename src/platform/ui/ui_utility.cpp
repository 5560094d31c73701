#include "platform/ui/ui_utility.h"

namespace dogear::UIUtility {

void SetActivePanelGroup(Element& panel, bool isActive) {
    SetActivePanelGroup(panel, isActive, 0.0f);
}

void SetActivePanelGroup(Element& panel, bool isActive, bool isBlockRaycasts) {
    SetActivePanelGroup(panel, isActive, isBlockRaycasts, isActive);
}

void SetActivePanelGroup(Element& panel, bool isActive, bool isBlockRaycasts, bool isInteractable) {
    panel.SetGroup({isActive ? 1.0f : 0.0f, isInteractable, isBlockRaycasts});
}

void SetActivePanelGroup(Element& panel, bool isActive, float inactiveAlpha) {
    panel.SetGroup({isActive ? 1 : inactiveAlpha, isActive, isActive});
}

void SetInteractablePanelGroup(Element& panel, bool isInteractable, float nonInteractableAlpha) {
    panel.SetGroup({isInteractable ? 1 : nonInteractableAlpha, isInteractable, panel.Group().blocksHits});
}

}  // namespace dogear::UIUtility

namespace dogear::RectOffsetExtensions {

void SetLeft(Element& element, float left) {
    element.SetOffsetMin({left, element.OffsetMin().y});
}

void SetRight(Element& element, float right) {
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
