#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/device/display.h"
#include "platform/device/picture_decoder.h"

namespace dogear {

/// A picture file, decoded for one shape.
struct Picture {
    enum class State {
        Decoding,
        Waiting,  ///< For the others that were asked for in the same frame.
        Ready,    ///< Without a texture if it could not be read.
    };

    PictureRequest request;
    std::uint64_t id = 0;
    State state = State::Decoding;
    std::uint64_t requestFrame = 0;
    std::uint64_t lastUsedFrame = 0;

    PixelSize fileSize;
    PixelSize size;
    PixelRect ink;  ///< The part of it that the texture holds.
    std::unique_ptr<ITexture> texture;
};

/// Owns the pictures in memory: those that the last frame used, and a few spare icons, which come and go too often to
/// be waited for each time.
///
/// Pictures that are asked for together become ready together, so a figure in layers never appears half dressed.
class PictureCache {
public:
    PictureCache(IDisplay& display, std::filesystem::path assetsFolder);

    [[nodiscard]] bool HasArrivals() const;
    /// Takes in what has been decoded, and logs what could not be. `width` is the canvases' in pixels, by which an icon
    /// is known.
    void BeginFrame(int width);
    /// Starts decoding it, unless that has happened.
    [[nodiscard]] std::shared_ptr<Picture> Get(const std::string& path, const PictureShape& shape);
    /// Keeps it beyond this frame.
    void Use(Picture& picture) const { picture.lastUsedFrame = frame; }
    /// Frees what this frame did not use.
    void EndFrame();

    [[nodiscard]] std::uint64_t Frame() const { return frame; }
    [[nodiscard]] bool IsIncomplete() const;
    [[nodiscard]] size_t ResidentCount() const;

private:
    void Receive(const DecodedPicture& decoded);
    void ReleaseCompleteBatches();

    IDisplay& display;
    std::filesystem::path assetsFolder;
    std::unordered_multimap<std::string, std::shared_ptr<Picture>> pictures;
    std::uint64_t frame = 0;
    int canvasWidth = 0;
};

}  // namespace dogear
