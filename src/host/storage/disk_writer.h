#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/storage/files.h"

namespace dogear {

/// Writes files on a thread of its own, so that no frame waits for the disk. All calls are for the main thread.
///
/// What piles up during a write goes out together in the next, so a file never goes back to an older text. What
/// fails is kept, and tried again with the next write or after `retryInterval`.
class DiskWriter {
public:
    static constexpr std::chrono::milliseconds DefaultRetryInterval{2000};
    /// Of a file that is appended to.
    static constexpr size_t MaxJournalBytes = 1 << 20;

    explicit DiskWriter(std::chrono::milliseconds retryInterval = DefaultRetryInterval);
    /// Flushes.
    ~DiskWriter();

    /// See `Files::Replace`.
    void Replace(FileTexts files);
    /// See `Files::Append`. Rather than keep more than such a file holds, it drops what is waiting.
    void Append(const std::filesystem::path& file, std::string_view text);

    /// Waits until all that was handed over has been written, or has failed once more.
    void Flush();
    /// The writer's thread may not log, so failures wait for this or any other call. One that lasts is logged once.
    void LogFailures();
    /// Whether the last write failed, and what it held waits to be tried again.
    [[nodiscard]] bool IsFailing() const;
    /// The processor time that its thread has spent writing, for the benchmark.
    [[nodiscard]] double BusySeconds() const { return static_cast<double>(busyNanoseconds) * 1e-9; }

private:
    struct Work {
        FileTexts replacements;
        FileTexts appendices;

        [[nodiscard]] bool IsEmpty() const { return replacements.empty() && appendices.empty(); }
        void Add(Work newer);
        /// Leaves what could not be written, and gives the reason.
        std::string Write();
    };

    void Submit(Work work);
    void Run();

    const std::chrono::milliseconds retryInterval;

    mutable std::mutex mutex;
    std::condition_variable wakeWriter;
    std::condition_variable wakeFlush;
    Work pending;
    std::uint64_t requests = 0;
    std::uint64_t answeredRequests = 0;
    std::vector<std::string> unloggedFailures;
    bool isWriting = false;
    bool isFailing = false;
    bool isStopping = false;
    std::atomic<std::int64_t> busyNanoseconds = 0;

    std::thread thread;
};

}  // namespace dogear
