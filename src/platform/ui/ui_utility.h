#pragma once

#include "platform/ui/element.h"

/// Switches the opacity, interactivity and hit-testing of an element's panel group together.
namespace dogear::UIUtility {

void SetActivePanelGroup(Element& panelGroup, bool isActive);
void SetActivePanelGroup(Element& panelGroup, bool isActive, bool isBlockRaycasts);
void SetActivePanelGroup(Element& panelGroup, bool isActive, bool isBlockRaycasts, bool isInteractable);
void SetActivePanelGroup(Element& panelGroup, bool isActive, float inactiveAlpha);
/// Leaves hit-testing as it is.
void SetInteractablePanelGroup(Element& panelGroup, bool isInteractable, float nonInteractableAlpha = 0.3f);

}  // namespace dogear::UIUtility

/// Sets an element's insets from its anchors, each measured inwards.
namespace dogear::RectOffsetExtensions {

void SetLeft(Element& element, float left);
void SetRight(Element& element, float right);
void SetTop(Element& element, float top);
void SetBottom(Element& element, float bottom);
void SetZeroOffset(Element& element);

}  // namespace dogear::RectOffsetExtensions
