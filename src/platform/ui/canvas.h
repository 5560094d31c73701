#pragma once

#include "platform/core/event.h"
#include "platform/device/bitmap.h"
#include "platform/device/screen.h"
#include "platform/ui/element.h"

namespace dogear {

class Graphics;
class Input;

/// The root of a tree, covering the screen, or the part of it that `Graphics::CanvasArea` gives. It is always `Width`
/// units wide; its height follows the screen.
class Canvas final : public Element {
public:
    static constexpr float Width = 1080;

    /// `scope` is the one that the canvas's own is opened in; `onFocusChanged` tells when the game gains or loses the
    /// focus.
    Canvas(const Scope& scope, Graphics& graphics, Input& input, Event<bool>& onFocusChanged);
    ~Canvas() override;

    /// Pixels to a unit.
    [[nodiscard]] float ScaleFactor() const;
    /// The pixels that it covers, counted from the screen's top left corner.
    [[nodiscard]] PixelRect Area() const;
    /// What a notch or a system bar covers, in units.
    [[nodiscard]] Insets SafeAreaInsets() const;

    /// The point in canvas units that lies at a pixel, counted from the screen's top left corner. Beside the canvas,
    /// it lies beyond its edges.
    [[nodiscard]] Vec2 PointAt(Vec2 pixel) const;
    /// The reverse of `PointAt`.
    [[nodiscard]] Vec2 PixelAt(Vec2 point) const;

    [[nodiscard]] Graphics& GetGraphics() const { return graphics; }
    [[nodiscard]] Input& GetInput() const { return input; }
    /// True when the game gains the focus, false when it goes to the background.
    [[nodiscard]] Event<bool>& OnFocusChanged() const { return onFocusChanged; }

    // Its steps of a frame, in their order.
    void RunFirstFrames();
    void LayOut();
    void EndFrame();
    /// Whether one of those steps has something to do.
    [[nodiscard]] bool NeedsFrame() const;

private:
    friend class Element;

    static void CollectNewcomers(Element& element, std::vector<Element*>& newcomers);
    void FitScreen();

    Graphics& graphics;
    Input& input;
    Event<bool>& onFocusChanged;
    bool mayHaveNewcomers = false;  ///< Active elements that have not had their first frame.
    std::vector<std::unique_ptr<Element>> destroyed;
};

}  // namespace dogear
