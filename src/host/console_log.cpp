/*
 * Passes log messages on to a coloured spdlog logger on standard error.
 */
#include "host/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/core/log.h"

namespace dogear {

Subscription PrintLogToConsole() {
    // The listener's copy of this pointer keeps the logger alive once the function has returned.
    auto console = std::make_shared<spdlog::logger>("dogear", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console->set_pattern("%T.%e %^%l%$: %v");
    return Log::Listen([console](LogLevel level, const std::string& text) {
        switch (level) {
            // Given as a plain string, not a format, so braces in it print unchanged.
            case LogLevel::Info: return console->info(text);
            case LogLevel::Warning: return console->warn(text);
            case LogLevel::Error: return console->error(text);
        }
    });
}

}  // namespace dogear
