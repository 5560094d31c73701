/*
 * Passes the apply button's tap on as an event, and leaves hiding the view to whoever listens.
 */
#include "game_ui/popups/warning_adult_content_view.h"

#include "game_ui/popups/popup_motion.h"

namespace dogear {

WarningAdultContentView::WarningAdultContentView(Element& parent)
    : BaseGameView(parent, PopupMotion), ui(Build(*this)) {
    Listen(ui.applyButton.OnClick, [this] { OnApplyButtonClicked.Raise(); });
}

}  // namespace dogear
