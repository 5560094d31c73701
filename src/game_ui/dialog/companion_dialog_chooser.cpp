/*
 * Picks which of two views shows a companion's line. The active view changes only if a companion's
 * view is on screen and the line belongs to another character; after the player, or with no
 * current view, the active one is used again, whoever speaks.
 */
#include "game_ui/dialog/companion_dialog_chooser.h"

#include "content/graph/view_nodes.h"

namespace dogear {

CompanionDialogView& CompanionDialogChooser::GetView(const BaseGameView* currentView, const DialogNode& dialogNode) {
    if (currentView != nullptr && !IsPlayerDialog(*currentView)) UpdateActiveDialogView(dialogNode);
    return GetActiveView();
}

bool CompanionDialogChooser::IsPlayerDialog(const BaseGameView& dialogView) const {
    return &dialogView != &firstCompanionView && &dialogView != &secondCompanionView;
}

void CompanionDialogChooser::SetDefaultState() {
    firstCompanionView.SetDefaultState();
    secondCompanionView.SetDefaultState();
}

void CompanionDialogChooser::UpdateActiveDialogView(const DialogNode& dialogNode) {
    // Characters are compared by address. With A in the first view, a line by B activates the
    // second, and B's next line stays there.
    if (activeDialogView->GetCharacterData() != &dialogNode.GetCharacterData()) {
        SetActiveDialogView(GetFreeDialogView());
    }
}

CompanionDialogView& CompanionDialogChooser::GetFreeDialogView() const {
    return activeDialogView == &firstCompanionView ? secondCompanionView : firstCompanionView;
}

}  // namespace dogear
