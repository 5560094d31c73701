#include "host/display/picture_workers.h"

#include <SDL_image.h>

#include <utility>

#include "host/display/picture_file.h"
#include "host/thread_priority.h"

namespace dogear {

PictureWorkers::PictureWorkers(std::function<void()> onResult) : onResult(std::move(onResult)) {}

std::uint64_t PictureWorkers::Request(PictureRequest request) {
    if (threads.empty()) Start();
    const std::scoped_lock lock(mutex);
    const auto place = request.isUrgent ? jobs.begin() : jobs.end();
    jobs.insert(place, {++lastId, std::move(request)});
    changed.notify_all();
    return lastId;
}

void PictureWorkers::Cancel(std::uint64_t id) {
    const std::scoped_lock lock(mutex);
    std::erase_if(jobs, [id](const Job& job) { return job.id == id; });
}

bool PictureWorkers::HasResults() const {
    const std::scoped_lock lock(mutex);
    return !results.empty();
}

std::vector<DecodedPicture> PictureWorkers::TakeResults() {
    const std::scoped_lock lock(mutex);
    roomForTextures.clear();
    return std::exchange(results, {});
}

void PictureWorkers::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && busyCount == 0; });
}

void PictureWorkers::Start() {
    // Left to the first load, this would happen on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    // A large picture is in memory at its full size while it is decoded, so only two threads take those.
    for (const bool takesOnlyUrgent : {false, false, true}) {
        threads.emplace_back([this, takesOnlyUrgent](const std::stop_token& stop) { Work(stop, takesOnlyUrgent); });
    }
}

void PictureWorkers::Work(const std::stop_token& stop, bool takesOnlyUrgent) {
    GiveWayToFrames();
    const auto hasWork = [&] { return !jobs.empty() && (!takesOnlyUrgent || jobs.front().request.isUrgent); };
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        ++busyCount;

        lock.unlock();
        DecodedPicture picture = ReadPicture(job.request.file, job.request.shape);
        picture.id = job.id;
        // A row more, for what a texture needs beside its pixels.
        Bitmap room({picture.bitmap.size.width, picture.bitmap.size.height + 1});
        lock.lock();

        results.push_back(std::move(picture));
        roomForTextures.push_back(std::move(room));
        --busyCount;
        changed.notify_all();
        if (onResult) onResult();
    }
    // SDL frees its error text for a thread by itself only if it started that thread.
    SDL_TLSCleanup();
}

}  // namespace dogear
