#pragma once

#include <optional>
#include <string>

#include "services/analytics/analytics_records.h"

namespace dogear {

// A record as indented JSON; none if a text in it is not UTF-8.

[[nodiscard]] std::optional<std::string> TryGetJson(const LaunchFunnelInfo& info);
[[nodiscard]] std::optional<std::string> TryGetJson(const LevelStartInfo& info);
[[nodiscard]] std::optional<std::string> TryGetJson(const LevelFinishInfo& info);
[[nodiscard]] std::optional<std::string> TryGetJson(const CurrencyInfo& info);
[[nodiscard]] std::optional<std::string> TryGetJson(const AppearanceInfo& info);
[[nodiscard]] std::optional<std::string> TryGetJson(const StoryRestartInfo& info);
[[nodiscard]] std::optional<std::string> TryGetJson(const RateUsInfo& info);
[[nodiscard]] std::optional<std::string> TryGetJson(const VideoAdsInfo& info);

}  // namespace dogear
