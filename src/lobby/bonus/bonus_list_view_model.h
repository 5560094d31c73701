#pragma once

#include <optional>
#include <string>

#include "content/currency_type.h"
#include "content/settings/bonus_settings.h"

namespace dogear {

class BonusService;

/// What a cell of the bonus tab shows.
struct BonusCellViewObject {
    /// What stands between the player and a bonus that is not ready.
    enum class ConditionType { Reach = 0, Timer = 1 };

    bool IsActive = false;
    bool IsReadyToCollect = false;
    std::string Title;
    std::string CollectTitle;
    std::string ConditionTitle;
    std::string ValueString;
    /// When the countdown ends, in game time: when the tracker's own timer does.
    std::optional<double> ConditionEndTime;
    BonusItem Bonus{};
    CurrencyType Currency{};
    ConditionType Condition{};
};

/// Puts the state of each bonus into words.
class BonusListViewModel {
public:
    /// Puts a progression's title into words, given the number of items that its present stage asks for overall.
    using TitleConstructor = std::string (*)(int itemsOverall);

    explicit BonusListViewModel(BonusService& bonusService) : bonusService(bonusService) {}

    [[nodiscard]] BonusCellViewObject ViewObject(BonusItem bonus) const;

private:
    [[nodiscard]] BonusCellViewObject DailyAdsViewObject() const;
    [[nodiscard]] BonusCellViewObject DailyCheckInViewObject() const;
    [[nodiscard]] BonusCellViewObject CompleteChapterViewObject() const;
    [[nodiscard]] BonusCellViewObject PurchaseOutfitViewObject() const;

    BonusService& bonusService;
};

}  // namespace dogear
