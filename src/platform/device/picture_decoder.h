#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/picture_shape.h"

namespace dogear {

struct PictureRequest {
    std::filesystem::path file;
    PictureShape shape;
    bool isUrgent = false;  ///< It is small, and must not wait for large ones.
};

struct DecodedPicture {
    std::uint64_t id = 0;
    std::string error;  ///< Empty unless the file could not be read.
    PixelSize fileSize;
    PixelSize size;  ///< As `PictureShape::Cut` says.
    PixelRect ink;   ///< It is transparent, or never drawn, outside this.
    Bitmap bitmap;   ///< Of the ink alone: the layers of a figure are mostly empty.
    bool isOpaque = false;
};

/// Reads picture files away from the frame loop.
class IPictureDecoder {
public:
    virtual ~IPictureDecoder() = default;

    /// Gives the id that its result will have.
    virtual std::uint64_t Request(PictureRequest request) = 0;
    /// If work on it has begun, the result arrives all the same.
    virtual void Cancel(std::uint64_t id) = 0;

    [[nodiscard]] virtual bool HasResults() const = 0;
    [[nodiscard]] virtual std::vector<DecodedPicture> TakeResults() = 0;
    /// Blocks until every request has its result.
    virtual void Wait() = 0;
};

}  // namespace dogear
