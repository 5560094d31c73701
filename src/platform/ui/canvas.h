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

    [[nodiscard]] Runtime& GetRuntime() const { return runtime; }
    [[nodiscard]] Graphics& GetGraphics() const;
    [[nodiscard]] Input& GetInput() const;

private:
    Runtime& runtime;
};

}  // namespace dogear
