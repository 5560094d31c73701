#include "host/display/picture_file.h"

#include <SDL_image.h>

#include <cmath>
#include <exception>
#include <span>

#include "host/display/sdl_handle.h"
#include "platform/device/picture_header.h"

namespace dogear {
namespace {

constexpr Pixel OpacityMask = 0xFF000000;

/// Red, green and blue times opacity, and opacity. Averaged in this form, transparent pixels darken no edge.
using Sample = float __attribute__((vector_size(16)));

/// The pixels of the file that one pixel of the result covers along one axis, and the share of each.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Footprint> Footprints(double start, double length, int count, int limit) {
    const double step = length / count;
    std::vector<Footprint> footprints(count);
    for (int i = 0; i < count; ++i) {
        const double from = start + step * i;
        const double to = std::min<double>(from + step, limit);
        footprints[i].first = static_cast<int>(from);
        for (int pixel = footprints[i].first; pixel < to; ++pixel) {
            const double covered = std::min<double>(pixel + 1, to) - std::max<double>(pixel, from);
            footprints[i].weights.push_back(static_cast<float>(covered / step));
        }
    }
    return footprints;
}

/// With its bytes in the order red, green, blue and, if it has one, opacity. Only the decoder of the format that the
/// header names sees the file: the library would try all that it knows.
SdlHandle<SDL_Surface> Load(const std::filesystem::path& file, PictureFormat format) {
    const char* type = format == PictureFormat::Png ? "PNG" : format == PictureFormat::Jpeg ? "JPG" : "WEBP";
    auto surface = Own(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, type), "loading failed");
    const Uint32 layout = surface->format->format;
    if (layout == SDL_PIXELFORMAT_RGBA32 || (layout == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get())))
        return surface;
    return Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "converting failed");
}

void AddRow(const SDL_Surface& surface, int y, float weight, std::vector<Sample>& sums) {
    const auto* bytes = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    const int stride = surface.format->BytesPerPixel;
    using Channels = int __attribute__((vector_size(16)));
    for (Sample& sum : sums) {
        const int opacity = stride == 4 ? bytes[3] : 255;
        if (opacity != 0) {
            const Channels channels{bytes[0], bytes[1], bytes[2], 255};
            sum += __builtin_convertvector(channels, Sample) * (static_cast<float>(opacity) * weight);
        }
        bytes += stride;
    }
}

Pixel Average(const std::vector<Sample>& row, const Footprint& footprint) {
    Sample sum{};
    const Sample* sample = &row[footprint.first];
    for (const float weight : footprint.weights) sum += *sample++ * weight;
    if (sum[3] < 255.0f / 2) return 0;
    const Sample color = sum / sum[3];
    return ToPixel({color[0], color[1], color[2], sum[3] / (255 * 255)});
}

/// Each pixel is the average of the area that it covers. Only the kept part of the bitmap is made.
Bitmap Resample(const SDL_Surface& surface, const PictureCut& cut) {
    auto columns = Footprints(cut.area.x, cut.area.width, cut.size.width, surface.w);
    const auto rows = Footprints(cut.area.y, cut.area.height, cut.size.height, surface.h);
    if (cut.isMirrored) std::ranges::reverse(columns);
    const auto keptColumns = std::span(columns).subspan(cut.kept.x, cut.kept.width);

    Bitmap bitmap(cut.kept.Size());
    Pixel* pixel = bitmap.pixels.data();
    std::vector<Sample> sums;
    for (const Footprint& row : std::span(rows).subspan(cut.kept.y, cut.kept.height)) {
        sums.assign(surface.w, Sample{});
        int y = row.first;
        for (const float weight : row.weights) AddRow(surface, y++, weight, sums);
        for (const Footprint& column : keptColumns) *pixel++ = Average(sums, column);
    }
    return bitmap;
}

void RoundCorners(Bitmap& bitmap, float radius) {
    const auto [width, height] = bitmap.size;
    const Vec2 halfSize = bitmap.size.ToVec2() * 0.5f;
    const int reach = std::min({static_cast<int>(std::ceil(radius)), width / 2, height / 2});
    for (int y = 0; y < reach; ++y) {
        for (int x = 0; x < reach; ++x) {
            const Vec2 point = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - halfSize;
            const Pixel coverage = ToByte(Coverage(DistanceToBox(point, halfSize, radius)));
            for (Pixel* pixel : {&bitmap.At(x, y), &bitmap.At(width - 1 - x, y), &bitmap.At(x, height - 1 - y),
                                 &bitmap.At(width - 1 - x, height - 1 - y)}) {
                *pixel = ((*pixel >> 24U) * coverage / 255) << 24U | (*pixel & ~OpacityMask);
            }
        }
    }
}

void ClearRim(Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    for (int x = 0; x < width; ++x) bitmap.At(x, 0) = bitmap.At(x, height - 1) = 0;
    for (int y = 0; y < height; ++y) bitmap.At(0, y) = bitmap.At(width - 1, y) = 0;
}

/// With a pixel to spare all round, which keeps a scaled or turned edge smooth. Never empty.
PixelRect InkBounds(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    const Pixel* pixel = bitmap.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((*pixel++ & OpacityMask) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width) - left, std::min(bottom + 1, height) - top};
}

Bitmap Crop(Bitmap bitmap, const PixelRect& kept) {
    if (kept.Size() == bitmap.size) return bitmap;
    Bitmap cropped(kept.Size());
    for (int y = 0; y < kept.height; ++y) std::copy_n(&bitmap.At(kept.x, kept.y + y), kept.width, &cropped.At(0, y));
    return cropped;
}

/// Smooth sampling blends in the hue of transparent pixels too, so those along an edge take that of a neighbour.
void BleedEdges(Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            if ((pixel & OpacityMask) == 0) continue;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (Pixel& neighbour = bitmap.At(column, row); neighbour == 0) neighbour = pixel & ~OpacityMask;
                }
            }
        }
    }
}

}  // namespace

DecodedPicture ReadPicture(const std::filesystem::path& file, const PictureShape& shape) try {
    // Measured first: a header may promise more pixels than memory can hold, or than the decoder can count.
    const PictureHeader header = MeasurePicture(file);
    if (!header.problem.empty()) return {.error = "it " + header.problem};
    const auto surface = Load(file, header.format);
    DecodedPicture picture{.fileSize = {surface->w, surface->h}};
    if (picture.fileSize.Area() == 0) return {.error = "it is empty"};

    const PictureCut cut = shape.Cut(picture.fileSize);
    picture.bitmap = Resample(*surface, cut);
    RoundCorners(picture.bitmap, cut.radius);
    if (cut.hasSoftEdge) ClearRim(picture.bitmap);
    picture.size = cut.size;
    const PixelRect ink = InkBounds(picture.bitmap);
    picture.bitmap = Crop(std::move(picture.bitmap), ink);
    picture.ink = {cut.kept.x + ink.x, cut.kept.y + ink.y, ink.width, ink.height};
    picture.isOpaque = std::ranges::all_of(picture.bitmap.pixels, [](Pixel pixel) { return pixel >= OpacityMask; });
    if (!picture.isOpaque) BleedEdges(picture.bitmap);
    return picture;
} catch (const std::exception& failure) {
    return {.error = failure.what()};
}

}  // namespace dogear
