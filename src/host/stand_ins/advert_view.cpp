#include "host/stand_ins/advert_view.h"

#include <fmt/core.h>

#include "platform/ui/tweens.h"

namespace dogear {

AdvertView::AdvertView(Element& parent) : Element(parent, "advert"), ui(Build(*this)) {
    Listen(ui.advertCloseButton.OnClick, [this] { Close(); });
    Listen(ui.advertButton.OnClick, [this] {
        ui.footnoteLabel.SetText("Sold nowhere, alas. But do put the kettle on.");
        if (OnClick) OnClick();
    });

    SetOpacity(0);
    Play(FadeTo(*this, 1, 0.25f));
    Play(ScaleTo(ui.picture, {1.06f, 1.06f}, DurationSeconds));
    ui.progressFill.SetScale({0, 1});
    Play(ScaleTo(ui.progressFill, {1, 1}, DurationSeconds).SetEase(Ease::Linear));
    GetScope().Spawn(CountDown());
}

Task AdvertView::CountDown() {
    const double end = GetScope().Time() + DurationSeconds;
    for (int left = DurationSeconds; left > 0; --left) {
        ui.countdownLabel.SetText(fmt::format("Reward in {}", left));
        co_await GetScope().Delay(end - (left - 1) - GetScope().Time());
    }
    ui.countdownLabel.SetText("Reward earned");
    if (OnWatched) OnWatched();
}

void AdvertView::Close() {
    Destroy();
    if (OnClosed) OnClosed();
}

}  // namespace dogear
