#pragma once

#include <filesystem>
#include <string>

#include "platform/device/bitmap.h"

namespace dogear {

/// The largest picture on either side: what every phone holds as one texture. Beyond it, decoding costs gigabytes,
/// and the decoders' own arithmetic may no longer hold.
constexpr int MaxPictureSide = 4096;

enum class PictureFormat { Png, Jpeg, Webp };

/// What a picture file says of itself, read from a few bytes and without its pixels.
struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    PixelSize size;
    /// Empty if the file can be decoded; else why not, after "the picture", as in "is cut short".
    std::string problem;
};

/// Reads the header of a PNG, JPEG or WebP file, and checks that the file is as long as it says and no larger than
/// `MaxPictureSide`. Reads no pixels, so any file is safe to measure.
[[nodiscard]] PictureHeader MeasurePicture(const std::filesystem::path& path);

}  // namespace dogear
