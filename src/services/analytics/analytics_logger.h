#pragma once

#include <memory>
#include <string>

#include "platform/device/device.h"
#include "services/analytics/analytics_records.h"

namespace dogear {

class GalleryContentData;
class UserDataService;

/// One place that analytics events go to. It completes the record that it is given.
class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;

    virtual void LogLaunchFunnel(LaunchFunnelInfo& info) = 0;
    virtual void LogLevelStart(LevelStartInfo& info) = 0;
    virtual void LogLevelFinish(LevelFinishInfo& info) = 0;
    virtual void LogKeyCurrency(CurrencyInfo& info) = 0;
    virtual void LogHardCurrency(CurrencyInfo& info) = 0;
    virtual void LogAppearance(AppearanceInfo& info) = 0;
    virtual void LogStoryRestart(StoryRestartInfo& info) = 0;
    virtual void LogRateUs(RateUsInfo& info) = 0;
    virtual void LogVideoAds(VideoAdsAnalyticsEvent adsEvent, VideoAdsInfo& info) = 0;
};

/// Adds balances, story and time to a record and turns it into JSON; a subclass says where that goes.
class BaseAnalyticsLogger : public IAnalyticsLogger {
public:
    BaseAnalyticsLogger(const Device& device, UserDataService& userDataService,
                        const GalleryContentData& galleryContentData);

    void LogLaunchFunnel(LaunchFunnelInfo& info) override;
    void LogLevelStart(LevelStartInfo& info) override;
    void LogLevelFinish(LevelFinishInfo& info) override;
    void LogKeyCurrency(CurrencyInfo& info) final;
    void LogHardCurrency(CurrencyInfo& info) final;
    void LogAppearance(AppearanceInfo& info) final;
    void LogStoryRestart(StoryRestartInfo& info) final;
    void LogRateUs(RateUsInfo& info) final;
    void LogVideoAds(VideoAdsAnalyticsEvent adsEvent, VideoAdsInfo& info) final;

protected:
    virtual void Log(const std::string& eventName, const std::string& json) = 0;

private:
    void SetupGeneralInfo(GeneralInfo& info) const;
    void SetupTimeInfo(GeneralInfo& info) const;
    void CompleteAndSend(const char* eventName, auto& info);
    void Send(const char* eventName, const auto& info);

    const IClock& clock;
    const INetwork& network;
    UserDataService& userDataService;
    const GalleryContentData& galleryContentData;
};

/// Reports to the analytics SDK, and has it send the launch's and the levels' events at once.
class SdkAnalyticsLogger final : public BaseAnalyticsLogger {
public:
    SdkAnalyticsLogger(const Device& device, UserDataService& userDataService,
                       const GalleryContentData& galleryContentData)
        : BaseAnalyticsLogger(device, userDataService, galleryContentData), sdk(device.analytics) {}

    void LogLaunchFunnel(LaunchFunnelInfo& info) override;
    void LogLevelStart(LevelStartInfo& info) override;
    void LogLevelFinish(LevelFinishInfo& info) override;

private:
    void Log(const std::string& eventName, const std::string& json) override;

    IAnalyticsSdk& sdk;
};

/// Writes each event to the log as a warning.
class MockAnalyticsLogger final : public BaseAnalyticsLogger {
public:
    using BaseAnalyticsLogger::BaseAnalyticsLogger;

private:
    void Log(const std::string& eventName, const std::string& json) override;
};

/// The SDK's logger on a mobile platform, the mock elsewhere.
[[nodiscard]] std::unique_ptr<IAnalyticsLogger> MakeAnalyticsLogger(const Device& device,
                                                                    UserDataService& userDataService,
                                                                    const GalleryContentData& galleryContentData);

}  // namespace dogear
