#pragma once

#include <string>

namespace dogear {

/// Names a picture file. Holding one costs nothing: the picture is loaded only while an image shows it.
struct Sprite {
    /// Empty for no picture. A relative path lies in the game's own assets folder.
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace dogear
