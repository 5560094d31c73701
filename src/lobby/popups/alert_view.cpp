/*
 * Leads both the button's click and a tap beside the card to the one OnClose callback.
 */
#include "lobby/popups/alert_view.h"

namespace dogear {

AlertView::AlertView(Element& parent) : Element(parent), ui(Build(*this)) {
    Listen(ui.backgroundButton.OnClick, [this] { Close(); });
    Listen(ui.actionButton.OnClick, [this] { Close(); });
}

void AlertView::Close() const {
    if (OnClose) OnClose();
}

}  // namespace dogear
