/*
 * String constants for the text fields of the analytics records, grouped by the field or step they
 * describe, together with the kinds of video ad event. The logger turns such a kind into the name
 * it reports through EventName. Being inline, each constant is one object across all the sources
 * that include it.
 */
#pragma once

// The fixed words of the analytics events. Reports are built on them, so they never change.

namespace dogear {

namespace LaunchFunnelStep {
// The numbers in front make the steps sort by name in their order, 01 before 02 before 03.
inline constexpr const char* AppLoad = "01_application_load";
inline constexpr const char* IntegrationSetup = "02_integration_complete";
inline constexpr const char* SceneDisplay = "03_main_screen_display";
}  // namespace LaunchFunnelStep

namespace LevelFinishResult {
inline constexpr const char* Leave = "leave";
inline constexpr const char* Next = "next";
}  // namespace LevelFinishResult

namespace CategoryName {
inline constexpr const char* BuyClothes = "buy_clothes";
inline constexpr const char* LevelOption = "level_option";
inline constexpr const char* ChapterUnlock = "chapter_unlock";
inline constexpr const char* Bonus = "bonus";
inline constexpr const char* Reward = "reward";
}  // namespace CategoryName

namespace AppearanceReason {
// The word that is sent can differ from its identifier: Scenario goes out as "plot". Renaming an
// identifier leaves the reports alone, while editing the string changes them.
inline constexpr const char* Scenario = "plot";
inline constexpr const char* Creation = "create";
inline constexpr const char* Reset = "reset";
}  // namespace AppearanceReason

namespace AppearanceElement {
inline constexpr const char* Face = "face";
inline constexpr const char* Hair = "hair";
inline constexpr const char* HairColor = "hair_color";
inline constexpr const char* Clothes = "clothes";
}  // namespace AppearanceElement

namespace StoryRestartLocation {
// Sent under the key show_reason, as the reason of a rate-us event is.
inline constexpr const char* StoryDetails = "menu";
}  // namespace StoryRestartLocation

namespace StoryRestartResult {
// The sent words speak of a season and a series where the identifiers say story and chapter. Go by
// the string when matching a report to the code.
inline constexpr const char* RestartStory = "restart_season";
inline constexpr const char* RestartChapter = "restart_series";
inline constexpr const char* Close = "close";
}  // namespace StoryRestartResult

namespace RateUsReason {
inline constexpr const char* ChapterRead = "chapter_read";
}  // namespace RateUsReason

namespace AdAvailableResult {
inline constexpr const char* Success = "success";
inline constexpr const char* NotAvailable = "not_available";
}  // namespace AdAvailableResult

namespace AdStartResult {
inline constexpr const char* Start = "start";
inline constexpr const char* Fail = "fail";
}  // namespace AdStartResult

namespace AdWatchResult {
inline constexpr const char* Watch = "watched";
inline constexpr const char* Click = "clicked";
inline constexpr const char* Canceled = "canceled";
}  // namespace AdWatchResult

// Each value has a group of results above with a matching name, such as AdStartResult for Start.
// The type system does not tie them together, so the caller has to pair them.
enum class VideoAdsAnalyticsEvent { Available = 0, Start = 1, Watch = 2 };

namespace VideoAdsAnalyticsEventExtensions {

// The switch has no default, which lets a compiler warn when a new value lacks a case.
[[nodiscard]] constexpr const char* EventName(VideoAdsAnalyticsEvent adsEvent) {
    switch (adsEvent) {
        case VideoAdsAnalyticsEvent::Available: return "video_ads_available";
        case VideoAdsAnalyticsEvent::Start: return "video_ads_started";
        case VideoAdsAnalyticsEvent::Watch: return "video_ads_watch";
    }
    // Reached only by a number outside the listed values, such as 3 cast to the enum.
    return "video_ads_unknown";
}

}  // namespace VideoAdsAnalyticsEventExtensions
}  // namespace dogear
