#include "widgets/timer_label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace dogear {

TimerLabel::TimerLabel(Element& parent, const TextStyle& style, bool useUnscaledTime)
    : Element(parent), textLabel(Add<Label>("", style)), useUnscaledTime(useUnscaledTime) {}

void TimerLabel::Setup(double expiresTime) {
    initialTime = GetTime();
    this->expiresTime = expiresTime;
    isCounting = true;
    previousHour = GetHour(expiresTime);
    previousMinute = GetMinutes(expiresTime);
    Resume();
}

void TimerLabel::SetupUntil(double endTime) {
    Setup(endTime - GetTime());
}

void TimerLabel::Stop() {
    isCounting = false;
    ticking.Stop();
}

void TimerLabel::SetText(const std::string& text) {
    if (text != textLabel.Text()) {
        textLabel.SetText(text);
        MarkLayoutDirty();
    }
    for (const auto& entry : timerLabelsForSync) {
        if (TimerLabel* mirror = entry.Get(); mirror != nullptr && mirror->IsActive()) mirror->SetText(text);
    }
}

void TimerLabel::Resume() {
    ticking.Stop();
    if (!isCounting) return;
    UpdateLabel();
    if (IsActiveInTree()) ticking = GetScope().Spawn(Tick());
}

Task TimerLabel::Tick() {
    // Just past the turn of the second, by more than the text rounds away.
    constexpr double Margin = 0.001;
    co_await GetScope().NextFrame();
    while (true) {
        UpdateLabel();
        RunLoggingFailure("a countdown", [this] { RaiseEvents(); });
        if (!isCounting) co_return;
        // Aimed anew each time, so that late frames do not add up.
        const double untilTurn = std::fmod(timeLeft + Margin / 2, TimerUpdateRate) - Margin / 2;
        co_await GetScope().Delay(untilTurn + Margin, {}, Clock());
    }
}

void TimerLabel::UpdateLabel() {
    timeLeft = expiresTime - (GetTime() - initialTime);
    SetText(TimeConverter::TimerFormat(std::max(timeLeft, 0.0)));
}

void TimerLabel::RaiseEvents() {
    // Each check reads the fields afresh: a handler may have restarted or stopped the countdown.
    if (const int hour = GetHour(timeLeft); hour < previousHour) {
        previousHour = hour;
        OnHourEnded.Raise();
    }
    if (const int minute = GetMinutes(timeLeft); minute != previousMinute) {
        previousMinute = minute;
        OnMinutesChanged.Raise(GetCurrentTimerData());
    }
    if (timeLeft < 0 && std::exchange(isCounting, false)) OnTimerExpired.Raise();
}

}  // namespace dogear
