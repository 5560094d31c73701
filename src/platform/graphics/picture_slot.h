#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/picture_shape.h"

namespace dogear {

class PictureCache;
struct Picture;

/// What the pictures of one frame are told, and what they answer.
struct PictureFrame {
    double time = 0;
    bool isPatient = false;   ///< The frame will not be shown while pictures are missing, so none needs easing in.
    bool isStill = false;     ///< No frame follows: sizes count as settled, and nothing is half way through easing in.
    bool isMissing = false;   ///< Answer: an image on the screen has no picture yet.
    bool isChanging = false;  ///< Answer: the next frame will differ even if nothing happens.
};

/// What one image remembers about its picture between frames. While its size changes it makes do with the picture
/// that it has, and asks for a better one when the size has settled.
class PictureSlot {
public:
    struct Need {
        const std::string& path;
        PictureShape shape;
        PictureShape firstShape;  ///< To decode when there is nothing yet: an image that pops up starts too small.
        bool isOnScreen = false;
        bool isVisible = false;  ///< On the screen and not transparent.
    };

    struct Shown {
        const Picture* picture = nullptr;  ///< None if there is nothing to draw.
        float opacity = 1;
    };

    [[nodiscard]] Shown Update(const Need& need, PictureCache& cache, PictureFrame& frame);
    /// The image has another sprite now.
    void Outdate();

private:
    [[nodiscard]] bool WantsBetter(const Picture& picture, const PictureShape& shape, PictureFrame& frame) const;
    [[nodiscard]] float EaseIn(const Picture& picture, PictureFrame& frame);

    std::weak_ptr<Picture> current;
    std::weak_ptr<Picture> coming;
    bool isOutdated = false;
    bool wasVisible = false;
    bool wasMissed = false;  ///< The player has seen the place empty.
    std::uint64_t lastFrame = 0;
    PictureShape lastShape;
    double lastShapeTime = 0;
    std::optional<double> arrivalTime;
};

}  // namespace dogear
