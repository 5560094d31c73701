#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/device/sdks.h"

namespace dogear {

/// Records that it was started, and contacts nobody.
class AttributionStandIn final : public IAttributionSdk {
public:
    void SetIsDebug(bool value) override { isDebug = value; }
    void Initialize(const std::string& key, const std::string& /*appId*/) override {
        developerKey = key;
        isInitialized = true;
    }
    void Start() override { isStarted = isInitialized; }
    void WriteLog(const std::string& callbackName, const std::string& text) override {
        Log::Info("AttributionStandIn, {}: {}", callbackName, text);
    }

    [[nodiscard]] bool IsDebug() const { return isDebug; }
    [[nodiscard]] bool IsStarted() const { return isStarted; }
    /// What it was given, which a real SDK would send with its requests.
    [[nodiscard]] const std::string& DeveloperKey() const { return developerKey; }

private:
    bool isDebug = false;
    bool isInitialized = false;
    bool isStarted = false;
    std::string developerKey;
};

}  // namespace dogear
