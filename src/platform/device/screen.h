#pragma once

#include <string>

#include "platform/device/bitmap.h"

namespace dogear {

/// The screen in pixels. The insets are what a notch or a system bar covers.
struct ScreenMetrics {
    /// The widest shape that the game is laid out for, width over height: a phone's 9:16.
    static constexpr float WidestShape = 9.0f / 16;

    int width = 0;
    int height = 0;
    int topInset = 0;
    int bottomInset = 0;

    /// Where the game shows. A screen wider than a phone's, such as a tablet's or a desktop window, shows it at a
    /// phone's shape in the middle, at its full height, and what lies beside it is only a fill; so does one that is a
    /// little wider than 9:16, since no screen was made for a shorter canvas. A screen taller than a phone's, 9:21 or
    /// beyond, shows the game on all of it, as a phone of that shape would: its screens are anchored to the edges and
    /// their lists scroll, so they only grow taller.
    [[nodiscard]] constexpr PixelRect GameArea() const {
        const int widest = static_cast<int>(static_cast<float>(height) * WidestShape + 0.5f);
        if (width <= widest) return {0, 0, width, height};
        return {(width - widest) / 2, 0, widest, height};
    }

    friend bool operator==(const ScreenMetrics&, const ScreenMetrics&) = default;
};

/// The device's text entry. What is typed arrives through `Input`.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;

    /// On while an input field has the focus; a phone shows its keyboard meanwhile.
    virtual void SetTextEntry(bool isOn) = 0;
    [[nodiscard]] virtual std::string ClipboardText() const = 0;
};

}  // namespace dogear
