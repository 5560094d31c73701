#include "game_ui/dialog/companion_dialog_chooser.h"

#include "content/graph/view_nodes.h"

namespace dogear {

CompanionDialogView& CompanionDialogChooser::GetView(const BaseGameView* currentView, const DialogNode& dialogNode) {
    const bool isCompanionOnScreen = currentView == &firstCompanionView || currentView == &secondCompanionView;
    if (isCompanionOnScreen && activeDialogView->GetCharacterData() != &dialogNode.GetCharacterData()) {
        activeDialogView = &GetFreeDialogView();
    }
    return GetActiveView();
}

void CompanionDialogChooser::SetDefaultState() {
    firstCompanionView.SetDefaultState();
    secondCompanionView.SetDefaultState();
}

CompanionDialogView& CompanionDialogChooser::GetFreeDialogView() const {
    return activeDialogView == &firstCompanionView ? secondCompanionView : firstCompanionView;
}

}  // namespace dogear
