#include <algorithm>

#include "app/overlay/debug_gui.h"
#include "platform/text/rich_text.h"
#include "platform/ui/canvas.h"
#include "widgets/styled.h"

namespace dogear {

using namespace Theme;

namespace {

constexpr float FormTextSize = 48;
constexpr TextStyle ConsoleText{.font = Sans, .size = 30, .color = Paper, .lineHeight = 1.35f};
constexpr float ConsoleHeight = 8 * ConsoleText.size * ConsoleText.lineHeight + 4 * Step;
constexpr size_t LongestConsoleLine = 240;

/// A field under its name, as the game's own popups set a field.
InputField& AddField(Element& card, const std::string& name) {
    auto& row = card.Add();
    row.SetLayout(StackLayout::Column(Step));
    row.SetContentFit({.height = true});
    row.Add<Label>(name, CaptionText);

    InputFieldStyle style = TextField;
    style.text = Aligned(Sized(ControlText, FormTextSize), Anchor::Left);
    auto& field = row.Add<InputField>(name, style);
    field.SetLayoutHints({.height = ButtonHeight});
    return field;
}

}  // namespace

DebugGui::Tree DebugGui::Build(Element& root) {
    // A popup of the game's own: the whole screen dimmed, and a card with the form over the latest lines of the log.
    auto& form = root.Add();
    auto& card = Styled::AddPopupFrame(form).card;
    InputField& storyId = AddField(card, "storyId");
    InputField& chapterId = AddField(card, "chapterId");
    InputField& sceneId = AddField(card, "sceneId");
    const auto apply = Styled::AddMainButton(card, "applyButton", "Apply");
    apply.label.SetStyle(Sized(apply.label.Style(), FormTextSize));

    auto& console = card.Add<Panel>(PanelStyle{.color = Ink, .radius = Radius});
    console.SetLayoutHints({.height = ConsoleHeight});
    console.SetClipsChildren(true);
    auto& consoleLabel = console.Add<Label>("", Aligned(ConsoleText, Anchor::BottomLeft));
    consoleLabel.Place(Placement::Fill(Insets::All(2 * Step)));
    return {form, storyId, chapterId, sceneId, apply.button, console, consoleLabel};
}

std::string DebugGui::ConsoleLine(LogLevel level, const std::string& text) {
    std::string line = text.substr(0, LongestConsoleLine);
    std::ranges::replace(line, '\n', ' ');
    // Warnings and errors quote outside text; the game's own notes may be coloured.
    if (level == LogLevel::Info) return line;
    return RichText::Color(RichText::Literal(line), level == LogLevel::Warning ? Gold : Rose);
}

}  // namespace dogear
