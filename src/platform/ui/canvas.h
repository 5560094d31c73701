#pragma once

#include "platform/device/screen.h"
#include "platform/ui/element.h"

namespace dogear {

class Graphics;
class Input;
class Runtime;

/// The root of a tree, covering the screen. It is always `Width` units wide; its height follows the screen.
class Canvas final : public Element {
public:
    static constexpr float Width = 1080;

    explicit Canvas(Runtime& runtime);
    ~Canvas() override;

    /// Pixels to a unit.
    [[nodiscard]] float ScaleFactor() const;
    /// What a notch or a system bar covers, in units.
    [[nodiscard]] Insets SafeAreaInsets() const;

    /// The point in canvas units that lies at a pixel, counted from the screen's top left corner.
    [[nodiscard]] Vec2 PointAt(Vec2 pixel) const;
    /// The reverse of `PointAt`.
    [[nodiscard]] Vec2 PixelAt(Vec2 point) const;

    [[nodiscard]] Runtime& GetRuntime() const { return runtime; }
    [[nodiscard]] Graphics& GetGraphics() const;
    [[nodiscard]] Input& GetInput() const;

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

    Runtime& runtime;
    bool mayHaveNewcomers = false;  ///< Active elements that have not had their first frame.
    std::vector<std::unique_ptr<Element>> destroyed;
};

}  // namespace dogear
