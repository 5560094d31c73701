#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dogear::PictureFiles {

/// The bytes of a number, the most significant first.
inline std::string BigEndian(std::uint32_t number, int count = 4) {
    std::string bytes;
    while (count-- > 0) bytes += static_cast<char>(number >> (8 * count) & 0xFFU);
    return bytes;
}

inline std::string LittleEndian(std::uint32_t number, int count = 4) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(number >> (8 * i) & 0xFFU);
    return bytes;
}

/// With a checksum of zeros, which only a decoder would look at.
inline std::string PngChunk(std::string_view type, std::string_view data) {
    return BigEndian(data.size()) + std::string(type) + std::string(data) + std::string(4, '\0');
}

/// A PNG file's header, as a picture of that size would begin, followed by `rest`.
inline std::string PngStart(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1A\n") +
           PngChunk("IHDR", BigEndian(width) + BigEndian(height) + "\x08\x06" + std::string(3, '\0'));
}

/// All of a PNG file but its pixels: enough to be measured, not to be decoded.
inline std::string Png(std::uint32_t width, std::uint32_t height) {
    return PngStart(width, height) + PngChunk("IDAT", "pixels") + PngChunk("IEND", "");
}

/// A JPEG file with a segment before its frame header, and pixels of no meaning.
inline std::string Jpeg(std::uint32_t width, std::uint32_t height, char frame = '\xC0') {
    return std::string("\xFF\xD8\xFF\xE0") + BigEndian(16, 2) + "JFIF" + std::string(10, '\0') + "\xFF" + frame +
           BigEndian(17, 2) + "\x08" + BigEndian(height, 2) + BigEndian(width, 2) + std::string(10, '\x01') +
           "\xFF\xDA" + BigEndian(4, 2) + "ab" + "\xFF\xD9";
}

/// A WebP file around one image chunk.
inline std::string Webp(std::string_view type, const std::string& header) {
    const std::string chunk = std::string(type) + LittleEndian(header.size()) + header;
    return "RIFF" + LittleEndian(chunk.size() + 4) + "WEBP" + chunk;
}
inline std::string WebpExtended(std::uint32_t width, std::uint32_t height) {
    return Webp("VP8X", std::string(4, '\0') + LittleEndian(width - 1, 3) + LittleEndian(height - 1, 3));
}
inline std::string WebpLossless(std::uint32_t width, std::uint32_t height) {
    return Webp("VP8L", "\x2F" + LittleEndian((width - 1) | (height - 1) << 14U));
}
inline std::string WebpLossy(std::uint32_t width, std::uint32_t height) {
    return Webp("VP8 ", std::string(3, '\0') + "\x9D\x01\x2A" + LittleEndian(width, 2) + LittleEndian(height, 2));
}

}  // namespace dogear::PictureFiles
