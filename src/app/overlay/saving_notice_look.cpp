#include "app/overlay/saving_notice.h"
#include "platform/ui/controls.h"
#include "widgets/fitters.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

/// Below the row of buttons that screens have along their top, so that it lies over a picture and nothing else.
constexpr float BelowTopRow = 160;

constexpr PanelStyle NoticePanel{
    .color = Theme::Ink.WithAlpha(0.88f), .radius = Theme::PillRadius, .borderColor = Theme::Rose, .borderWidth = 2};

}  // namespace

void SavingNotice::Build(Element& root) {
    auto& safeArea = root.Add<SafeAreaFitter>();
    auto& pill = safeArea.AddAt<Panel>(Placement::At(Anchor::Top, {}, {0, -BelowTopRow}), NoticePanel);
    pill.SetLayout(StackLayout::Row(0, Insets::Symmetric(3 * Theme::Step, Theme::Step)));
    pill.SetContentFit({.width = true, .height = true});
    pill.Add<Label>(Text, Theme::Colored(Theme::CaptionText, Theme::Paper));
}

}  // namespace dogear
