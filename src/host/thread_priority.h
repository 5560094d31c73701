#pragma once

#include <sched.h>

namespace dogear {

/// For a worker's thread. Once woken, it waits for its turn instead of taking the core from the frame that woke it.
inline void GiveWayToFrames() {
    const sched_param parameters{};
    sched_setscheduler(0, SCHED_BATCH, &parameters);
}

}  // namespace dogear
