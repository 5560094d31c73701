/*
 * Sorts each logged text into one of three lists by its level, through a listener that lives as
 * long as they do.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace dogear {

/// Collects what is logged while it lives.
struct CapturedLog {
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    // Declared after the lists, so that they exist before it listens and outlive it.
    Subscription subscription = Log::Listen([this](LogLevel level, const std::string& text) {
        (level == LogLevel::Info ? infos : level == LogLevel::Warning ? warnings : errors).push_back(text);
    });
};

}  // namespace dogear
