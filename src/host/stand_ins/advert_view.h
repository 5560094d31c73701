#pragma once

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

/// An advert for a tea that doesn't exist. It covers the screen and takes all touches until it is closed, and then
/// destroys itself. Closed before its countdown ends, it first asks whether to give up the reward, and stands still
/// while it asks.
class AdvertView final : public Element {
public:
    static constexpr int DurationSeconds = 5;

    explicit AdvertView(Element& parent);

    std::function<void()> OnClick;
    std::function<void()> OnWatched;  ///< The countdown has run out.
    std::function<void()> OnClosed;

private:
    struct Tree {
        Element& picture;
        Label& countdownLabel;
        Panel& progressFill;
        Label& footnoteLabel;
        Button& advertButton;
        Button& advertCloseButton;
        Element& question;
        Button& advertKeepWatchingButton;
        Button& advertGiveUpButton;
    };
    static Tree Build(Element& root);

    /// Runs the countdown and its motion for the seconds that are left.
    void RunCountdown();
    void PauseCountdown();
    Task CountDown();
    void CloseButtonTouched();
    void Close();

    Tree ui;
    double secondsLeft = DurationSeconds;
    double countdownEnd = 0;
    bool isWatched = false;
    TaskHandle countdown;
    TweenHandle zoom;
    TweenHandle progress;
};

}  // namespace dogear
