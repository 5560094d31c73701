#pragma once

#include <string>
#include <vector>

namespace dogear {

/// The sample that this share of them does not exceed: 0.5 for the median, 1 for the largest.
/// Without any it is not a number, which meets no target.
[[nodiscard]] double Percentile(std::vector<double> samples, double share);

struct Row {
    std::string what;
    std::string figure;
    std::string target;  ///< Empty for a figure that is there to be compared with.
    bool isMet = false;
};

/// The table is in Markdown, and printed as it grows.
void PrintTableHead();
void Print(const Row& row);

[[nodiscard]] std::string Milliseconds(double seconds);
[[nodiscard]] std::string Megabytes(double bytes);

}  // namespace dogear
