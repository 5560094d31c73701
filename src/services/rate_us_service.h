#pragma once

#include "platform/core/clock.h"
#include "platform/device/links.h"

namespace dogear {

struct AppConstants;
class RateUsData;
class UserDataService;

/// Decides whether the rating prompt may show, and remembers what the player did with it.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    [[nodiscard]] virtual bool ShouldShow() const = 0;
    /// Puts the prompt off until a later launch and for 24 days; the third close ends it for good.
    virtual void PopupClosed() = 0;
    /// Ends the prompt for good. Five stars also open the game's page in the store.
    virtual void Rate(int starsNumber) = 0;
};

class RateUsService final : public IRateUsService {
public:
    static constexpr int ShowNumberToStop = 3;
    static constexpr int MaxStarsCount = 5;
    static constexpr int DaysBetweenPrompts = 24;

    RateUsService(UserDataService& userDataService, const IClock& clock, ILinks& links,
                  const AppConstants& appConstants)
        : userDataService(userDataService), clock(clock), links(links), appConstants(appConstants) {}

    [[nodiscard]] bool ShouldShow() const override;
    void PopupClosed() override;
    void Rate(int starsNumber) override;

private:
    [[nodiscard]] RateUsData& Saved() const;
    [[nodiscard]] int SessionNumber() const;
    [[nodiscard]] bool IsDifferentSessionNumber() const;
    [[nodiscard]] bool IsTimeToShow() const;
    void CheckTransition(int starsNumber);

    UserDataService& userDataService;
    const IClock& clock;
    ILinks& links;
    const AppConstants& appConstants;
};

}  // namespace dogear
