/*
 * Tells how the showing of a rewarded video began and how it was watched, and maps each outcome to
 * the word that analytics gets.
 */
#pragma once

#include "services/analytics/analytics_vocabulary.h"

namespace dogear {

enum class RewardedAdDisplayResult { Start = 0, Fail = 1 };

enum class RewardedAdResult {
    Reward = 0,  ///< Closed after the reward was granted.
    Close = 1,   ///< Closed without it.
    Click = 2,   ///< Tapped; the video goes on.
};

namespace RewardedAdExtensions {

[[nodiscard]] constexpr const char* ToAnalytics(RewardedAdDisplayResult result) {
    switch (result) {
        case RewardedAdDisplayResult::Start: return AdStartResult::Start;
        case RewardedAdDisplayResult::Fail: return AdStartResult::Fail;
    }
    // Reached only by a value that is none of the enumerators, as a cast could make, since each of
    // them returns above.
    return "unknown";
}

// The type of the result picks the overload, so a watch result can't be reported with a start
// result's word.
[[nodiscard]] constexpr const char* ToAnalytics(RewardedAdResult result) {
    switch (result) {
        case RewardedAdResult::Reward: return AdWatchResult::Watch;
        case RewardedAdResult::Close: return AdWatchResult::Canceled;
        case RewardedAdResult::Click: return AdWatchResult::Click;
    }
    return "unknown";
}

}  // namespace RewardedAdExtensions
}  // namespace dogear
