#pragma once

#include <span>
#include <vector>

#include "platform/device/display.h"

namespace dogear {

/// The quads of one frame.
class DrawList {
public:
    /// Leaves out what can't be seen, and cuts the rest down to little more than its clip.
    void Add(Quad quad);
    void Clear() { quads.clear(); }

    [[nodiscard]] std::span<const Quad> Quads() const { return quads; }

private:
    std::vector<Quad> quads;
};

}  // namespace dogear
