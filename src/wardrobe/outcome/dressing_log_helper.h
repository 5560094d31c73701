#pragma once

#include "wardrobe/selection/dressing_type.h"

namespace dogear {

class DressingItemsContainer;
class IAnalyticsService;
class UserDataService;

/// Reports what the player chose to analytics.
class DressingLogHelper {
public:
    DressingLogHelper(const DressingItemsContainer& dressingItemsContainer, UserDataService& userDataService,
                      IAnalyticsService& analyticsService)
        : dressingItemsContainer(dressingItemsContainer),
          userDataService(userDataService),
          analyticsService(analyticsService) {}

    /// The outfit of an outfit choice, unless it is her usual one.
    void LogSingle() const;
    /// Each part of a new character. Changes in the wardrobe are not reported.
    void LogMulti(DressingType dressingType) const;

private:
    const DressingItemsContainer& dressingItemsContainer;
    UserDataService& userDataService;
    IAnalyticsService& analyticsService;
};

}  // namespace dogear
