/*
 * Moves file writes to a background thread. The main thread merges work into pending under the
 * mutex and raises requests; Run takes the whole of pending, writes it unlocked, puts back what
 * failed and sets answeredRequests to the count it had seen. Flush waits for the two counts to
 * meet. Failure messages travel back through unloggedFailures, which the main thread logs.
 */
#include "host/storage/disk_writer.h"

#include <csignal>
#include <ctime>
#include <utility>

#include "host/thread_priority.h"
#include "platform/core/log.h"

namespace dogear {
namespace {

/// Signals are for the main thread, whose sleep they end; here they would only cut a write short.
void BlockSignals() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

// Processor time of the calling thread, which leaves out the time it sleeps or waits for the disk.
std::int64_t ThreadNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

void DiskWriter::Work::Add(Work newer) {
    // For a file in both, the newer text wins, and the older is not written at all.
    for (auto& [file, text] : newer.replacements) replacements[file] = std::move(text);
    for (const auto& [file, text] : newer.appendices) {
        std::string& waiting = appendices[file];
        // With 1,000,000 bytes waiting and 100,000 arriving, the sum is above 1,048,576, so the
        // million is dropped and only the new text stays.
        if (waiting.size() + text.size() > MaxJournalBytes) waiting.clear();
        waiting += text;
    }
}

std::string DiskWriter::Work::Write() {
    std::string failure;
    const auto succeeds = [&failure](const auto& write) {
        try {
            write();
            return true;
        } catch (const StorageError& error) {
            failure = error.what();
            return false;
        }
    };

    // Each file that was appended to is removed at once, so a later failure can't cause its text
    // to be appended twice. Replacements stay or go as a whole.
    std::erase_if(appendices, [&](const auto& entry) {
        return succeeds([&] { Files::Append(entry.first, entry.second, MaxJournalBytes); });
    });
    if (succeeds([this] { Files::Replace(replacements); })) replacements.clear();
    return failure;
}

DiskWriter::DiskWriter(std::chrono::milliseconds retryInterval) : retryInterval(retryInterval) {}

DiskWriter::~DiskWriter() {
    Flush();
    {
        // Set under the mutex, so that the writer can't miss it between testing its condition and
        // going to sleep.
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    wakeWriter.notify_one();
    // There is no thread if nothing was ever submitted. After the join, pending can be read
    // without the lock.
    if (thread.joinable()) thread.join();
    if (!pending.IsEmpty()) Log::Error("DiskWriter: The game is ending with changes that could not be written.");
}

void DiskWriter::Replace(FileTexts files) {
    Submit({.replacements = std::move(files)});
}

void DiskWriter::Append(const std::filesystem::path& file, std::string_view text) {
    Submit({.appendices = {{file, std::string(text)}}});
}

void DiskWriter::Flush() {
    {
        std::unique_lock lock(mutex);
        // During a write pending may be empty, so isWriting is needed to tell that work is still
        // under way.
        if (!pending.IsEmpty() || isWriting) {
            // A request without new work wakes the writer at once, even if it was sitting out the
            // retry interval.
            ++requests;
            wakeWriter.notify_one();
            wakeFlush.wait(lock, [this] { return answeredRequests == requests; });
        }
    }
    LogFailures();
}

void DiskWriter::LogFailures() {
    std::vector<std::string> failures;
    {
        const std::scoped_lock lock(mutex);
        failures.swap(unloggedFailures);
    }
    for (const auto& failure : failures) Log::Error("DiskWriter, Write: {} It will be tried again.", failure);
}

bool DiskWriter::IsFailing() const {
    const std::scoped_lock lock(mutex);
    return isFailing;
}

void DiskWriter::Submit(Work work) {
    // Not sooner: from a process's second thread on, the C library takes locks, which slow the window's opening.
    if (!thread.joinable()) thread = std::thread(&DiskWriter::Run, this);
    {
        const std::scoped_lock lock(mutex);
        pending.Add(std::move(work));
        ++requests;
    }
    wakeWriter.notify_one();
    LogFailures();
}

void DiskWriter::Run() {
    BlockSignals();
    GiveWayToFrames();
    std::string lastFailure;
    std::unique_lock lock(mutex);
    while (true) {
        const auto isCalled = [this] { return isStopping || answeredRequests != requests; };
        if (pending.IsEmpty()) {
            wakeWriter.wait(lock, isCalled);
        } else {
            // Something is left from a failed write, so the wait ends after the interval even if
            // nobody calls.
            wakeWriter.wait_for(lock, retryInterval, isCalled);
        }
        if (isStopping) return;

        // Noted before unlocking. If this is 5 and a Submit during the write makes requests 6, the
        // answer is still 5, so the next pass starts without waiting.
        const auto answering = requests;
        Work work = std::exchange(pending, {});
        isWriting = true;
        // The disk may be slow, and holding the mutex here would make Submit, and with it a frame,
        // wait for it.
        lock.unlock();
        const std::int64_t start = ThreadNanoseconds();
        const std::string failure = work.Write();
        busyNanoseconds += ThreadNanoseconds() - start;
        lock.lock();
        isWriting = false;

        // The order matters: what failed is older, so what arrived meanwhile is added on top of it
        // and wins.
        work.Add(std::move(pending));
        pending = std::move(work);
        if (!failure.empty() && failure != lastFailure) unloggedFailures.push_back(failure);
        // A success makes this empty, so the same failure is reported again if it returns later.
        lastFailure = failure;
        isFailing = !failure.empty();
        answeredRequests = answering;
        wakeFlush.notify_one();
    }
}

}  // namespace dogear
