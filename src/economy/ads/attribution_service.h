#pragma once

#include <memory>
#include <string>

#include "platform/device/device.h"
#include "services/integration_container.h"

namespace dogear {

struct SdkSettings;

class IAttributionService : public IIntegrationService {};

/// Starts the install-attribution SDK.
class AttributionService final : public IAttributionService {
public:
    AttributionService(IAttributionSdk& sdk, PlatformIdentity platform, const SdkSettings& settings)
        : sdk(sdk), platform(platform), settings(settings) {}

    void StartService() override;

    // What the SDK tells a receiver of conversion data. The game has no use for it, and registers none.
    void ConversionDataReceived(const std::string& data) { sdk.WriteLog("ConversionDataReceived", data); }
    void ConversionDataFailed(const std::string& error) { sdk.WriteLog("ConversionDataFailed", error); }
    void AppOpenAttributionReceived(const std::string& data) { sdk.WriteLog("AppOpenAttributionReceived", data); }
    void AppOpenAttributionFailed(const std::string& error) { sdk.WriteLog("AppOpenAttributionFailed", error); }

private:
    IAttributionSdk& sdk;
    PlatformIdentity platform;
    const SdkSettings& settings;
};

class MockAttributionService final : public IAttributionService {
public:
    void StartService() override {}
};

/// The SDK's service on a mobile platform, the mock elsewhere.
[[nodiscard]] std::unique_ptr<IAttributionService> MakeAttributionService(const Device& device,
                                                                          const SdkSettings& settings);

}  // namespace dogear
