/*
 * Shows one view object at a time and reports back through two callbacks, one for a tap on the
 * button and one for the end of the countdown. The cell never changes a bonus itself: it shows
 * what it was last given until Configure is called again, except that an expired countdown brings
 * up the button.
 */
#include "lobby/bonus/bonus_table_cell.h"

#include "widgets/timer_label.h"

namespace dogear {

BonusTableCell::BonusTableCell(Element& parent, BonusItem bonusItem, Sprite picture)
    : Panel(parent), ui(Build(*this, std::move(picture))), bonusItem(bonusItem) {
    Listen(ui.collectButton.OnClick, [this] {
        // Calling an empty std::function would throw, and OnCollect is empty until the page sets
        // it.
        if (OnCollect) OnCollect(*this);
    });
    Listen(ui.timerLabel.OnTimerExpired, [this] { TimerDidExpire(); });
}

void BonusTableCell::Configure(const BonusCellViewObject& record) {
    SetActive(record.IsActive);
    ui.titleLabel.SetText(record.Title);
    // Any currency but Hard gets the key icon.
    ui.currencyImage.SetSprite(record.Currency == CurrencyType::Hard ? ui.hardCurrencyIcon : ui.keyCurrencyIcon);
    ui.valueLabel.SetText(record.ValueString);
    ui.collectLabel.SetText(record.CollectTitle);
    ShowReady(record.IsReadyToCollect);

    const bool isTimed = record.Condition == BonusCellViewObject::ConditionType::Timer;
    ui.countdown.SetActive(isTimed);
    ui.conditionLabel.SetText(record.ConditionTitle);
    if (isTimed && !record.IsReadyToCollect && record.ConditionEndTime) {
        StartTimerUntil(*record.ConditionEndTime);
    } else {
        // A countdown left from an earlier Configure could otherwise still expire and bring up the
        // button.
        ui.timerLabel.Stop();
    }
}

void BonusTableCell::StartTimerUntil(double endTime) {
    ui.timerLabel.SetupUntil(endTime);
}

void BonusTableCell::ShowReady(bool isReady) {
    ui.collectButton.SetActive(isReady);
    ui.conditionImage.SetActive(!isReady);
}

void BonusTableCell::TimerDidExpire() {
    // Comes before the callback, so that a handler that calls Configure has the last word: if the
    // tracker is not ready after all, the condition returns.
    ShowReady(true);
    if (OnTimerExpire) OnTimerExpire(*this);
}

}  // namespace dogear
