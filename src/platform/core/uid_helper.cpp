/*
 * Builds a random identifier from 16-bit words, two of which carry fixed marker bits.
 */
#include "platform/core/uid_helper.h"

#include <fmt/core.h>

#include <random>

namespace dogear::UidHelper {

std::string Create() {
    std::random_device random;
    const auto word = [&random] { return random() & 0xFFFFU; };
    // The leading digit is fixed at 4, which marks a random UUID; the variant's is 8, 9, a or b.
    const unsigned version = 0x4000U | (word() & 0x0FFFU);
    const unsigned variant = 0x8000U | (word() & 0x3FFFU);
    return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", word(), word(), word(), version, variant,
                       word(), word(), word());
}

}  // namespace dogear::UidHelper
