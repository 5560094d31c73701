#pragma once

#include <string>

namespace dogear {

/// The screen in pixels. The insets are what a notch or a system bar covers.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    int topInset = 0;
    int bottomInset = 0;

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
