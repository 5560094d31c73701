#pragma once

#include <functional>

#include "lobby/bonus/bonus_list_view_model.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

class TimerLabel;

/// One bonus: its reward, and either a button to collect it or what is still to be waited for or done.
class BonusTableCell final : public Panel {
public:
    BonusTableCell(Element& parent, BonusItem bonusItem, Sprite picture);

    [[nodiscard]] BonusItem GetBonusItem() const { return bonusItem; }
    void Configure(const BonusCellViewObject& record);
    /// Counts down to that moment of game time.
    void StartTimerUntil(double endTime);

    std::function<void(BonusTableCell&)> OnCollect;
    std::function<void(BonusTableCell&)> OnTimerExpire;  ///< By then it shows its button.

private:
    struct Tree {
        Label& titleLabel;
        Image& currencyImage;
        Label& valueLabel;
        Button& collectButton;
        Label& collectLabel;
        Element& conditionImage;  ///< In the button's place, around the label or the countdown.
        Label& conditionLabel;
        Element& countdown;
        TimerLabel& timerLabel;
        Sprite hardCurrencyIcon;
        Sprite keyCurrencyIcon;
    };
    static Tree Build(Panel& root, Sprite picture);

    void ShowReady(bool isReady);
    void TimerDidExpire();

    Tree ui;
    BonusItem bonusItem;
};

}  // namespace dogear
