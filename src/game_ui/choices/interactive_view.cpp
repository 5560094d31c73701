#include "game_ui/choices/interactive_view.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/text/rich_text.h"

namespace dogear {

InteractiveView::InteractiveView(Element& parent) : BaseGameView(parent, Motion()), ui(Build(*this)) {
    DoForCells([this](InteractiveViewCell& cell) {
        cell.SetButtonCallback([this](const InteractiveData& data) { OnButtonClicked(data); });
    });
    ui.diamondsContainer.SetActive(false);
}

void InteractiveView::Setup(const std::vector<InteractiveData>& interactiveChoices) {
    ui.diamondsContainer.SetActive(false);
    if (interactiveChoices.empty()) {
        Log::Error("{}, Setup: interactiveChoices is null or empty!", RichText::Color("InteractiveView", "blue"));
        return;
    }

    for (size_t i = 0; i < ui.cells.size(); ++i) {
        const bool isActive = i < interactiveChoices.size();
        if (isActive) {
            ui.cells[i]->Setup(interactiveChoices[i]);
            if (interactiveChoices[i].PremiumCost() > 0) ui.diamondsContainer.SetActive(true);
        }
        ui.cells[i]->SetIsActive(isActive);
    }
    ui.cellContainer.RebuildLayout();
}

Task InteractiveView::Show(CancellationToken ct) {
    const Lifetime turn = TakeOver();
    SetActiveButtons(false);
    OnRoomNeeded.Raise(ui.cellContainer.Size().y);
    co_await ShowPanel(turn, ct);
    if (!turn.HasEnded()) SetActiveButtons(true);
}

Task InteractiveView::Hide(CancellationToken ct) {
    const Lifetime turn = TakeOver();
    SetActiveButtons(false);
    OnRoomNeeded.Raise(0);
    co_await HidePanel(turn, ct);
    if (!turn.HasEnded()) ui.diamondsContainer.SetActive(false);
}

void InteractiveView::SetOnClick(ClickCallback callback) {
    onClick = std::move(callback);
}

void InteractiveView::OnButtonClicked(const InteractiveData& interactiveData) const {
    // A copy, since the callback clears itself once it has its pick.
    if (const ClickCallback callback = onClick) callback(interactiveData);
}

void InteractiveView::SetActiveButtons(bool isActive) {
    DoForCells([isActive](InteractiveViewCell& cell) { cell.SetActiveButton(isActive); });
}

void InteractiveView::DoForCells(const std::function<void(InteractiveViewCell&)>& action) const {
    for (InteractiveViewCell* cell : ui.cells) action(*cell);
}

}  // namespace dogear
