/*
 * Passes every analytics record on to all the loggers. Each method takes its record by value and
 * its lambda captures that copy by reference, so the loggers complete one shared copy in turn and
 * the caller's own record stays unchanged.
 */
#include "services/analytics/analytics_service.h"

#include "services/analytics/analytics_logger.h"

namespace dogear {

// A currency other than Key is reported as hard currency, so a new kind would land there unless it
// gets a branch of its own.
void IAnalyticsService::LogCurrency(CurrencyType currency, CurrencyInfo info) {
    if (currency == CurrencyType::Key) {
        LogKeyCurrency(std::move(info));
    } else {
        LogHardCurrency(std::move(info));
    }
}

// The lambda runs within this call, so its reference to the parameter does not outlive it.
void AnalyticsService::LogLaunchFunnel(LaunchFunnelInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogLaunchFunnel(info); });
}

void AnalyticsService::LogLevelStart(LevelStartInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogLevelStart(info); });
}

void AnalyticsService::LogLevelFinish(LevelFinishInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogLevelFinish(info); });
}

void AnalyticsService::LogKeyCurrency(CurrencyInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogKeyCurrency(info); });
}

void AnalyticsService::LogHardCurrency(CurrencyInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogHardCurrency(info); });
}

void AnalyticsService::LogAppearance(AppearanceInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogAppearance(info); });
}

void AnalyticsService::LogStoryRestart(StoryRestartInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogStoryRestart(info); });
}

void AnalyticsService::LogRateUs(RateUsInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogRateUs(info); });
}

// The event travels beside the record because the logger derives the event's name from it.
void AnalyticsService::LogVideoAds(VideoAdsAnalyticsEvent adsEvent, VideoAdsInfo info) {
    DoForAllLoggers([&](IAnalyticsLogger& logger) { logger.LogVideoAds(adsEvent, info); });
}

}  // namespace dogear
