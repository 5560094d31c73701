#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/device/bitmap.h"
#include "platform/text/font.h"

namespace dogear {

/// One font file. Lengths are in ems, with y pointing up.
class Typeface {
public:
    struct Glyph {
        unsigned id = 0;
        size_t letter = 0;  ///< The index of the first code point that it stands for.
        float advance = 0;
        Vec2 offset;
    };

    struct Raster {
        Bitmap bitmap;  ///< White, with the glyph in its opacity.
        int left = 0;   ///< From the pen to the bitmap's top left corner.
        int top = 0;
    };

    /// Throws if the file is not a font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    [[nodiscard]] bool Has(char32_t letter) const;
    /// Chooses and kerns the glyphs for a part of the text, from left to right.
    [[nodiscard]] std::vector<Glyph> Shape(std::u32string_view text, size_t begin, size_t end, bool hasLigatures) const;
    /// `toPixels` takes ems to pixels, whose y points down. A missing glyph is drawn as the replacement mark.
    [[nodiscard]] Raster Rasterize(unsigned glyph, const Transform& toPixels) const;

private:
    [[nodiscard]] Raster RasterizeMark(const Transform& toPixels) const;

    struct Handles;
    std::unique_ptr<Handles> handles;
};

/// The game's typefaces, each opened when it is first needed.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder) : folder(std::move(folder)) {}

    [[nodiscard]] const Typeface& Get(Font font);
    /// That of the other family, if only that one has the letter.
    [[nodiscard]] const Typeface& GetFor(char32_t letter, Font font);

private:
    std::filesystem::path folder;
    std::array<std::unique_ptr<Typeface>, 8> typefaces;
};

}  // namespace dogear
