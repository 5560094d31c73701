#pragma once

#include "platform/ui/element.h"

namespace dogear {

/// A page of the tab bar. It fills the screen, and the bar lies over its foot.
class LobbyTabScreen : public Element {
public:
    explicit LobbyTabScreen(Element& parent) : Element(parent) {}

    /// Once, when the bar has been laid out, whether or not the page is shown.
    virtual void TabBarRectDidUpdate(const Rect& /*tabBarRect*/) {}
};

}  // namespace dogear
