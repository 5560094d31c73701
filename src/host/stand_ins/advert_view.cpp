/*
 * Runs a timed advert that pauses while it asks whether to give up the reward. RunCountdown turns
 * the seconds left into an end time, then starts two tweens and the CountDown task to match it;
 * PauseCountdown stores what remains and stops all three. Once CountDown has set isWatched, the
 * close button closes at once instead of asking.
 */
#include "host/stand_ins/advert_view.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/ui/tweens.h"

namespace dogear {

AdvertView::AdvertView(Element& parent) : Element(parent, "advert"), ui(Build(*this)) {
    Listen(ui.advertCloseButton.OnClick, [this] { CloseButtonTouched(); });
    Listen(ui.advertKeepWatchingButton.OnClick, [this] {
        ui.question.SetActive(false);
        RunCountdown();
    });
    Listen(ui.advertGiveUpButton.OnClick, [this] { Close(); });
    // A step back from the video asks whether to close it, and a step back from the question is to watch on.
    ui.advertCloseButton.SetKeys({Key::Escape});
    ui.advertKeepWatchingButton.SetKeys({Key::Escape});
    Listen(ui.advertButton.OnClick, [this] {
        ui.footnoteLabel.SetText("Sold nowhere, alas. But do put the kettle on.");
        if (OnClick) OnClick();
    });

    ui.question.SetActive(false);
    SetOpacity(0);
    Play(FadeTo(*this, 1, 0.25f));
    ui.progressFill.SetScale({0, 1});
    RunCountdown();
}

void AdvertView::RunCountdown() {
    countdownEnd = GetScope().Time() + secondsLeft;
    zoom = Play(ScaleTo(ui.picture, {1.06f, 1.06f}, static_cast<float>(secondsLeft)));
    progress = Play(ScaleTo(ui.progressFill, {1, 1}, static_cast<float>(secondsLeft)).SetEase(Ease::Linear));
    countdown = GetScope().Spawn(CountDown());
}

void AdvertView::PauseCountdown() {
    // RunCountdown reckons a new end from this, so time spent on the question doesn't count
    // towards the reward.
    secondsLeft = countdownEnd - GetScope().Time();
    countdown.Stop();
    zoom.Kill();
    progress.Kill();
}

Task AdvertView::CountDown() {
    // Whole seconds, shown as the number still to go.
    constexpr double Tolerance = 1e-6;
    const auto left = [this] { return countdownEnd - GetScope().Time(); };
    while (left() > Tolerance) {
        // With 3.4 seconds left this shows 4, and the delay below lasts 0.4, until 3 remain. The
        // tolerance keeps a wake-up that comes a hair early from showing the same number again.
        const int shown = static_cast<int>(std::ceil(left() - Tolerance));
        ui.countdownLabel.SetText(fmt::format("Reward in {}", shown));
        co_await GetScope().Delay(left() - (shown - 1));
    }
    isWatched = true;
    ui.countdownLabel.SetText("Reward earned");
    if (OnWatched) OnWatched();
}

void AdvertView::CloseButtonTouched() {
    if (isWatched) {
        Close();
        return;
    }
    PauseCountdown();
    ui.question.SetActive(true);
}

void AdvertView::Close() {
    Destroy();
    if (OnClosed) OnClosed();
}

}  // namespace dogear
