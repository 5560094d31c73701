#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/event.h"

namespace dogear {

enum class LogLevel { Info, Warning, Error };

/// The log of the process. It prints nothing by itself: the console, the developer overlay and tests listen to it.
/// Main thread only.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, const std::string& text);
    static Subscription Listen(std::function<void(LogLevel, const std::string&)> listener);
};

/// Calls game code from a loop that must go on: what it throws is logged.
template <class Action>
void RunLoggingFailure(std::string_view during, Action action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("Exception during {}: '{}'", during, failure.what());
    }
}

}  // namespace dogear
