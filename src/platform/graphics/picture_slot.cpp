/*
 * Chooses each frame which picture an image shows, while a replacement may be on its way. Update
 * asks the cache for what is needed, swaps the replacement in once it is ready, marks both as used
 * and works out the opacity. The slot holds weak pointers, so the cache decides how long pictures
 * live. The answers in the frame tell the caller whether something is missing or another frame is
 * needed.
 */
#include "platform/graphics/picture_slot.h"

#include "platform/core/tween.h"
#include "platform/graphics/picture_cache.h"

namespace dogear {
namespace {

constexpr double SettleSeconds = 0.1;
constexpr double EaseInSeconds = 0.2;
/// With this many times the pixels to fill, a picture is too blurred to wait for its size to settle.
constexpr int BlurredAreaRatio = 3;

}  // namespace

PictureSlot::Shown PictureSlot::Update(const Need& need, PictureCache& cache, PictureFrame& frame) {
    // A gap in the frame numbers, such as 7 and then 9, means that the image was not updated in
    // between.
    const bool wasAway = std::exchange(lastFrame, cache.Frame()) + 1 != cache.Frame();
    const bool staysInView = std::exchange(wasVisible, need.isVisible) && need.isVisible && !wasAway;
    // The old sprite stands in for the new one only while the image stays in view.
    if (wasAway || (isOutdated && !staysInView)) current.reset();
    if (!staysInView) wasMissed = false;
    if (std::exchange(lastShape, need.shape) != need.shape) lastShapeTime = frame.time;

    std::shared_ptr<Picture> picture = current.lock();
    std::shared_ptr<Picture> next = coming.lock();
    if (!next && !picture) next = cache.Get(need.path, need.firstShape);
    // There is a picture here, because without one the line above has already set `next`.
    if (!next && (isOutdated || WantsBetter(*picture, need.shape, frame))) next = cache.Get(need.path, need.shape);
    if (next && next->state == Picture::State::Ready) {
        picture = std::exchange(next, nullptr);
        isOutdated = false;
        // A first shape may not be the wanted one, and the next frame has to check that.
        frame.isChanging |= picture->request.shape != need.shape;
    }
    current = picture;
    coming = next;

    // Both need this, or EndFrame would free the one that was left out.
    if (next) cache.Use(*next);
    if (!picture) {
        frame.isMissing |= need.isOnScreen;
        wasMissed = need.isVisible && !frame.isPatient;
        return {};
    }
    cache.Use(*picture);
    return {picture->texture ? picture.get() : nullptr, EaseIn(*picture, frame)};
}

void PictureSlot::Outdate() {
    isOutdated = true;
    // It was requested for the old sprite. The current picture stays until its successor is ready.
    coming.reset();
}

bool PictureSlot::WantsBetter(const Picture& picture, const PictureShape& shape, PictureFrame& frame) const {
    if (!picture.texture || picture.request.shape == shape) return false;
    const PictureCut cut = shape.Cut(picture.fileSize);
    // Different shapes can come to the same cut of the file, and decoding again would then gain
    // nothing.
    if (cut == picture.request.shape.Cut(picture.fileSize)) return false;

    // A picture of 10,000 pixels is replaced at once when more than 30,000 are wanted.
    const bool isBlurred = cut.size.Area() > picture.size.Area() * BlurredAreaRatio;
    const bool isWrongWayRound = shape.isMirrored != picture.request.shape.isMirrored;
    if (isBlurred || isWrongWayRound || frame.isStill || frame.time - lastShapeTime >= SettleSeconds) return true;
    // Asks for another frame, since otherwise nothing might check again whether the size has
    // settled.
    frame.isChanging = true;
    return false;
}

float PictureSlot::EaseIn(const Picture& picture, PictureFrame& frame) {
    // The miss is used up even if nothing eases in: icons and unreadable pictures go straight to
    // full opacity.
    if (std::exchange(wasMissed, false) && picture.texture && !picture.request.isUrgent) arrivalTime = frame.time;
    if (arrivalTime && (frame.isStill || frame.time - *arrivalTime >= EaseInSeconds)) arrivalTime.reset();
    if (!arrivalTime) return 1;
    frame.isChanging = true;
    return Evaluate(Ease::Default, static_cast<float>((frame.time - *arrivalTime) / EaseInSeconds));
}

}  // namespace dogear
