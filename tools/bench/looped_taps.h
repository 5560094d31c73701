#pragma once

#include "bench/measurements.h"

namespace dogear {

/// The mean time of the frame that takes a tap, saves, reports, and measures the next line. The pilot plays, so
/// nothing is drawn and the processor's caches stay warm.
[[nodiscard]] double LoopedTapSeconds(const Effort& effort, int nodes);

}  // namespace dogear
