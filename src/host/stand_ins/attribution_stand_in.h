#pragma once

#include "platform/core/log.h"
#include "platform/device/sdks.h"

namespace dogear {

/// Records that it was started, and contacts nobody.
class AttributionStandIn final : public IAttributionSdk {
public:
    void SetIsDebug(bool value) override { isDebug = value; }
    void Initialize(const std::string& /*developerKey*/, const std::string& /*appId*/) override {
        isInitialized = true;
    }
    void Start() override { isStarted = isInitialized; }
    void WriteLog(const std::string& callbackName, const std::string& text) override {
        Log::Info("AttributionStandIn, {}: {}", callbackName, text);
    }

    [[nodiscard]] bool IsDebug() const { return isDebug; }
    [[nodiscard]] bool IsStarted() const { return isStarted; }

private:
    bool isDebug = false;
    bool isInitialized = false;
    bool isStarted = false;
};

}  // namespace dogear
