#pragma once

#include <string_view>

#include "services/analytics/analytics_records.h"

namespace dogear {

class GalleryContentData;
class UserData;

/// The analytics record of currency that the game gave away. As that mostly happens in the lobby, where no story is
/// active, it names the current one.
[[nodiscard]] CurrencyInfo BonusCurrencyInfo(std::string_view itemId, int value, UserData& userData,
                                             const GalleryContentData& galleryContentData);

}  // namespace dogear
