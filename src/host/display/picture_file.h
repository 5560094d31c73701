#pragma once

#include "platform/device/picture_decoder.h"

namespace dogear {

/// Reads a PNG, JPEG or WebP file and cuts it to the shape. Safe on any thread; a failure is in the result.
[[nodiscard]] DecodedPicture ReadPicture(const std::filesystem::path& file, const PictureShape& shape);

}  // namespace dogear
