#pragma once

#include "platform/core/clock.h"

namespace dogear {

/// This machine's clocks.
class SystemClock final : public IClock {
public:
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] double SteadySeconds() const override;
};

}  // namespace dogear
