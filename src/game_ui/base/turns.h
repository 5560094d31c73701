#pragma once

#include "platform/core/lifetime.h"

namespace dogear {

/// Lets the newest of several overlapping calls take over: each takes a turn, and stops acting once that has ended.
class Turns {
public:
    /// Ends the turn before it.
    Lifetime Take() {
        current.End();
        current = Lifetime();
        return current;
    }

private:
    Lifetime current;
};

}  // namespace dogear
