/*
 * Passes each written line to the current listeners through one shared event; with none, the line
 * is dropped.
 */
#include "platform/core/log.h"

namespace dogear {
namespace {

Event<LogLevel, const std::string&>& Lines() {
    // Created on first use, so logging also works while other globals are being initialised.
    static Event<LogLevel, const std::string&> lines;
    return lines;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    Lines().Raise(level, text);
}

Subscription Log::Listen(std::function<void(LogLevel, const std::string&)> listener) {
    return Lines().Subscribe(std::move(listener));
}

}  // namespace dogear
