#pragma once

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

/// An advert for a tea that doesn't exist. It covers the screen and takes all touches until it is closed, and then
/// destroys itself.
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
    };
    static Tree Build(Element& root);

    Task CountDown();
    void Close();

    Tree ui;
};

}  // namespace dogear
