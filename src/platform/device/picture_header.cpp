#include "platform/device/picture_header.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace dogear {
namespace {

constexpr std::string_view NotAPicture = "is not a PNG, JPEG or WebP picture";
constexpr std::string_view CutShort = "is cut short";

/// An open file that is read by position. Only a regular file is opened, and never in a way that could block.
class PictureFile {
public:
    explicit PictureFile(const std::filesystem::path& path)
        : descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
        struct stat status {};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) size = status.st_size;
    }
    ~PictureFile() {
        if (descriptor >= 0) close(descriptor);
    }
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    [[nodiscard]] bool IsOpen() const { return size >= 0; }
    [[nodiscard]] std::int64_t Size() const { return size; }

    /// Fills all of `bytes` from `offset`, or says that the file ends before.
    [[nodiscard]] bool Read(std::int64_t offset, std::span<std::uint8_t> bytes) const {
        if (offset < 0 || offset > size || size - offset < static_cast<std::int64_t>(bytes.size())) return false;
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = pread(descriptor, bytes.data() + done, bytes.size() - done,
                                        static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
            if (count <= 0) return false;
            done += static_cast<size_t>(count);
        }
        return true;
    }

private:
    int descriptor;
    std::int64_t size = -1;
};

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes) number = number << 8U | byte;
    return number;
}

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t number = 0;
    for (size_t i = bytes.size(); i-- > 0;) number = number << 8U | bytes[i];
    return number;
}

bool Matches(std::span<const std::uint8_t> bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin(),
                                                     [](char c, std::uint8_t byte) { return c == char(byte); });
}

struct Measured {
    PixelSize size;
    std::string_view problem;
};

/// The size is in the first chunk; the file must go on, chunk by chunk, to the one that ends it.
Measured MeasurePng(const PictureFile& file) {
    std::array<std::uint8_t, 24> start{};
    if (!file.Read(0, start)) return {.problem = CutShort};
    if (BigEndian(std::span(start).subspan(8, 4)) != 13 || !Matches(std::span(start).subspan(12), "IHDR")) {
        return {.problem = NotAPicture};
    }
    const auto side = [&](size_t at) {
        return static_cast<int>(std::min<std::uint32_t>(BigEndian(std::span(start).subspan(at, 4)), INT32_MAX));
    };
    Measured measured{.size = {side(16), side(20)}};

    // A length, a type and a checksum around each chunk's data.
    constexpr std::int64_t Framing = 12;
    constexpr std::uint32_t LongestChunk = 0x7FFFFFFF;
    std::int64_t offset = 8;
    while (true) {
        std::array<std::uint8_t, 8> chunk{};
        if (!file.Read(offset, chunk)) return {measured.size, CutShort};
        const std::uint32_t length = BigEndian(std::span(chunk).first(4));
        if (length > LongestChunk) return {measured.size, NotAPicture};
        offset += Framing + length;
        if (offset > file.Size()) return {measured.size, CutShort};
        if (Matches(std::span(chunk).subspan(4), "IEND")) return measured;
    }
}

/// A JPEG marker without a length after it: a fill byte, or that of a restart.
bool StandsAlone(std::uint8_t marker) {
    return marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

/// The start of a frame, whose header holds the size. The others of that range are tables.
bool StartsFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The header of a frame: its precision, height and width.
Measured ReadFrame(const PictureFile& file, std::int64_t offset, std::uint32_t length) {
    std::array<std::uint8_t, 5> header{};
    if (length < 2 + header.size()) return {.problem = NotAPicture};
    if (!file.Read(offset + 4, header)) return {.problem = CutShort};
    return {.size = {static_cast<int>(BigEndian(std::span(header).subspan(3, 2))),
                     static_cast<int>(BigEndian(std::span(header).subspan(1, 2)))}};
}

/// Whether the end marker is near the end: some writers add a few bytes after it.
bool EndsJpeg(const PictureFile& file) {
    std::array<std::uint8_t, 4096> tail{};
    const auto known = static_cast<size_t>(std::min<std::int64_t>(file.Size(), tail.size()));
    const std::span bytes = std::span(tail).first(known);
    if (!file.Read(file.Size() - static_cast<std::int64_t>(known), bytes)) return false;
    constexpr std::array<std::uint8_t, 2> End{0xFF, 0xD9};
    return std::search(bytes.begin(), bytes.end(), End.begin(), End.end()) != bytes.end();
}

/// The size is in the first frame's header, after any number of segments; the end marker comes last.
Measured MeasureJpeg(const PictureFile& file) {
    const bool isWhole = EndsJpeg(file);
    std::int64_t offset = 2;
    while (true) {
        std::array<std::uint8_t, 4> segment{};  // A marker and a length.
        if (!file.Read(offset, std::span(segment).first(2))) return {.problem = CutShort};
        if (segment[0] != 0xFF) return {.problem = NotAPicture};
        const std::uint8_t marker = segment[1];
        if (StandsAlone(marker)) {
            offset += marker == 0xFF ? 1 : 2;
            continue;
        }
        // Another image, or the data or end of this one, before any frame.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return {.problem = NotAPicture};
        if (!file.Read(offset + 2, std::span(segment).subspan(2))) return {.problem = CutShort};
        const std::uint32_t length = BigEndian(std::span(segment).subspan(2));
        if (StartsFrame(marker)) {
            Measured frame = ReadFrame(file, offset, length);
            if (frame.problem.empty() && !isWhole) frame.problem = CutShort;
            return frame;
        }
        if (length < 2) return {.problem = NotAPicture};
        offset += 2 + length;
    }
}

/// A container whose length is in its first bytes, and one of three kinds of image, each with its own header.
Measured MeasureWebp(const PictureFile& file) {
    std::array<std::uint8_t, 30> start{};
    const auto known = static_cast<size_t>(std::min<std::int64_t>(file.Size(), start.size()));
    if (!file.Read(0, std::span(start).first(known))) return {.problem = CutShort};
    const std::span bytes(start);
    const std::int64_t length = std::int64_t{LittleEndian(bytes.subspan(4, 4))} + 8;

    Measured measured;
    size_t needed = start.size();
    if (Matches(bytes.subspan(12), "VP8X")) {
        measured.size = {static_cast<int>(LittleEndian(bytes.subspan(24, 3)) + 1),
                         static_cast<int>(LittleEndian(bytes.subspan(27, 3)) + 1)};
    } else if (Matches(bytes.subspan(12), "VP8L")) {
        needed = 25;
        const std::uint32_t packed = LittleEndian(bytes.subspan(21, 4));
        measured.size = {static_cast<int>((packed & 0x3FFFU) + 1), static_cast<int>((packed >> 14U & 0x3FFFU) + 1)};
        if (known >= needed && bytes[20] != 0x2F) return {.problem = NotAPicture};
    } else if (Matches(bytes.subspan(12), "VP8 ")) {
        measured.size = {static_cast<int>(LittleEndian(bytes.subspan(26, 2)) & 0x3FFFU),
                         static_cast<int>(LittleEndian(bytes.subspan(28, 2)) & 0x3FFFU)};
        if (known >= needed && !Matches(bytes.subspan(23), "\x9D\x01\x2A")) return {.problem = NotAPicture};
    } else {
        return {.problem = known < 16 ? CutShort : NotAPicture};
    }
    if (known < needed || length > file.Size()) return {measured.size, CutShort};
    return measured;
}

}  // namespace

PictureHeader MeasurePicture(const std::filesystem::path& path) {
    const PictureFile file(path);
    if (!file.IsOpen()) return {.problem = "can't be read"};
    if (file.Size() == 0) return {.problem = "is empty"};

    // Each format's first bytes; the four of a WebP file's length lie between its two marks.
    constexpr std::array<std::pair<PictureFormat, std::string_view>, 3> Marks{{
        {PictureFormat::Png, "\x89PNG\r\n\x1A\n"},
        {PictureFormat::Jpeg, "\xFF\xD8\xFF"},
        {PictureFormat::Webp, "RIFF"},
    }};
    std::array<std::uint8_t, 12> magic{};
    const auto known = std::min<std::int64_t>(file.Size(), magic.size());
    const std::span bytes = std::span(magic).first(static_cast<size_t>(known));
    if (!file.Read(0, bytes)) return {.problem = "can't be read"};
    std::optional<PictureFormat> format;
    for (const auto& [candidate, mark] : Marks) {
        if (!Matches(bytes, mark.substr(0, bytes.size()))) continue;
        if (bytes.size() < mark.size() || (candidate == PictureFormat::Webp && bytes.size() < magic.size())) {
            return {.problem = std::string(CutShort)};
        }
        if (candidate != PictureFormat::Webp || Matches(bytes.subspan(8), "WEBP")) format = candidate;
    }
    if (!format) return {.problem = std::string(NotAPicture)};

    const Measured measured = *format == PictureFormat::Png    ? MeasurePng(file)
                              : *format == PictureFormat::Jpeg ? MeasureJpeg(file)
                                                               : MeasureWebp(file);
    PictureHeader header{.format = *format, .size = measured.size, .problem = std::string(measured.problem)};
    if (!header.problem.empty()) return header;
    if (header.size.Area() == 0) {
        header.problem = "is empty";
    } else if (std::max(header.size.width, header.size.height) > MaxPictureSide) {
        header.problem = fmt::format("is {} by {} pixels, larger than {} on a side", header.size.width,
                                     header.size.height, MaxPictureSide);
    }
    return header;
}

}  // namespace dogear
