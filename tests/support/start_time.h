#pragma once

#include "platform/core/date_time.h"

namespace dogear {

/// Where the virtual clocks of the tests begin.
[[nodiscard]] inline DateTime StartTime() {
    return DateTime::FromIsoText("2030-01-31T12:00:00Z").value();
}

}  // namespace dogear
