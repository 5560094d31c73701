#pragma once

#include "game_ui/dialog/companion_dialog_view.h"

namespace dogear {

class DialogNode;

/// Shares two views among all companions, so that one can leave before the next enters.
class CompanionDialogChooser {
public:
    CompanionDialogChooser(CompanionDialogView& firstCompanionView, CompanionDialogView& secondCompanionView)
        : firstCompanionView(firstCompanionView), secondCompanionView(secondCompanionView) {}

    /// The view for the line. It is the other one only when another companion is on screen.
    CompanionDialogView& GetView(const BaseGameView* currentView, const DialogNode& dialogNode);
    [[nodiscard]] CompanionDialogView& GetActiveView() const { return *activeDialogView; }
    void SetActiveDialogView(CompanionDialogView& dialogView) { activeDialogView = &dialogView; }
    /// True for any view that is not a companion's.
    [[nodiscard]] bool IsPlayerDialog(const BaseGameView& dialogView) const;
    void SetDefaultState();

private:
    void UpdateActiveDialogView(const DialogNode& dialogNode);
    [[nodiscard]] CompanionDialogView& GetFreeDialogView() const;

    CompanionDialogView& firstCompanionView;
    CompanionDialogView& secondCompanionView;
    CompanionDialogView* activeDialogView = &firstCompanionView;
};

}  // namespace dogear
