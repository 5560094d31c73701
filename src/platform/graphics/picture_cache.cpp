/*
 * Requests decoded pictures, holds them by path and shape, and frees them once they go unused. A
 * frame runs from BeginFrame, which raises the frame number and takes in results, through Get and
 * Use to EndFrame, which compares each picture's last use with that number. A decoded picture
 * waits until no other request of its frame is still decoding, but an icon is ready at once.
 */
#include "platform/graphics/picture_cache.h"

#include <algorithm>
#include <set>

#include "platform/core/log.h"

namespace dogear {
namespace {

constexpr std::ptrdiff_t MostSpareIcons = 64;
/// An icon is no larger than this part of the canvases' width.
constexpr int IconsAcrossScreen = 6;

}  // namespace

PictureCache::PictureCache(IDisplay& display, std::filesystem::path assetsFolder)
    : display(display), assetsFolder(std::move(assetsFolder)) {}

void PictureCache::BeginFrame(int width) {
    ++frame;
    canvasWidth = width;
    for (const DecodedPicture& decoded : display.Decoder().TakeResults()) Receive(decoded);
    ReleaseCompleteBatches();
}

std::shared_ptr<Picture> PictureCache::Get(const std::string& path, const PictureShape& shape) {
    // One path can have several entries, one for each shape that was asked for.
    for (auto [entry, end] = pictures.equal_range(path); entry != end; ++entry) {
        if (entry->second->request.shape == shape) return entry->second;
    }
    // On canvases 1200 pixels wide, a box whose longer side is 200 is an icon, and one of 201 is
    // not.
    const bool isIcon = std::max(shape.box.width, shape.box.height) * IconsAcrossScreen <= canvasWidth;
    auto picture = std::make_shared<Picture>();
    picture->request = {.file = assetsFolder / path, .shape = shape, .isUrgent = isIcon};
    picture->id = display.Decoder().Request(picture->request);
    picture->requestFrame = frame;
    // Its last use is still 0, so unless Use is called before EndFrame, the request is cancelled
    // in this same frame.
    pictures.emplace(path, picture);
    return picture;
}

void PictureCache::EndFrame() {
    const auto isUnused = [this](const auto& entry) { return entry.second->lastUsedFrame != frame; };
    // Unused pictures of every kind count here. With 64 of them the icons stay, and with 65 all
    // the unused ones go, icons included.
    const bool keepsIcons = std::ranges::count_if(pictures, isUnused) <= MostSpareIcons;
    std::erase_if(pictures, [&](const auto& entry) {
        const Picture& picture = *entry.second;
        // An unused icon without a texture is dropped too, so one that could not be read is tried
        // again when it is next asked for.
        if (!isUnused(entry) || (keepsIcons && picture.request.isUrgent && picture.texture)) return false;
        if (picture.state == Picture::State::Decoding) display.Decoder().Cancel(picture.id);
        return true;
    });
}

bool PictureCache::IsIncomplete() const {
    return std::ranges::any_of(pictures,
                               [](const auto& entry) { return entry.second->state != Picture::State::Ready; });
}

bool PictureCache::HasArrivals() const {
    if (display.Decoder().HasResults()) return true;
    // The picture that the others were waiting for may have been dropped.
    const auto isIn = [this](Picture::State state) {
        return std::ranges::any_of(pictures, [state](const auto& entry) { return entry.second->state == state; });
    };
    return isIn(Picture::State::Waiting) && !isIn(Picture::State::Decoding);
}

size_t PictureCache::ResidentCount() const {
    return std::ranges::count_if(pictures, [](const auto& entry) { return entry.second->texture != nullptr; });
}

void PictureCache::Receive(const DecodedPicture& decoded) {
    const auto found = std::ranges::find(pictures, decoded.id, [](const auto& entry) { return entry.second->id; });
    // The picture may have been dropped while its result was on the way.
    if (found == pictures.end()) return;
    Picture& picture = *found->second;
    // Set before the error check, so that a file that can't be read doesn't hold up the rest of
    // its batch.
    picture.state = picture.request.isUrgent ? Picture::State::Ready : Picture::State::Waiting;
    if (!decoded.error.empty()) {
        Log::Error("Can't read the picture {}: {}", picture.request.file.string(), decoded.error);
        return;
    }
    picture.fileSize = decoded.fileSize;
    picture.size = decoded.size;
    picture.ink = decoded.ink;
    picture.texture = display.CreateTexture(decoded.bitmap.size, {.isSmooth = true, .isOpaque = decoded.isOpaque});
    picture.texture->Write(0, 0, decoded.bitmap);
}

void PictureCache::ReleaseCompleteBatches() {
    // Batches are told apart by the frame of their request: those of frame 7 wait for each other,
    // whatever frame 8 still decodes. An icon that is still decoding also holds back the larger
    // pictures of its frame.
    std::set<std::uint64_t> incomplete;
    for (const auto& [path, picture] : pictures) {
        if (picture->state == Picture::State::Decoding) incomplete.insert(picture->requestFrame);
    }
    for (const auto& [path, picture] : pictures) {
        if (picture->state == Picture::State::Waiting && !incomplete.contains(picture->requestFrame)) {
            picture->state = Picture::State::Ready;
        }
    }
}

}  // namespace dogear
