#pragma once

#include <deque>
#include <string>

#include "platform/core/log.h"
#include "platform/core/task.h"
#include "platform/ui/input_field.h"

namespace dogear {

struct BuildSettings;
class GalleryContentData;
class UserDataService;

/// The overlay of a developer build: the latest log lines, and a form that moves the saved place in a story.
/// A four-finger tap, or F12, shows and hides it.
class DebugGui final : public Element {
public:
    static constexpr const char* Tag = "DebugGui";

    enum class MouseButton { Main, Secondary };

    DebugGui(Element& parent, const BuildSettings& buildSettings, UserDataService& userDataService,
             const GalleryContentData& galleryContentData);

    /// Shows or hides it, in a developer build only: in any other it stays hidden, were it made at all.
    void ToggleActive();
    [[nodiscard]] bool IsDevBuild() const;
    /// A press of the mouse's secondary button flips the overlay, for a tester at a computer. The window reports only
    /// the main button, as a finger, so nothing calls this yet; F12 does the same.
    void ProcessMouseTouch(MouseButton pressed);

private:
    static constexpr size_t ConsoleLines = 12;

    struct Tree {
        Element& form;
        InputField& storyId;
        InputField& chapterId;
        InputField& sceneId;
        Button& applyButton;
        Element& consolePanelGroup;
        Label& consoleLabel;
    };
    static Tree Build(Element& root);
    /// The markup of one line of the console.
    static std::string ConsoleLine(LogLevel level, const std::string& text);

    void ProcessFingerTouches(int fingersDown);
    /// Once this frame's touches are all in: a hand of exactly four.
    Task JudgeHand();
    void SetShown(bool value);
    void SetConsoleActive(bool isOn);
    void AppleStorySettings();
    void AddToConsole(LogLevel level, const std::string& text);
    void UpdateConsole();

    Tree ui;
    const BuildSettings& buildSettings;
    UserDataService& userDataService;
    const GalleryContentData& galleryContentData;
    bool isShown = false;
    int fingersLanded = 0;  ///< How many were down at this frame's latest touch.
    bool isJudgingHand = false;
    std::deque<std::string> lines;
    Subscription logSubscription;
};

}  // namespace dogear
