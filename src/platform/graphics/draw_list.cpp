/*
 * Gathers the frame's quads, leaving out those that are transparent, empty or wholly outside their
 * clip. Upright ones are trimmed on x, then on y, before they are stored.
 */
#include "platform/graphics/draw_list.h"

namespace dogear {
namespace {

/// Cuts a quad down along one axis, by whole pixels of its source; false if nothing is left.
bool Cut(Quad& quad, int PixelRect::*start, int PixelRect::*length) {
    const std::int64_t size = quad.target.*length;
    const std::int64_t from = std::max(quad.clip.*start - quad.target.*start, 0);
    const std::int64_t to = std::min(quad.clip.*start + quad.clip.*length - quad.target.*start, quad.target.*length);
    if (from >= to) return false;
    if (to - from == size) return true;

    const auto keep = [&](PixelRect& rect, std::int64_t first, std::int64_t last) {
        rect.*start += static_cast<int>(first);
        rect.*length = static_cast<int>(last - first);
    };
    const std::int64_t sourceSize = quad.source.*length;
    // A single source pixel can't be cut further, so only the target is, and the divisions below
    // never meet a zero.
    if (sourceSize <= 1) {
        keep(quad.target, from, to);
        return true;
    }
    // Widens the range to whole source pixels. With 10 of them over a target of 40, of which 6 to
    // 30 is visible, source 1 to 8 and target 4 to 32 remain.
    const std::int64_t first = from * sourceSize / size;
    const std::int64_t last = (to * sourceSize + size - 1) / size;
    keep(quad.source, first, last);
    keep(quad.target, first * size / sourceSize, (last * size + sourceSize - 1) / sourceSize);
    return true;
}

}  // namespace

void DrawList::Add(Quad quad) {
    if (ToByte(quad.color.a) == 0 || quad.target.IsEmpty()) return;
    // Turned quads go in whole, because the cut works along the unturned sides.
    if (quad.degrees != 0 ||
        (Cut(quad, &PixelRect::x, &PixelRect::width) && Cut(quad, &PixelRect::y, &PixelRect::height))) {
        quads.push_back(quad);
    }
}

}  // namespace dogear
