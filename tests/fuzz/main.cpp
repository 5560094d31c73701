/*
 * Passes each input from libFuzzer to one target, which the DOGEAR_FUZZ environment variable
 * names.
 */
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "fuzz/targets.h"

namespace {

/// libFuzzer has the command line.
const dogear::FuzzTarget& ChosenTarget() {
    // Null when the variable is unset, hence the test of `name` before the comparison.
    const char* name = std::getenv("DOGEAR_FUZZ");
    for (const dogear::FuzzTarget& target : dogear::FuzzTargets()) {
        if (name && target.name == name) return target;
    }
    std::cerr << "Set DOGEAR_FUZZ to one of the targets in docs/testing.md.\n";
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the choice is made at the first input and kept for the whole process.
    static const dogear::FuzzTarget& target = ChosenTarget();
    target.run({data, data + size});
    return 0;
}
