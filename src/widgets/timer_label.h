#pragma once

#include <string>
#include <vector>

#include "platform/core/time_converter.h"
#include "platform/ui/label.h"

namespace dogear {

/// A countdown, as in "02:59:59". It wakes only when the shown second changes. While it is inactive it sleeps and
/// raises nothing, and it catches up when it is shown.
class TimerLabel : public Element {
public:
    /// `useUnscaledTime` counts on in a pause of the game's time.
    TimerLabel(Element& parent, const TextStyle& style, bool useUnscaledTime = false);

    /// Starts, or restarts, a countdown of that many seconds.
    void Setup(double expiresTime);
    /// Likewise, to that moment of its clock. Labels that count to the moment of one wait read alike on every frame,
    /// however far apart they began.
    void SetupUntil(double endTime);
    /// The label keeps its text.
    void Stop();

    /// Also sets the text of the active sync labels.
    void SetText(const std::string& text);
    /// Makes another label mirror this one's text. Labels must not mirror each other.
    void AddLabelForSync(TimerLabel& mirror) { timerLabelsForSync.emplace_back(&mirror); }
    [[nodiscard]] Label& TextLabel() const { return textLabel; }
    /// What was left at the last update.
    [[nodiscard]] TimerData GetCurrentTimerData() const { return TimeConverter::GetTimerData(timeLeft); }

    [[nodiscard]] std::optional<float> ContentWidth() const override { return textLabel.ContentWidth(); }
    [[nodiscard]] std::optional<float> ContentHeight(float width) const override {
        return textLabel.ContentHeight(width);
    }

    Event<> OnTimerExpired;  ///< Once for each `Setup`, and never inside it.
    Event<> OnHourEnded;
    Event<TimerData> OnMinutesChanged;

protected:
    void OnEnable() override { Resume(); }
    void OnDisable() override { ticking.Stop(); }

private:
    static constexpr double TimerUpdateRate = 1;

    [[nodiscard]] TimeBase Clock() const { return useUnscaledTime ? TimeBase::Unscaled : TimeBase::Scaled; }
    [[nodiscard]] double GetTime() { return GetScope().Time(Clock()); }
    [[nodiscard]] static int GetHour(double time) { return TimeConverter::Hours(time); }
    [[nodiscard]] static int GetMinutes(double time) { return TimeConverter::Minutes(time); }
    void Resume();
    Task Tick();
    void UpdateLabel();
    void RaiseEvents();

    Label& textLabel;
    bool useUnscaledTime;
    std::vector<WeakElement<TimerLabel>> timerLabelsForSync;
    bool isCounting = false;
    double initialTime = 0;  ///< Of its clock, when the countdown began.
    double expiresTime = 0;  ///< The countdown's length.
    double timeLeft = 0;
    int previousHour = -1;
    int previousMinute = -1;
    TaskHandle ticking;
};

}  // namespace dogear
