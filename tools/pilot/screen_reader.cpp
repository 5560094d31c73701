#include "pilot/screen_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/runtime.h"
#include "platform/text/text_layout.h"
#include "platform/ui/controls.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"

namespace dogear {
namespace {

/// Whether `element` is `ancestor` or lies in it.
bool IsWithin(const Element* element, const Element& ancestor) {
    for (; element != nullptr; element = element->Parent()) {
        if (element == &ancestor) return true;
    }
    return false;
}

/// Its own name, or else that of the nearest ancestor that has one.
std::string NameOf(const Element& element) {
    for (const Element* named = &element; named != nullptr; named = named->Parent()) {
        if (!named->Name().empty()) return named->Name();
    }
    return "an element without a name";
}

class ScreenReader {
public:
    explicit ScreenReader(Runtime& runtime) : runtime(runtime), input(runtime.GetInput()) {}

    /// `clip` is what its parents let show, and `viewport` the scroll view that it is in, in canvas units.
    void Read(const Element& element, const Rect& clip, const std::optional<Rect>& viewport, float opacity) {
        if (!element.IsActive()) return;
        opacity *= element.Opacity();
        const Rect bounds = element.CanvasRect();
        const Rect shown = bounds.Intersection(clip);

        if (const auto* panel = dynamic_cast<const Panel*>(&element); panel && !shown.IsEmpty()) {
            NoteIfOpaque(*panel, shown, opacity);
        }

        const size_t firstText = reading.texts.size();
        const auto* label = dynamic_cast<const Label*>(&element);
        if (label && opacity * label->GetColor().a > 0) {
            if (std::string text = label->ShownText(); !text.empty()) {
                const TextFit fit = label->FitInRect();
                // Also out of sight, where it may have fallen off the screen.
                reading.labels.push_back({.text = text,
                                          .rect = shown.IsEmpty() ? Rect{} : InPixels(element, shown),
                                          .bounds = InPixels(element, bounds),
                                          .viewport = InPixels(element, viewport),
                                          .textSize = fit.size * element.GetCanvas().ScaleFactor(),
                                          .isShortened = fit.isShortened,
                                          .coveredBy = CoveringNames(*label, shown)});
                if (!shown.IsEmpty()) {
                    reading.texts.push_back(std::move(text));
                    drawnLabels.push_back({reading.labels.size() - 1, covers.size()});
                }
            }
        }

        const size_t slot = reading.controls.size();
        const auto* control = dynamic_cast<const Control*>(&element);
        const std::optional<Vec2> tapPixel = control ? input.TapPixelOf(*control, shown) : std::nullopt;
        if (tapPixel) {
            reading.controls.push_back({.name = element.Name(),
                                        .rect = InPixels(element, shown),
                                        .tapPixel = *tapPixel,
                                        .bounds = InPixels(element, bounds),
                                        .viewport = InPixels(element, viewport),
                                        .coveredBy = CoveringNames(*control, shown)});
        }

        const Rect childClip = element.ClipsChildren() ? shown : clip;
        const bool scrolls = dynamic_cast<const ScrollView*>(&element) != nullptr;
        for (const auto& child : element.Children()) {
            Read(*child, childClip, scrolls ? bounds : viewport, opacity);
        }

        if (tapPixel) {
            reading.controls[slot].labels.assign(reading.texts.begin() + static_cast<std::ptrdiff_t>(firstText),
                                                 reading.texts.end());
        }
    }

    /// Leaves out of `texts` the labels that something opaque drawn after them hides all over, as the dark screen
    /// between two backdrops does, though they are active and not transparent under it. `labels` keeps them, with
    /// what stops touches over them.
    void LeaveOutCoveredTexts() {
        std::vector<std::string> texts;
        for (const DrawnLabel& drawn : drawnLabels) {
            const ShownLabel& label = reading.labels[drawn.label];
            const auto hides = [&label](const Rect& cover) { return cover.Contains(label.rect); };
            if (std::none_of(covers.begin() + static_cast<std::ptrdiff_t>(drawn.coversBefore), covers.end(), hides)) {
                texts.push_back(label.text);
            }
        }
        reading.texts = std::move(texts);
    }

    ScreenReading reading;

private:
    struct DrawnLabel {
        size_t label;         ///< In `reading.labels`.
        size_t coversBefore;  ///< How many of `covers` were drawn before it.
    };

    /// A panel of one colour without round corners hides what lies under it.
    void NoteIfOpaque(const Panel& panel, const Rect& shown, float opacity) {
        const PanelStyle& style = panel.Style();
        const bool isOpaque = opacity >= 1 && style.color.a >= 1 && (!style.endColor || style.endColor->a >= 1);
        if (isOpaque && style.radius <= 0) covers.push_back(InPixels(panel, shown));
    }

    static Rect InPixels(const Element& element, const Rect& rect) {
        const Canvas& canvas = element.GetCanvas();
        const Vec2 topLeft = canvas.PixelAt({rect.x, rect.Max().y});
        return {topLeft.x, topLeft.y, rect.width * canvas.ScaleFactor(), rect.height * canvas.ScaleFactor()};
    }

    static std::optional<Rect> InPixels(const Element& element, const std::optional<Rect>& rect) {
        return rect ? std::optional(InPixels(element, *rect)) : std::nullopt;
    }

    /// Looks across the part in sight, as a finger would, for what takes the touch instead: neither the control nor
    /// one of its own.
    [[nodiscard]] std::vector<std::string> CoveringNames(const Control& control, const Rect& shown) const {
        std::vector<std::string> names;
        for (const Vec2 pixel : SamplePixels(control, shown)) {
            const Element* hit = HitTargetAt(runtime.Canvases(), pixel);
            const Control* reached = input.ControlAt(pixel);
            if (hit == nullptr || IsWithin(reached ? reached : hit, control)) continue;
            AddOnce(names, NameOf(reached ? *reached : *hit));
        }
        return names;
    }

    /// The same for a label, which stops no touch itself: whatever does, and is not what the label lies in.
    [[nodiscard]] std::vector<std::string> CoveringNames(const Label& label, const Rect& shown) const {
        std::vector<std::string> names;
        if (shown.IsEmpty()) return names;
        bool isSeenSomewhere = false;
        for (const Vec2 pixel : SamplePixels(label, shown)) {
            const Element* hit = HitTargetAt(runtime.Canvases(), pixel);
            if (hit == nullptr || IsWithin(&label, *hit)) {
                isSeenSomewhere = true;
            } else {
                AddOnce(names, NameOf(*hit));
            }
        }
        // All of it hidden is out of sight, as under a popup.
        return isSeenSomewhere ? names : std::vector<std::string>();
    }

    [[nodiscard]] static std::vector<Vec2> SamplePixels(const Element& element, const Rect& shown) {
        constexpr std::array Fractions{0.02f, 0.25f, 0.5f, 0.75f, 0.98f};
        std::vector<Vec2> pixels;
        for (const float y : Fractions) {
            for (const float x : Fractions) {
                pixels.push_back(element.GetCanvas().PixelAt(shown.Min() + shown.Size() * Vec2{x, y}));
            }
        }
        return pixels;
    }

    static void AddOnce(std::vector<std::string>& names, std::string name) {
        if (std::ranges::count(names, name) == 0) names.push_back(std::move(name));
    }

    Runtime& runtime;
    const Input& input;
    std::vector<DrawnLabel> drawnLabels;
    /// In pixels, in drawing order.
    std::vector<Rect> covers;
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
    ScreenReader reader(runtime);
    for (const Canvas* canvas : runtime.Canvases()) reader.Read(*canvas, canvas->CanvasRect(), std::nullopt, 1);
    reader.LeaveOutCoveredTexts();
    return std::move(reader.reading);
}

}  // namespace dogear
