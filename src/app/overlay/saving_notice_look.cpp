#include "app/overlay/saving_notice.h"
#include "content/words.h"
#include "platform/ui/controls.h"
#include "widgets/styled.h"

namespace dogear {
namespace {

constexpr PanelStyle NoticePanel{
    .color = Theme::Ink.WithAlpha(0.88f), .radius = Theme::PillRadius, .borderColor = Theme::Rose, .borderWidth = 2};

}  // namespace

void SavingNotice::Build(Element& root) {
    // Below a header's band, as the screens have along their top, so that it lies over a picture and nothing else.
    auto& band = Styled::AddHeader(root, root.Add<SafeAreaFitter>()).band;
    Styled::AddSpacer(band, Theme::Step);
    auto& line = band.Add();
    line.SetLayout(StackLayout::Row());
    line.SetContentFit({.height = true});
    auto& pill = line.Add<Panel>(NoticePanel);
    pill.SetLayout(StackLayout::Row(0, Insets::Symmetric(3 * Theme::Step, Theme::Step)));
    pill.SetContentFit({.width = true, .height = true});
    pill.Add<Label>(Words::ProgressIsNotBeingSaved, Theme::Colored(Theme::CaptionText, Theme::Paper));
}

}  // namespace dogear
