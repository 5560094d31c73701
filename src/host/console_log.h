#pragma once

#include "platform/core/event.h"

namespace dogear {

/// Prints the log to standard error for as long as the subscription is kept.
Subscription PrintLogToConsole();

}  // namespace dogear
