/*
 * Runs each fuzz target over the files in its own inputs folder and fails, naming target and file,
 * for an input that makes it throw.
 */
#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "host/storage/files.h"

namespace dogear {
namespace {

TEST(Fuzzing, EveryTargetStandsItsSeedsAndWhatOnceBrokeIt) {
    const std::filesystem::path inputs = DOGEAR_TESTS_DIR "/fuzz/inputs";
    for (const FuzzTarget& target : FuzzTargets()) {
        for (const auto& input : std::filesystem::directory_iterator(inputs / target.inputs)) {
            EXPECT_NO_THROW(target.run(Files::Read(input))) << target.name << " on " << input;
        }
    }
}

}  // namespace
}  // namespace dogear
