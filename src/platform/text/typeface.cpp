/*
 * Reads font files, shapes text with HarfBuzz and draws glyphs with FreeType. Both libraries open
 * the same file, so the glyph ids that shaping gives are the ones that drawing takes. Lengths pass
 * between the two steps in ems, and the caller's transform turns them into pixels. Glyph 0 is
 * treated specially in both steps: shaping gives it a fixed advance, and drawing replaces it with
 * a mark. The library at the end loads typefaces on first use and chooses between the two families
 * letter by letter.
 */
#include "platform/text/typeface.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <cmath>
#include <span>
#include <stdexcept>

namespace dogear {
namespace {

// The release function is part of the type, so a handle stores nothing but its pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class Object, auto Release>
using Handle = std::unique_ptr<Object, Releaser<Release>>;

constexpr hb_feature_t Feature(hb_tag_t tag, bool isOn) {
    return {tag, isOn ? 1U : 0U, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// Digits are as tall as capitals: among prices and counters, an old-style 0 reads as the letter o.
constexpr hb_tag_t LiningDigits = HB_TAG('l', 'n', 'u', 'm');
/// And of one width: only in that set has the serif 1 a flag and a foot long enough to tell it from an l.
constexpr hb_tag_t TabularDigits = HB_TAG('t', 'n', 'u', 'm');
constexpr hb_tag_t Ligatures = HB_TAG('l', 'i', 'g', 'a');

/// FreeType's outlines are in 64ths of a pixel.
constexpr float OutlineUnits = 64;

/// What HarfBuzz gives for a letter that the font lacks.
constexpr unsigned MissingGlyph = 0;

/// The replacement mark that stands for a missing glyph: a diamond with a question mark cut out of it, in ems.
constexpr float MarkAdvance = 0.9f;
constexpr Vec2 MarkCenter{0.45f, 0.33f};
constexpr Vec2 MarkHalfSize{0.4f, 0.45f};
constexpr float QuestionScale = 0.62f;

/// Blending ignores gamma, which makes thin strokes look thinner still; this gives them back some weight.
Pixel InkPixel(unsigned coverage) {
    // The lift is largest in the middle: 128 becomes 143, while 0 and 255 stay as they are. The
    // result never passes 255, so it fits the top byte.
    const unsigned opacity = coverage + coverage * (255 - coverage) / 1024;
    return opacity << 24U | 0xFFFFFFU;
}

}  // namespace

// Members are destroyed from last to first: the shaper goes before the library, which takes the
// face with it.
struct Typeface::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;  ///< Belongs to the library.
    Handle<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
};

Typeface::Typeface(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the face is opened, so the library is released if the constructor throws.
    handles->library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &handles->face) != 0) {
        throw std::runtime_error(fmt::format("Can't read the font {}", file.string()));
    }
    handles->emsPerUnit = 1.0f / static_cast<float>(handles->face->units_per_EM);

    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // The font keeps its own references to face and blob, so the local handles may go. No scale is
    // set, so HarfBuzz measures in the font's units, which `emsPerUnit` converts: at 1000 units
    // per em, 250 is 0.25.
    handles->shaper.reset(hb_font_create(face.get()));
}

// Defined here because destroying `handles` needs the complete type.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t letter) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), letter, &glyph) != 0;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, size_t begin, size_t end,
                                             bool hasLigatures) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text is passed with the range to shape, so letters next to the range still count
    // as context. Clusters then are indices into the whole text, not into the range.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    // Set before the guess, which fills in only what is unset, so text runs from left to right
    // whatever its script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // HarfBuzz applies ligatures by default, so leaving them out has to be asked for as well.
    const std::array features{Feature(LiningDigits, true), Feature(TabularDigits, true),
                              Feature(Ligatures, hasLigatures)};
    hb_shape(handles->shaper.get(), buffer.get(), features.data(), features.size());

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto ems = [this](hb_position_t units) { return static_cast<float>(units) * handles->emsPerUnit; };
    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer.get()));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The cluster is the first letter that a glyph stands for: a ligature covers several
        // letters, and several glyphs may share one.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance),
                     Vec2{ems(positions[i].x_offset), ems(positions[i].y_offset)}};
        // The font's own mark for a missing glyph may be blank; the replacement mark is drawn in its place.
        if (infos[i].codepoint == MissingGlyph) glyphs[i].advance = MarkAdvance;
    }
    return glyphs;
}

namespace {

// FreeType's y points up and the transform's pixels count down, hence the sign: 10.5 pixels down
// becomes -672.
FT_Vector ToOutline(Vec2 ems, const Transform& toPixels) {
    const Vec2 placed = toPixels.Apply(ems) * OutlineUnits;
    return {std::lround(placed.x), -std::lround(placed.y)};
}

Typeface::Raster ToRaster(const FT_Bitmap& coverage, int left, int top) {
    Typeface::Raster raster{Bitmap({static_cast<int>(coverage.width), static_cast<int>(coverage.rows)}), left, -top};
    for (int y = 0; y < raster.bitmap.size.height; ++y) {
        for (int x = 0; x < raster.bitmap.size.width; ++x) {
            // Rows are `pitch` bytes apart, which may be more than the width.
            raster.bitmap.At(x, y) = InkPixel(coverage.buffer[y * coverage.pitch + x]);
        }
    }
    return raster;
}

}  // namespace

Typeface::Raster Typeface::Rasterize(unsigned glyph, const Transform& toPixels) const {
    if (glyph == MissingGlyph) return RasterizeMark(toPixels);
    // Unscaled loading gives the outline in font units without hinting. The points are then
    // transformed in the glyph slot itself, and the renderer draws them from there. The face has a
    // single slot, so each load overwrites the glyph before it.
    if (FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    FT_GlyphSlot slot = handles->face->glyph;
    for (FT_Vector& point : std::span(slot->outline.points, slot->outline.n_points)) {
        point =
            ToOutline(Vec2{static_cast<float>(point.x), static_cast<float>(point.y)} * handles->emsPerUnit, toPixels);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return ToRaster(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

Typeface::Raster Typeface::RasterizeMark(const Transform& toPixels) const {
    FT_Face face = handles->face;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, '?'), FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Outline& question = face->glyph->outline;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    // The vertical bearing is the top of the glyph's box, so half the height is taken off it to
    // reach the middle.
    const Vec2 questionCenter =
        Vec2{static_cast<float>(metrics.horiBearingX) + static_cast<float>(metrics.width) / 2,
             static_cast<float>(metrics.horiBearingY) - static_cast<float>(metrics.height) / 2} *
        handles->emsPerUnit;

    FT_Outline outline{};
    // Room for the diamond's four points and one contour in front of those of the question mark.
    if (FT_Outline_New(handles->library.get(), question.n_points + 4, question.n_contours + 1, &outline) != 0)
        return {};
    const std::array<Vec2, 4> corners{Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}};
    for (size_t i = 0; i < corners.size(); ++i) {
        outline.points[i] = ToOutline(MarkCenter + corners[i] * MarkHalfSize, toPixels);
        outline.tags[i] = FT_CURVE_TAG_ON;
    }
    // A contour is stored as the index of its last point: the diamond has points 0 to 3, and a
    // question mark contour that ended at 20 ends at 24 here.
    outline.contours[0] = 3;
    for (int i = 0; i < question.n_points; ++i) {
        const Vec2 ems = Vec2{static_cast<float>(question.points[i].x), static_cast<float>(question.points[i].y)} *
                         handles->emsPerUnit;
        outline.points[i + 4] = ToOutline(MarkCenter + (ems - questionCenter) * QuestionScale, toPixels);
        // The tags tell points on the curve from control points, so they must move along with
        // their points.
        outline.tags[i + 4] = question.tags[i];
    }
    for (int i = 0; i < question.n_contours; ++i)
        outline.contours[i + 1] = static_cast<short>(question.contours[i] + 4);
    // Whichever way the question mark's strokes turn, they are holes in the diamond.
    outline.flags |= FT_OUTLINE_EVEN_ODD_FILL;

    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    // Rounds outwards, so that the box cuts off no ink: 70 units become 1 downwards and 2 upwards.
    // Integer division rounds towards zero, so negative values need their own branch to go down:
    // -70 gives -2.
    const auto pixel = [](FT_Pos units, bool isUp) {
        return static_cast<int>(isUp ? (units + 63) / 64 : (units >= 0 ? units / 64 : -((-units + 63) / 64)));
    };
    const int left = pixel(box.xMin, false);
    const int bottom = pixel(box.yMin, false);
    const int right = pixel(box.xMax, true);
    const int top = pixel(box.yMax, true);
    // The bitmap begins at the origin, so the outline is moved there. Whole pixels leave its
    // position within a pixel unchanged; `left` and `top` carry the rest to `ToRaster`.
    FT_Outline_Translate(&outline, -left * 64L, -bottom * 64L);

    std::vector<unsigned char> buffer(static_cast<size_t>(right - left) * static_cast<size_t>(top - bottom));
    FT_Bitmap coverage{};
    coverage.width = static_cast<unsigned>(right - left);
    coverage.rows = static_cast<unsigned>(top - bottom);
    // A positive pitch puts the top row first, the order in which `ToRaster` reads.
    coverage.pitch = right - left;
    coverage.buffer = buffer.data();
    coverage.num_grays = 256;
    coverage.pixel_mode = FT_PIXEL_MODE_GRAY;
    // A transform that flattens the mark leaves no pixels to draw. The result is kept rather than
    // returned here, since the outline has to be released either way.
    const bool isDrawn = !buffer.empty() && FT_Outline_Get_Bitmap(handles->library.get(), &outline, &coverage) == 0;
    FT_Outline_Done(handles->library.get(), &outline);
    return isDrawn ? ToRaster(coverage, left, top) : Raster{};
}

const Typeface& FontLibrary::Get(Font font) {
    constexpr std::array Families{"Vollkorn", "Lato"};
    constexpr std::array Styles{"Regular", "Italic", "Bold", "BoldItalic"};
    const auto family = static_cast<size_t>(font.family);
    const size_t style = (font.isBold ? 2 : 0) + (font.isItalic ? 1 : 0);

    // Four styles for each family: bold italic sans is 1 * 4 + 3 = 7. The names above must keep
    // the order of `FontFamily` and of this sum.
    auto& typeface = typefaces[family * Styles.size() + style];
    if (!typeface)
        typeface = std::make_unique<Typeface>(folder / fmt::format("{}-{}.ttf", Families[family], Styles[style]));
    // Shaped glyphs keep pointers to the typeface, and runs are told apart by its address, so it
    // must stay in place once loaded.
    return *typeface;
}

const Typeface& FontLibrary::GetFor(char32_t letter, Font font) {
    const Typeface& own = Get(font);
    if (own.Has(letter)) return own;
    font.family = font.family == FontFamily::Serif ? FontFamily::Sans : FontFamily::Serif;
    // Where neither has it, the mark for a missing glyph is the sans one, whatever the text's family.
    const Typeface& other = Get(font);
    // By now `font.family` names the other family. If that is sans, the text is serif and `other`
    // is returned either way; sans text falls back to its own typeface.
    return other.Has(letter) || font.family == FontFamily::Sans ? other : own;
}

}  // namespace dogear
