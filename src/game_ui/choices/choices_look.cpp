#include <utility>

#include "content/words.h"
#include "game_ui/choices/interactive_view.h"
#include "game_ui/text/reading_look.h"
#include "widgets/icons.h"
#include "widgets/styled.h"

namespace dogear {

using namespace Theme;
using namespace ReadingLook;

namespace {

constexpr TextStyle AnswerText{
    .font = SansBold, .size = 40, .color = Paper, .alignment = Anchor::Left, .lineHeight = 1.2f};

constexpr PanelStyle FreeRowPanel{.color = Raised.WithAlpha(0.97f),
                                  .endColor = Card.WithAlpha(0.97f),
                                  .radius = Radius,
                                  .borderColor = Paper.WithAlpha(0.3f),
                                  .borderWidth = 2};
constexpr PanelStyle PremiumRowPanel{
    .color = PremiumButtonPanel.color, .endColor = PremiumButtonPanel.endColor, .radius = Radius};

Styled::TextButton AddRow(Element& cell, std::string name, const PanelStyle& face, Color textColor) {
    auto& button = cell.Add<Button>(std::move(name), face);
    button.SetLayout(StackLayout::Row(2 * Step, {Margin, 2 * Step, 1.5f * Step, 1.5f * Step}));
    button.SetLayoutHints({.minHeight = TouchSize});

    auto& label = button.Add<Label>("", Colored(AnswerText, textColor));
    label.SetLayoutHints({.flex = 1});
    return {button, label};
}

/// It lies in the bubble above the list, where a choice's three dots leave room for it.
Element& AddBalance(Element& root) {
    auto& balance = root.Add();
    balance.Place({.anchorMin = Anchor::TopRight,
                   .anchorMax = Anchor::TopRight,
                   .pivot = Anchor::Right,
                   .anchoredPosition = {-2 * Step, SmallestBubbleHeight / 2 - Step}});
    balance.SetLayout(StackLayout::Row(1.5f * Step));
    balance.SetContentFit({.width = true, .height = true});
    // Without the words it would read as one more price.
    balance.Add<Label>(Words::YouHave, Colored(Sized(ControlText, 34), QuietOnPaper));
    return balance;
}

}  // namespace

InteractiveViewCell::Tree InteractiveViewCell::Build(Element& root) {
    root.SetLayout(StackLayout::Column());
    const auto premium = AddRow(root, "premiumButton", PremiumRowPanel, Ink);
    const auto price = Styled::AddPriceRow(premium.button, Icons::Diamond, Sized(ControlText, 38), GlassPanel);
    const auto free = AddRow(root, "notPremiumButton", FreeRowPanel, Paper);
    return {.premiumButton = premium.button,
            .premiumMessageLabel = premium.label,
            .premiumCostLabel = price.label,
            .notPremiumButton = free.button,
            .notPremiumMessageLabel = free.label};
}

ViewMotion InteractiveView::Motion() {
    // Slow to arrive, which also keeps a reader who is tapping through lines from picking by accident.
    return {.fadeInDuration = SlowTime,
            .fadeOutDuration = Timing::MessageGrow,
            .startPosition = {0, -3 * Step},
            .moveInDuration = SlowTime,
            .moveOutDuration = Timing::MessageGrow};
}

InteractiveView::Tree InteractiveView::Build(Element& root) {
    auto& cellContainer = root.AddAt(Placement::At(Anchor::Top, {CardWidth, 0}));
    cellContainer.SetLayout(StackLayout::Column(Step, {.top = 3 * Step}));
    cellContainer.SetContentFit({.height = true});

    std::vector<InteractiveViewCell*> cells(NumberOfRows);
    for (auto& cell : cells) cell = &cellContainer.Add<InteractiveViewCell>();
    return {.cells = std::move(cells), .cellContainer = cellContainer, .diamondsContainer = AddBalance(root)};
}

}  // namespace dogear
