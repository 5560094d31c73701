#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/device/picture_decoder.h"

namespace dogear {

/// Decodes pictures on a few threads, which start with the first request.
class PictureWorkers final : public IPictureDecoder {
public:
    /// `onResult` is called on a worker's thread.
    explicit PictureWorkers(std::function<void()> onResult = {});

    std::uint64_t Request(PictureRequest request) override;
    void Cancel(std::uint64_t id) override;
    [[nodiscard]] bool HasResults() const override;
    [[nodiscard]] std::vector<DecodedPicture> TakeResults() override;
    void Wait() override;

private:
    struct Job {
        std::uint64_t id = 0;
        PictureRequest request;
    };

    void Start();
    void Work(const std::stop_token& stop, bool takesOnlyUrgent);

    std::function<void()> onResult;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;  ///< The urgent ones first.
    std::vector<DecodedPicture> results;
    /// As much memory as the results have, written to here and freed just before their textures are made. Memory that
    /// is fresh from the system is slow at its first use: for a backdrop, slower than a frame.
    std::vector<Bitmap> roomForTextures;
    std::uint64_t lastId = 0;
    int busyCount = 0;
    std::vector<std::jthread> threads;  ///< Last, so that they end before what they use.
};

}  // namespace dogear
