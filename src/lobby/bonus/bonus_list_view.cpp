/*
 * Keeps the cells of the bonus page in step with the bonus service. Each cell knows its bonus, the
 * view model turns that bonus's present state into a view object, and the cell shows it. All cells
 * are filled on the first frame and whenever focus returns; in between, a tap, an expired
 * countdown or the service's ready event refreshes just one.
 */
#include "lobby/bonus/bonus_list_view.h"

#include <cmath>

#include "content/words.h"
#include "economy/bonuses/bonus_service.h"
#include "platform/ui/canvas.h"

namespace dogear {

BonusListView::BonusListView(Element& parent, BonusService& bonusService)
    : LobbyTabScreen(parent), ui(Build(*this)), bonusService(bonusService), viewModel(bonusService) {
    for (auto* cell : Cells()) cell->OnCollect = [this](BonusTableCell& touched) { CollectBonusTouched(touched); };
    // This cell's title counts the ads available, which the cell can't work out by itself when its
    // countdown ends.
    ui.dailyAdsCell.OnTimerExpire = [this](BonusTableCell& cell) { CellTimerDidExpire(cell); };
}

void BonusListView::OnFirstFrame() {
    Listen(bonusService.OnReadyToCollect, [this](BonusItem bonus) { BonusDidReadyToCollect(bonus); });
    // The countdowns stand still in the background, and the waits do not.
    Listen(GetCanvas().OnFocusChanged(), [this](bool hasFocus) {
        if (hasFocus) ConfigureAll();
    });
    ConfigureAll();
}

void BonusListView::TabBarRectDidUpdate(const Rect& tabBarRect) {
    // This is a copy, so the new padding counts only once SetLayout has handed it back.
    auto column = std::get<StackLayout>(ui.contentLayoutGroup.GetLayout());
    column.padding.bottom = std::trunc(tabBarRect.height);
    ui.contentLayoutGroup.SetLayout(column);
}

void BonusListView::UpdateWarning() {
    ui.warningLabel.SetText(Words::UnableToVerifyTime);
    ui.warningSection.SetActive(false);
}

std::array<BonusTableCell*, 4> BonusListView::Cells() const {
    return {&ui.dailyAdsCell, &ui.dailyCheckinCell, &ui.completeChapterCell, &ui.purchaseOutfitCell};
}

void BonusListView::Configure(BonusTableCell& cell) {
    cell.Configure(viewModel.ViewObject(cell.GetBonusItem()));
}

void BonusListView::ConfigureAll() {
    for (auto* cell : Cells()) Configure(*cell);
}

void BonusListView::CollectBonusTouched(BonusTableCell& cell) {
    // The result is ignored: either way the cell is filled again from what the trackers say by
    // then.
    bonusService.Collect(cell.GetBonusItem(), GetScope().Guard([this, &cell](bool) { Configure(cell); }));
}

void BonusListView::BonusDidReadyToCollect(BonusItem bonus) {
    if (bonus == BonusItem::DailyAds) Configure(ui.dailyAdsCell);
}

}  // namespace dogear
