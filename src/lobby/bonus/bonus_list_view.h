#pragma once

#include <array>

#include "lobby/bonus/bonus_table_cell.h"
#include "lobby/tabs/lobby_tab_screen.h"

namespace dogear {

/// The page that lists the four bonuses.
class BonusListView final : public LobbyTabScreen {
public:
    BonusListView(Element& parent, BonusService& bonusService);

    void TabBarRectDidUpdate(const Rect& tabBarRect) override;

private:
    struct Tree {
        Element& contentLayoutGroup;
        Element& warningSection;
        Label& warningLabel;
        BonusTableCell& dailyAdsCell;
        BonusTableCell& dailyCheckinCell;
        BonusTableCell& completeChapterCell;
        BonusTableCell& purchaseOutfitCell;
    };
    static Tree Build(Element& root);

    void OnFirstFrame() override;
    void OnEnable() override { UpdateWarning(); }
    /// The warning stays hidden: bonuses are granted on the device's clock when no time server answers.
    void UpdateWarning();

    [[nodiscard]] std::array<BonusTableCell*, 4> Cells() const;
    void Configure(BonusTableCell& cell);
    void ConfigureAll();
    void CollectBonusTouched(BonusTableCell& cell);
    void BonusDidReadyToCollect(BonusItem bonus);
    void CellTimerDidExpire(BonusTableCell& cell) { Configure(cell); }

    Tree ui;
    BonusService& bonusService;
    BonusListViewModel viewModel;
};

}  // namespace dogear
