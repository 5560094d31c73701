#pragma once

#include <utility>
#include <vector>

#include "content/currency_type.h"
#include "services/analytics/analytics_records.h"
#include "services/integration_container.h"

namespace dogear {

class IAnalyticsLogger;

/// Where the game reports what the player does. The user data must be loaded before the first report.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void LogLaunchFunnel(LaunchFunnelInfo info) = 0;
    virtual void LogLevelStart(LevelStartInfo info) = 0;
    virtual void LogLevelFinish(LevelFinishInfo info) = 0;
    virtual void LogKeyCurrency(CurrencyInfo info) = 0;
    virtual void LogHardCurrency(CurrencyInfo info) = 0;
    virtual void LogAppearance(AppearanceInfo info) = 0;
    virtual void LogStoryRestart(StoryRestartInfo info) = 0;
    virtual void LogRateUs(RateUsInfo info) = 0;
    virtual void LogVideoAds(VideoAdsAnalyticsEvent adsEvent, VideoAdsInfo info) = 0;

    /// For a caller that deals in either currency.
    void LogCurrency(CurrencyType currency, CurrencyInfo info);
};

/// Hands each record to every logger, in their order.
class AnalyticsService final : public IAnalyticsService, public IIntegrationService {
public:
    explicit AnalyticsService(std::vector<IAnalyticsLogger*> loggers) : loggers(std::move(loggers)) {}

    void StartService() override {}

    void LogLaunchFunnel(LaunchFunnelInfo info) override;
    void LogLevelStart(LevelStartInfo info) override;
    void LogLevelFinish(LevelFinishInfo info) override;
    void LogKeyCurrency(CurrencyInfo info) override;
    void LogHardCurrency(CurrencyInfo info) override;
    void LogAppearance(AppearanceInfo info) override;
    void LogStoryRestart(StoryRestartInfo info) override;
    void LogRateUs(RateUsInfo info) override;
    void LogVideoAds(VideoAdsAnalyticsEvent adsEvent, VideoAdsInfo info) override;

private:
    void DoForAllLoggers(const auto& action) const {
        for (IAnalyticsLogger* logger : loggers) action(*logger);
    }

    std::vector<IAnalyticsLogger*> loggers;
};

}  // namespace dogear
