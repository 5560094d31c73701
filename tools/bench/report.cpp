/*
 * Formats the benchmark's figures and prints them as padded rows of a Markdown table, flushing
 * each row as soon as it is written.
 */
#include "bench/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dogear {
namespace {

void PrintCells(std::string_view what, std::string_view figure, std::string_view target, std::string_view verdict) {
    fmt::print("| {:52} | {:34} | {:29} | {:7} |\n", what, figure, target, verdict);
    std::fflush(stdout);
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return NAN;
    std::ranges::sort(samples);
    // Ranks count from 1: of five samples, a share of 0.5 gives ceil(2.5) = 3, hence index 2, the
    // median. The share must be above 0 and at most 1 to stay within the samples.
    return samples[static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

void PrintTableHead() {
    PrintCells("what", "figure", "target", "verdict");
    PrintCells("---", "---", "---", "---");
}

void Print(const Row& row) {
    PrintCells(row.what, row.figure, row.target, row.target.empty() ? "" : row.isMet ? "met" : "MISSED");
}

std::string Milliseconds(double seconds) {
    return fmt::format("{:.{}f} ms", seconds * 1e3, seconds < 2e-3 ? 3 : 1);
}

std::string Megabytes(double bytes) {
    return fmt::format("{:.{}f} MB", bytes / 1e6, std::abs(bytes) < 2e6 ? 2 : 1);
}

}  // namespace dogear
