#include <algorithm>

#include "app/overlay/debug_gui.h"
#include "platform/text/rich_text.h"
#include "platform/ui/canvas.h"
#include "widgets/styled.h"

namespace dogear {
namespace {

constexpr float RowGap = 10;
constexpr float FormTextSize = 48;
constexpr size_t LongestConsoleLine = 240;

/// The form's rows stand one under the other in the left half of the screen, from the fourth row down.
Placement FormRow(const Element& root, int index) {
    const Vec2 screen = root.GetCanvas().Size();
    const float height = screen.y / 24;
    return Placement::At(Anchor::TopLeft, {screen.x / 2, height},
                         {RowGap, -static_cast<float>(3 + index) * (height + RowGap)});
}

InputField& AddField(Element& form, int row, const std::string& name) {
    InputFieldStyle style = Theme::TextField;
    style.panel.radius = Theme::Step;
    style.text = Theme::Aligned(Theme::Sized(Theme::ControlText, FormTextSize), Anchor::Left);
    auto& field = form.AddAt<InputField>(FormRow(form, row), name, style);

    auto& caption = form.AddAt<Panel>(FormRow(form, row), Theme::GlassPanel);
    caption.SetAnchoredPosition(field.AnchoredPosition() + Vec2{field.Size().x + RowGap, 0});
    caption.SetLayout(StackLayout::Row(0, Insets::Symmetric(2 * Theme::Step, 0)));
    caption.SetContentFit({.width = true});
    caption.Add<Label>(name, Theme::CaptionText);
    return field;
}

}  // namespace

DebugGui::Tree DebugGui::Build(Element& root) {
    auto& form = root.Add();
    InputField& storyId = AddField(form, 0, "storyId");
    InputField& chapterId = AddField(form, 1, "chapterId");
    InputField& sceneId = AddField(form, 2, "sceneId");
    const auto apply = Styled::AddMainButton(form, "applyButton", "Apply");
    apply.button.Place(FormRow(root, 3));
    apply.label.SetStyle(Theme::Sized(apply.label.Style(), FormTextSize));

    auto& console = root.AddAt<Panel>({.anchorMax = {1, 0.45f}}, PanelStyle{.color = Theme::Ink.WithAlpha(0.92f)});
    console.SetHitTarget(true);
    console.SetClipsChildren(true);
    auto& safeArea = root.Add<SafeAreaFitter>();
    auto& consoleLabel = console.Add<Label>("", Theme::Aligned(Theme::Sized(Theme::BodyText, 30), Anchor::BottomLeft));
    FollowSafeArea(consoleLabel, safeArea, [&consoleLabel](const Insets& safe) {
        consoleLabel.Place(Placement::Fill({2 * Theme::Step, 2 * Theme::Step, 0, Styled::BottomClearance(safe)}));
    });
    return {form, storyId, chapterId, sceneId, apply.button, console, consoleLabel};
}

std::string DebugGui::ConsoleLine(LogLevel level, const std::string& text) {
    std::string line = text.substr(0, LongestConsoleLine);
    std::ranges::replace(line, '\n', ' ');
    // Warnings and errors quote outside text; the game's own notes may be coloured.
    if (level == LogLevel::Info) return line;
    return RichText::Color(RichText::Literal(line), level == LogLevel::Warning ? Theme::Gold : Theme::Rose);
}

}  // namespace dogear
