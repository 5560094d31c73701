#include "pilot/screen_reader.h"

#include <fmt/core.h>

#include <optional>

#include "platform/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {
namespace {

class ScreenReader {
public:
    explicit ScreenReader(const Input& input) : input(input) {}

    void Read(const Element& element, const Rect& clip, float opacity) {
        if (!element.IsActive()) return;
        opacity *= element.Opacity();
        const Rect bounds = element.CanvasRect();
        const Rect shown = bounds.Intersection(clip);

        const size_t firstText = reading.texts.size();
        const auto* label = dynamic_cast<const Label*>(&element);
        if (label && !shown.IsEmpty() && opacity * label->GetColor().a > 0) {
            if (std::string text = label->ShownText(); !text.empty()) reading.texts.push_back(std::move(text));
        }

        const size_t slot = reading.controls.size();
        const std::optional<Vec2> tapPixel = FindTapPixel(element, shown);
        if (tapPixel) reading.controls.push_back({element.Name(), {}, InPixels(element, shown), *tapPixel});

        for (const auto& child : element.Children()) Read(*child, element.ClipsChildren() ? shown : clip, opacity);

        if (tapPixel) {
            reading.controls[slot].labels.assign(reading.texts.begin() + static_cast<std::ptrdiff_t>(firstText),
                                                 reading.texts.end());
        }
    }

    ScreenReading reading;

private:
    static Rect InPixels(const Element& element, const Rect& rect) {
        const Canvas& canvas = element.GetCanvas();
        const Vec2 topLeft = canvas.PixelAt({rect.x, rect.Max().y});
        return {topLeft.x, topLeft.y, rect.width * canvas.ScaleFactor(), rect.height * canvas.ScaleFactor()};
    }

    [[nodiscard]] std::optional<Vec2> FindTapPixel(const Element& element, const Rect& shown) const {
        const auto* control = dynamic_cast<const Control*>(&element);
        return control ? input.TapPixelOf(*control, shown) : std::nullopt;
    }

    const Input& input;
};

}  // namespace

std::string ReachableControl::TapCommand() const {
    return fmt::format("touch {} {} {}", tapPixel.x, tapPixel.y, name);
}

const ReachableControl* ScreenReading::Find(std::string_view target) const {
    const auto found = std::ranges::find_if(controls, [target](const auto& each) { return each.Answers(target); });
    return found != controls.end() ? &*found : nullptr;
}

ScreenReading ReadScreen(Runtime& runtime) {
    ScreenReader reader(runtime.GetInput());
    for (const Canvas* canvas : runtime.Canvases()) reader.Read(*canvas, canvas->CanvasRect(), 1);
    return std::move(reader.reading);
}

}  // namespace dogear
