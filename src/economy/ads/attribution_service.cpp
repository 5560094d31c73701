/*
 * Starts the attribution SDK, with the debug flag and the key set before the start itself, and
 * picks the real service or the mock by platform.
 */
#include "economy/ads/attribution_service.h"

#include "content/settings/settings.h"

namespace dogear {

void AttributionService::StartService() {
    sdk.SetIsDebug(!IsMobile(platform));
    sdk.Initialize(settings.developerKey, /*appId=*/"");
    sdk.Start();
}

std::unique_ptr<IAttributionService> MakeAttributionService(const Device& device, const SdkSettings& settings) {
    if (!IsMobile(device.platform)) return std::make_unique<MockAttributionService>();
    // The service keeps references to the SDK and the settings, so both have to outlive it.
    return std::make_unique<AttributionService>(device.attribution, device.platform, settings);
}

}  // namespace dogear
