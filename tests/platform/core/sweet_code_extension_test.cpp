/*
 * Compares addresses to show that Do returns the object itself, not a copy, and counts on one of
 * three calls to add its letter.
 */
#include "platform/core/sweet_code_extension.h"

#include <gtest/gtest.h>

#include <string>

namespace dogear {
namespace {

TEST(SweetCodeExtension, DoesTheStepOnlyWhenThereIsOneAndItIsDueAndGivesTheObjectBack) {
    std::string text = "key";
    const auto append = [](std::string& object) { object += "s"; };

    EXPECT_EQ(&SweetCodeExtension::Do(text, append), &text);
    SweetCodeExtension::Do(text, append, /*when=*/false);
    SweetCodeExtension::Do(text, nullptr);
    EXPECT_EQ(text, "keys");
}

}  // namespace
}  // namespace dogear
