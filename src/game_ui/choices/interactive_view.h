#pragma once

#include <functional>
#include <vector>

#include "game_ui/base/base_game_view.h"
#include "game_ui/choices/interactive_view_cell.h"

namespace dogear {

/// The answers of a choice, under the diamond balance if one of them has a price. It reports a pick and pays nothing.
class InteractiveView final : public BaseGameView, public IInteractiveView {
public:
    using ClickCallback = std::function<void(const InteractiveData&)>;

    explicit InteractiveView(Element& parent);

    /// Where the diamond balance goes, after the words that introduce it. The screen puts it there, as the one that
    /// holds the player's wallet.
    [[nodiscard]] Element& WalletSlot() const { return ui.diamondsContainer; }

    /// Answers beyond the number of rows are not shown. No answers at all is logged, and leaves the rows as they are.
    void Setup(const std::vector<InteractiveData>& interactiveChoices) override;
    /// The rows take no input while either runs.
    Task Show(CancellationToken ct) override;
    Task Hide(CancellationToken ct) override;

    /// Empty for none. The callback gets the very answer that `Setup` was given, and may replace itself.
    void SetOnClick(ClickCallback callback);

    Event<float> OnRoomNeeded;  ///< Its height as it begins to show, 0 as it begins to hide.

private:
    struct Tree {
        std::vector<InteractiveViewCell*> cells;
        Element& cellContainer;
        Element& diamondsContainer;
    };
    static ViewMotion Motion();
    static Tree Build(Element& root);

    void OnButtonClicked(const InteractiveData& interactiveData) const;
    void SetActiveButtons(bool isActive);
    /// Every row, in the order shown.
    void DoForCells(const std::function<void(InteractiveViewCell&)>& action) const;

    Tree ui;
    ClickCallback onClick;
};

}  // namespace dogear
