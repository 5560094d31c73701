/*
 * Completes analytics records, turns them into JSON and passes them to the virtual Log, which a
 * subclass directs to the SDK or to the game's log. Most events go through CompleteAndSend, which
 * fills in balances, time and story before Send; the launch event takes a shorter way. Records are
 * changed in place, so a record given to several loggers in turn carries what the earlier ones
 * filled in.
 */
#include "services/analytics/analytics_logger.h"

#include "content/gallery_content_data.h"
#include "platform/core/log.h"
#include "services/analytics/analytics_json.h"
#include "userdata/user_data_service.h"

namespace dogear {

// Only references are kept, so the objects behind them must outlive the logger.
BaseAnalyticsLogger::BaseAnalyticsLogger(const Device& device, UserDataService& userDataService,
                                         const GalleryContentData& galleryContentData)
    : clock(device.clock),
      network(device.network),
      userDataService(userDataService),
      galleryContentData(galleryContentData) {}

void BaseAnalyticsLogger::Send(const char* eventName, const auto& info) {
    // The record's type selects the overload of TryGetJson. A record that yields no JSON is not
    // logged.
    if (const auto json = TryGetJson(info)) Log(eventName, *json);
}

void BaseAnalyticsLogger::CompleteAndSend(const char* eventName, auto& info) {
    SetupGeneralInfo(info);
    Send(eventName, info);
}

// Skips SetupGeneralInfo, so this event gets no balances or story from the user data: those fields
// go out as the caller left them, with balances of 0 by default. The user data is still read for
// the first launch flag.
void BaseAnalyticsLogger::LogLaunchFunnel(LaunchFunnelInfo& info) {
    SetupTimeInfo(info);
    info.IsFirstStart = userDataService.GetUserData().GetGeneralData().IsFirstLaunch();
    Send("technical", info);
}

void BaseAnalyticsLogger::LogLevelStart(LevelStartInfo& info) {
    CompleteAndSend("level_start", info);
}

void BaseAnalyticsLogger::LogLevelFinish(LevelFinishInfo& info) {
    CompleteAndSend("level_finish", info);
}

void BaseAnalyticsLogger::LogKeyCurrency(CurrencyInfo& info) {
    CompleteAndSend("key_currency", info);
}

void BaseAnalyticsLogger::LogHardCurrency(CurrencyInfo& info) {
    CompleteAndSend("hard_currency", info);
}

void BaseAnalyticsLogger::LogAppearance(AppearanceInfo& info) {
    CompleteAndSend("appearance", info);
}

void BaseAnalyticsLogger::LogStoryRestart(StoryRestartInfo& info) {
    CompleteAndSend("restart_window", info);
}

void BaseAnalyticsLogger::LogRateUs(RateUsInfo& info) {
    CompleteAndSend("rate_us", info);
}

// Overwrites the type, placement and connection whatever the caller gave. The connection is the
// network's state at the moment of the report, not when the ad was asked for.
void BaseAnalyticsLogger::LogVideoAds(VideoAdsAnalyticsEvent adsEvent, VideoAdsInfo& info) {
    info.AdType = "rewarded";
    info.Placement = "bonus";
    info.Connection = network.IsReachable();
    CompleteAndSend(VideoAdsAnalyticsEventExtensions::EventName(adsEvent), info);
}

void BaseAnalyticsLogger::SetupGeneralInfo(GeneralInfo& info) const {
    UserData& userData = userDataService.GetUserData();
    info.KeyBalance = userData.GetWalledData().GetKeys();
    info.HardBalance = userData.GetWalledData().GetDiamonds();
    // Must come before the story lookup, since the early return below would otherwise leave the
    // record without a time.
    SetupTimeInfo(info);

    const StoryProgressData* progress = userData.GetActiveStoryProgress();
    if (!progress) return;
    // Set ahead of the catalogue lookup, so a story that the catalogue does not hold is still
    // named. The chapter fields then stay as they were.
    info.StoryName = progress->GetStoryId();

    const StoryDetailsData* story = galleryContentData.GetStoryDetails(progress->GetStoryId());
    if (story) info.SetChapter(*story, progress->GetChapterId());
}

// Both texts come from one reading of the clock and so mean the same moment: ClientTime in the
// device's local time, padded with zeros so that hour 7 reads 07, and the timestamp in Unix
// seconds.
void BaseAnalyticsLogger::SetupTimeInfo(GeneralInfo& info) const {
    const DateTime now = clock.UtcNow();
    const CivilTime local = now.ToLocalTime().Civil();
    info.ClientTime = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour,
                                  local.minute, local.second);
    info.ClientUxTimestamp = std::to_string(now.ToUnixSeconds());
}

// The event has to be reported before the buffer is sent, or it would miss that sending. The other
// events are reported without this extra step.
void SdkAnalyticsLogger::LogLaunchFunnel(LaunchFunnelInfo& info) {
    BaseAnalyticsLogger::LogLaunchFunnel(info);
    sdk.SendEventsBuffer();
}

void SdkAnalyticsLogger::LogLevelStart(LevelStartInfo& info) {
    BaseAnalyticsLogger::LogLevelStart(info);
    sdk.SendEventsBuffer();
}

void SdkAnalyticsLogger::LogLevelFinish(LevelFinishInfo& info) {
    BaseAnalyticsLogger::LogLevelFinish(info);
    sdk.SendEventsBuffer();
}

void SdkAnalyticsLogger::Log(const std::string& eventName, const std::string& json) {
    sdk.ReportEvent(eventName, json);
}

void MockAnalyticsLogger::Log(const std::string& eventName, const std::string& json) {
    Log::Warning("eventName '{}', json '{}'", eventName, json);
}

std::unique_ptr<IAnalyticsLogger> MakeAnalyticsLogger(const Device& device, UserDataService& userDataService,
                                                      const GalleryContentData& galleryContentData) {
    if (IsMobile(device.platform)) {
        return std::make_unique<SdkAnalyticsLogger>(device, userDataService, galleryContentData);
    }
    return std::make_unique<MockAnalyticsLogger>(device, userDataService, galleryContentData);
}

}  // namespace dogear
