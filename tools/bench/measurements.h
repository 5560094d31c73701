#pragma once

namespace dogear {

/// How much is measured.
struct Effort {
    /// Just enough to show that every measurement still works. Its figures mean nothing.
    static constexpr Effort Token() {
        return {.launches = 1,
                .chapterTaps = 2,
                .trips = 1,
                .restSeconds = 0.1,
                .lines = 1,
                .lineSeconds = 0.2,
                .flings = 1,
                .taps = 2,
                .loopedTaps = 2,
                .savedSteps = 2};
    }

    int launches = 41;
    int chapterTaps = 100'000;  ///< The reader stops there if the chapter has not.
    int trips = 50;
    double restSeconds = 5;
    int lines = 10;
    double lineSeconds = 3;
    int flings = 16;
    int taps = 61;
    int loopedTaps = 90;  ///< Fewer than the smallest scene has lines.
    int savedSteps = 60;  ///< Fewer than the second chapter has.
};

// Each prints its rows of the table.

void MeasureStart(const Effort& effort);
/// Its peak memory is the process's, so no other game may have run before it.
void MeasureChapter(const Effort& effort);
void MeasureTrips(const Effort& effort);
void MeasureRest(const Effort& effort);
void MeasureTyping(const Effort& effort);
void MeasureScrolling(const Effort& effort);
void MeasureTap(const Effort& effort);
void MeasureSave(const Effort& effort);

}  // namespace dogear
