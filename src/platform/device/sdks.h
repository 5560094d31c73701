#pragma once

#include <string>

#include "platform/core/event.h"

namespace dogear {

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// Buffers the event. `json` is one JSON object.
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    /// Sends what is buffered, without waiting for it to arrive.
    virtual void SendEventsBuffer() = 0;
};

/// Rewarded videos. A loaded video can be shown once; the next has to be loaded anew.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void Initialize() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Event<> OnInitialized;

    Event<> OnLoaded;
    Event<> OnLoadFailed;
    Event<> OnDisplayed;
    Event<> OnDisplayFailed;
    Event<> OnClicked;
    Event<> OnRewardReceived;  ///< Comes before `OnHidden`, if at all.
    Event<> OnHidden;
};

/// Finds out which campaign an installation came from.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    /// A line in the SDK's own log.
    virtual void WriteLog(const std::string& callbackName, const std::string& text) = 0;
};

}  // namespace dogear
