#pragma once

#include <map>
#include <string>

#include "platform/device/preferences.h"

namespace dogear {

/// Preferences that never leave memory, with a pretended disk.
struct MemoryPreferences final : IPreferences {
    [[nodiscard]] std::string GetString(const std::string& key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }
    void SetString(const std::string& key, std::string text) override {
        texts[key] = std::move(text);
        ++writes;
    }
    void Commit() override {}
    void Flush() override { flushed = texts; }
    [[nodiscard]] bool IsFailing() const override { return false; }

    std::map<std::string, std::string> texts;
    /// The texts as of the last `Flush`.
    std::map<std::string, std::string> flushed;
    int writes = 0;
};

}  // namespace dogear
